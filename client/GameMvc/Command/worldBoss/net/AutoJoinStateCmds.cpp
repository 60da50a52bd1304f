/*
 * Turns four server replies into the automatic participation state kept in FBWorldBossProxy and
 * MessFightSearchProxy. The init reply makes both world boss sets; the join reply edits one of
 * them in place and so depends on an init having come first. Each read takes its values off the
 * packet before it writes to a proxy. The proxies and boards are looked up anew for each reply and
 * may be absent, in which case their part is skipped.
 */
#include "GameMvc/Command/worldBoss/net/AutoJoinStateCmds.h"

#include <array>
#include <optional>
#include <vector>

#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightBoardMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "rt/core/Trace.h"

namespace {

// One kind-1 entry, held back until the whole packet has been read, so that an unknown kind
// further down the list leaves the proxy untouched.
struct Registration {
    int32_t boss = 0, buyBuff = 0, rebirth = 0;
};

}  // namespace

void R_EnterForDataInitCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    bool messFight = false;
    std::vector<Registration> bosses;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t kind = packet.readInt();
        if (kind == KIND_WORLD_BOSS) {
            Registration r;
            r.boss = packet.readInt();
            r.buyBuff = packet.readInt();
            r.rebirth = packet.readInt();
            bosses.push_back(r);
        } else if (kind == KIND_MESS_FIGHT) {
            messFight = true;
        } else {
            // An entry's length depends on its kind, so after an unknown one there is no telling
            // where the next value starts.
            rt::trace("R_EnterForDataInitCmd: registration kind", kind, "is unknown; the state is not applied");
            return;
        }
    }
    const bool pass1 = packet.readBoolean();
    const bool pass2 = packet.readBoolean();
    const bool inFb = packet.readBoolean();
    const int32_t state = packet.readByte();
    if (auto boss = rt::find<FBWorldBossProxy>()) {
        // New objects replace the old ones, so a pointer taken from the proxy earlier keeps
        // showing the previous state.
        boss->worldBossAutoFightSet1 = std::make_shared<WorldBossAutoFightVo>();
        boss->worldBossAutoFightSet2 = std::make_shared<WorldBossAutoFightVo>();
        for (const Registration& r : bosses) {
            // The reference falls to the second set for any boss but 1, so the check below must
            // come before the first write: an entry for boss 3 would otherwise overwrite boss 2's
            // set.
            auto& set = r.boss == 1 ? boss->worldBossAutoFightSet1 : boss->worldBossAutoFightSet2;
            if (r.boss != 1 && r.boss != 2) continue;
            set->isAutoFight = true;
            set->buyBuff = r.buyBuff;
            set->rebirth = r.rebirth;
        }
        boss->passBoss1 = pass1;
        boss->passBoss2 = pass2;
        boss->isInFb = inFb;
    }
    // Runs even when the world boss proxy is absent; with no kind-2 entry the false clears an
    // earlier registration.
    if (auto proxy = rt::find<MessFightSearchProxy>()) proxy->setAutoFight(messFight);
    MessFightSearchBoardMediator::applyState(state);
    send(EventConst::WORLD_BOSS_AUTO_FIGHT_STATE_CHANGE);
    send(EventConst::MESSFIGHT_AUTO_FIGHT_STATE_CHANGE);
}

void R_EnterForDataJoinCmd::read(RecvPacket& packet) {
    const bool joined = packet.readBoolean();
    const int32_t kind = packet.readInt();
    if (kind == R_EnterForDataInitCmd::KIND_WORLD_BOSS) {
        const int32_t b = packet.readInt();
        // A leave reply ends after the boss number, so reading on would run past its body. Both
        // numbers become 0 instead, and leaving thus wipes the purchases and revives stored
        // before.
        const int32_t buyBuff = joined ? packet.readInt() : 0;
        const int32_t rebirth = joined ? packet.readInt() : 0;
        auto boss = rt::find<FBWorldBossProxy>();
        if (!boss || (b != 1 && b != 2)) return;
        auto& set = b == 1 ? boss->worldBossAutoFightSet1 : boss->worldBossAutoFightSet2;
        if (!set) {
            rt::trace("R_EnterForDataJoinCmd: a join reply before the participation state; nothing changes");
            return;
        }
        set->isAutoFight = joined;
        set->buyBuff = buyBuff;
        set->rebirth = rebirth;
        if (auto board = rt::find<WorldBossAutoFightBoardMediator>()) board->updataBoss(b);
        send(EventConst::WORLD_BOSS_AUTO_FIGHT_STATE_CHANGE);
    } else if (kind == R_EnterForDataInitCmd::KIND_MESS_FIGHT) {
        auto proxy = rt::find<MessFightSearchProxy>();
        if (!proxy) return;
        proxy->setAutoFight(joined);
        if (auto board = rt::find<MessFightSearchBoardMediator>()) {
            board->updataFightCheckBox();
            // Leaving stops the search. Joining starts it only while isInFb is false; joining with
            // isInFb true leaves the search flag as it was.
            if (!joined) board->setIsSearch(false);
            else if (!proxy->isInFb) board->setIsSearch(true);
        }
        if (auto hall = rt::find<TopMediator>(); hall && hall->hasComponent()) hall->updataBuyBtn();
        send(EventConst::MESSFIGHT_AUTO_FIGHT_STATE_CHANGE);
    }
}

void R_EnterForDataUpdateCmd::read(RecvPacket& packet) {
    const bool pass1 = packet.readBoolean();
    const bool pass2 = packet.readBoolean();
    auto boss = rt::find<FBWorldBossProxy>();
    if (!boss) return;
    boss->passBoss1 = pass1;
    boss->passBoss2 = pass2;
    auto board = rt::find<WorldBossAutoFightBoardMediator>();
    // Only a board on the stage is filtered again; the proxy already holds the new flags either
    // way.
    if (board && board->isStage()) board->updataFilter(true);
    send(EventConst::WORLD_BOSS_AUTO_FIGHT_STATE_CHANGE);
}

void R_OfflineHookingState::read(RecvPacket& packet) {
    const bool inFb = packet.readBoolean();
    const int32_t state = packet.readByte();
    if (auto boss = rt::find<FBWorldBossProxy>()) boss->isInFb = inFb;
    auto proxy = rt::find<MessFightSearchProxy>();
    // With state 2 kept, an incoming 2 stops here, while a 3 is applied and then kept. isInFb was
    // stored above, so it is updated even when the state is unchanged.
    if (!proxy || proxy->mState == state) return;
    MessFightSearchBoardMediator::applyState(state);
    proxy->mState = state;
}

GAME_COMMAND(R_EnterForDataInitCmd)
GAME_COMMAND(R_EnterForDataJoinCmd)
GAME_COMMAND(R_EnterForDataUpdateCmd)
GAME_COMMAND(R_OfflineHookingState)
