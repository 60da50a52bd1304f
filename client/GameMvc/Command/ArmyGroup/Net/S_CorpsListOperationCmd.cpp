#include "GameMvc/Command/ArmyGroup/Net/S_CorpsListOperationCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsListOperationCmd::run(const CorpsListOperation& body) {
    request([&](SendPacket& p) {
        p.writeByte(body.operation);
        p.writeStr(body.name);
    });
}

GAME_COMMAND(S_CorpsListOperationCmd)
