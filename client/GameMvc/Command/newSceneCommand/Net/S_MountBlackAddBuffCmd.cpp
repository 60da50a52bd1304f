#include "GameMvc/Command/newSceneCommand/Net/S_MountBlackAddBuffCmd.h"

#include "GameMvc/ClassFactories.h"

void S_MountBlackAddBuffCmd::run(const std::string& index) {
    request(PacketConst::MOUNT_BLACK_ADD_BUFF, [&](SendPacket& p) { p.writeStr(index); });
}

GAME_COMMAND(S_MountBlackAddBuffCmd)
