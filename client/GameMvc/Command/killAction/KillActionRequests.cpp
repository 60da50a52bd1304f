#include "GameMvc/Command/killAction/KillActionRequests.h"

#include "GameMvc/ClassFactoryTable.h"

void S_KillActionCopyJoinCmd::run(const KillActionJoin& join) {
    request([&](SendPacket& p) {
        p.writeInt(join.type);
        p.writeInt(join.id);
    });
}

void S_KillActionCopyPvPStartCmd::run(const std::string& playerId) {
    if (playerId.empty()) return;
    request([&](SendPacket& p) { p.writeStr(playerId); });
}

GAME_CLASS_FACTORIES(KillActionRequests) {
    factories.command<S_KillActionCopyJoinCmd>("S_KillActionCopyJoinCmd");
    factories.command<S_KillActionCopyPvPStartCmd>("S_KillActionCopyPvPStartCmd");
    factories.command<S_KillActionCopyFinalAwardGetCmd>("S_KillActionCopyFinalAwardGetCmd");
}
