#include "GameMvc/Command/crossFire/CrossFireReplies.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireTurnEnd.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "rt/core/Trace.h"

void R_CrossFireEnterCopyCmd::read(RecvPacket&) { send(EventConst::CROSS_FIRE_AUTO_RUN_START); }

void R_CrossFireGainRewardCmd::read(RecvPacket& packet) {
    const int32_t stage = packet.readInt();
    const bool claimed = packet.readBoolean();
    auto proxy = rt::find<CrossFireProxy>();
    if (!proxy) return;
    if (!proxy->setClaimed(stage, claimed)) {
        rt::trace("R_CrossFireGainRewardCmd: no reward track for stage", stage, "; nothing changes");
        return;
    }
    auto panel = rt::find<CrossFireMediator>();
    if (panel && panel->hasComponent()) panel->update();
}

void R_CrossFireUpdateCmd::read(RecvPacket& packet) {
    const int32_t turns = packet.readInt();
    const int32_t firsts = packet.readInt();
    auto proxy = rt::find<CrossFireProxy>();
    if (!proxy) return;
    proxy->passTurn = turns;
    proxy->getNO1Count = firsts;
    auto panel = rt::find<CrossFireMediator>();
    if (panel && panel->isStage()) panel->update();
    CrossFireTurnEnd::play(turns);
}

GAME_COMMAND(R_CrossFireEnterCopyCmd)
GAME_COMMAND(R_CrossFireGainRewardCmd)
GAME_COMMAND(R_CrossFireUpdateCmd)
