#include "GameMvc/Command/GeneralCommand/Net/S_ChangeGeneralNameCmd.h"

#include "GameMvc/ClassFactories.h"

void S_ChangeGeneralNameCmd::run(const GeneralRename& rename) {
    request(PacketConst::CHANGE_GENERAL_NAME, [&](SendPacket& p) {
        p.writeInt(rename.generalId);
        p.writeStr(rename.name);
    });
}

GAME_COMMAND(S_ChangeGeneralNameCmd)
