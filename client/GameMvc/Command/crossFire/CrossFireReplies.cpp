/*
 * Writes the server's cross-fire state into CrossFireProxy and then lets the views catch up. The
 * join reply fills the tracks and counts, and the reward and update replies later change parts of
 * them. A panel redraw follows the write, so it can draw the new values. The views are looked up
 * for each reply and may be missing, in which case the proxy still keeps the state.
 */
#include "GameMvc/Command/crossFire/CrossFireReplies.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireTurnEnd.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/Trace.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// The room scene while it shows a cross-fire room, else null.
std::shared_ptr<FbSceneMediator> crossFireRoom() {
    // The tests run from left to right, so roomVo is known to be set before its roomType is read.
    auto room = rt::find<FbSceneMediator>();
    if (!room || !room->inScene() || !room->roomVo || room->roomVo->roomType != RoomVO::CROSS_FIRE) return nullptr;
    return room;
}

}  // namespace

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
    // Plays with or without a panel on the stage, but not without the proxy, because of the return
    // above.
    CrossFireTurnEnd::play(turns);
}

void R_CrossFireJoinCmd::read(RecvPacket& packet) {
    CrossFireProxy::Awards awards{};
    for (int32_t stage = CrossFireProxy::FIRST_STAGE; stage <= CrossFireProxy::LAST_STAGE; ++stage) {
        // The awards lie flat in pairs, the claimed flag as 0 or 1 and then the goal: stage 1
        // fills slots 0 and 1, stage 4 fills slots 6 and 7.
        awards[size_t(stage * 2 - 2)] = packet.readBoolean() ? 1 : 0;
        awards[size_t(stage * 2 - 1)] = packet.readInt();
    }
    const int32_t turns = packet.readInt();
    const int32_t firsts = packet.readInt();
    auto proxy = rt::find<CrossFireProxy>();
    if (!proxy) return;
    proxy->isStarted = true;
    proxy->awardsState = awards;
    proxy->passTurn = turns;
    proxy->getNO1Count = firsts;
    auto panel = rt::find<CrossFireMediator>();
    if (panel && panel->hasComponent()) panel->update();
}

void R_CrossFireItemRefreshCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readInt();
    const int32_t x = packet.readInt();
    const int32_t y = packet.readInt();
    auto proxy = rt::find<CrossFireProxy>();
    if (!proxy) return;
    // Kind 0 is a regular "no item" and skips the lookup, so only an unknown kind other than 0
    // leaves a trace line.
    MagicVOPtr item = kind != 0 ? GameConfigUtild::getMagicVO(kind) : nullptr;
    if (kind != 0 && !item) rt::trace("R_CrossFireItemRefreshCmd: no trap kind", kind, "in the game settings; no item");
    if (item) {
        // A server x of 101 gives 74.74 and is stored as 74.
        item->x = ConfigEntries::scaled(x);
        item->y = ConfigEntries::scaled(y);
    }
    // Stored before createMagic, which is not handed the item. A null is stored too, so the former
    // item does not stay in the proxy.
    proxy->magicVO = item;
    if (auto room = crossFireRoom()) room->createMagic();
}

GAME_COMMAND(R_CrossFireEnterCopyCmd)
GAME_COMMAND(R_CrossFireGainRewardCmd)
GAME_COMMAND(R_CrossFireUpdateCmd)
GAME_COMMAND(R_CrossFireJoinCmd)
GAME_COMMAND(R_CrossFireItemRefreshCmd)
