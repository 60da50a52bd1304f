#include "GameMvc/Command/worldBoss/net/WorldBossRequests.h"

#include "GameMvc/ClassFactoryTable.h"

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

GAME_CLASS_FACTORIES(WorldBossRequests) {
    factories.command<S_WorldBossCopyGainBuffCmd>("S_WorldBossCopyGainBuffCmd");
    factories.command<S_WorldBossCopyBuyBuffCmd>("S_WorldBossCopyBuyBuffCmd");
    factories.command<S_WorldBossCopyCancelPunishTimeCmd>("S_WorldBossCopyCancelPunishTimeCmd");
    factories.command<S_EnterWorldBossFbCmd>("S_EnterWorldBossFbCmd");
    factories.command<S_EnterForDataJoinCmd>("S_EnterForDataJoinCmd");
}
