#include "GameMvc/Command/worldBoss/net/WorldBossRequests.h"

#include "GameMvc/ClassFactories.h"

void S_EnterForDataJoinCmd::run(const AutoJoinRequest& body) {
    request([&](SendPacket& p) {
        p.writeBoolean(body.join);
        p.writeInt(body.kind);
        if (body.kind != AutoJoinRequest::WORLD_BOSS) return;
        p.writeInt(body.boss);
        p.writeInt(body.buyBuff);
        p.writeInt(body.rebirth);
    });
}

GAME_COMMAND(S_WorldBossCopyGainBuffCmd)
GAME_COMMAND(S_WorldBossCopyBuyBuffCmd)
GAME_COMMAND(S_WorldBossCopyCancelPunishTimeCmd)
GAME_COMMAND(S_EnterWorldBossFbCmd)
GAME_COMMAND(S_EnterForDataJoinCmd)
