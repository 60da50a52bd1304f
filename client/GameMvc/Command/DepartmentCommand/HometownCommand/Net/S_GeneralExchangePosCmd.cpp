#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralExchangePosCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GeneralExchangePosCmd::run(const GeneralExchangeRequest& body) {
    request([&](SendPacket& p) {
        p.writeInt(body.kind);
        p.writeInt(body.generalId);
        p.writeInt(body.otherId);
    });
}

GAME_COMMAND(S_GeneralExchangePosCmd)
