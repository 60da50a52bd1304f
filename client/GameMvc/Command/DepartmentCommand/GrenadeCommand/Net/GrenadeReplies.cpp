/*
 * Decodes the workshop's replies into GrenadeProxy and refreshes the built pages from its powder
 * and shell rows. The init and update replies put new rows in place through levelRow, while the
 * experience reply changes a held row and so depends on an earlier reply having supplied it. The
 * handlers call checkLogo only after their values are stored. MiningDots reads the same proxy and
 * is used by the mining replies as well.
 */
#include "GameMvc/Command/DepartmentCommand/GrenadeCommand/Net/GrenadeReplies.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/GrenadeXmlUtild.h"

namespace {

// Negative values become 0 instead of wrapping to a huge unsigned number, as -1 would to
// 4294967295.
uint32_t count(int32_t value) { return value < 0 ? 0u : uint32_t(value); }

// The table row of a level, or a bare row of that level that cannot be
// raised (the table reader has written its notice).
template <class Row>
std::shared_ptr<Row> levelRow(std::shared_ptr<Row> (*create)(uint32_t), int32_t level) {
    // The result is never null, so the handlers fill the row without a check. Level -3 is looked
    // up as 0, and if the table gives nothing, a default row with lv 0 is returned.
    if (auto row = create(count(level))) return row;
    auto row = std::make_shared<Row>();
    row->lv = count(level);
    return row;
}
GrenadeVOPtr powderRow(int32_t level) { return levelRow(&GrenadeXmlUtild::createPowderByIndex, level); }
GrenadeShellVOPtr shellRow(int32_t level) { return levelRow(&GrenadeXmlUtild::createShellByIndex, level); }

// A null result means the reply is to be dropped; the trace has been written here, so callers just
// return.
std::shared_ptr<GrenadeProxy> store(const char* from) {
    auto proxy = rt::find<GrenadeProxy>();
    if (!proxy) rt::trace(from, ": no GrenadeProxy registered; the reply is dropped");
    return proxy;
}

// n ints, of which the first `kept` are kept.
std::vector<int32_t> readTypes(RecvPacket& p, int32_t n, int64_t kept) {
    std::vector<int32_t> types;
    // Ints beyond kept are still read, otherwise the source list would begin inside the target
    // list: n 5 with kept 3 consumes five ints and returns the first three.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t type = p.readInt();
        if (i < kept) types.push_back(type);
    }
    return types;
}

}  // namespace

void MiningDots::grenadeButton(const GrenadeProxy& proxy) {
    if (!TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB4)) return;
    auto bar = rt::find<RightBottomMediator>();
    // The unsigned count is capped before the cast to int: 3000000000 is passed as 2147483647 and
    // not as a negative number.
    if (bar && bar->hasComponent() && bar->grenadeBtn)
        bar->grenadeBtn->showCount(int(std::min<uint32_t>(proxy.leftMineTime, INT32_MAX)),
                                   GrenadeProxy::MINING_COUNT_TEXT);
}

// The caller must have stored leftMineTime first. Unlike grenadeButton, this does not ask whether
// the mining tab is open.
void MiningDots::hall(const GrenadeProxy& proxy) {
    auto hall = rt::find<TopMediator>();
    if (hall && hall->hasComponent() && hall->miningBtn) hall->miningBtn->setWarn(proxy.leftMineTime > 0);
}

void R_GrenadeInitCmd::read(RecvPacket& p) {
    const int32_t powderLevel = p.readInt();
    const int32_t powderExp = p.readInt();
    const int32_t power = p.readInt();
    const int32_t shellLevel = p.readInt();
    const int32_t shellExp = p.readInt();
    const int32_t minesLeft = p.readInt();
    const int32_t purchasesLeft = p.readInt();
    const int32_t purchasePrice = p.readInt();
    p.readInt();  // not used by the client
    p.readInt();  // not used by the client
    const int32_t rewardLevel = p.readInt();
    const int32_t reward = p.readInt();
    const int32_t lastTarget = p.readInt();
    const int32_t raisePrice = p.readInt();
    const int32_t n = p.readInt();
    // The limit is taken once, so both lists and the notice's text use the same number.
    const int64_t kept = GrenadeProxy::mineSourceLimit.value();
    // Two separate statements fix the read order: targets come first in the body, then sources.
    std::vector<int32_t> targets = readTypes(p, n, kept);
    std::vector<int32_t> sources = readTypes(p, n, kept);
    if (n > kept) {
        sourceNotice.passed(GrenadeProxy::mineSourceLimit, "R_GrenadeInitCmd: " + std::to_string(n) +
                                                               " mining targets and sources; the first " +
                                                               std::to_string(kept) + " of each are kept");
    } else {
        // Lists that fit end the flood, so a later one is reported anew; n equal to the limit
        // counts as fitting.
        sourceNotice.reset();
    }

    auto proxy = store("R_GrenadeInitCmd");
    if (!proxy) return;
    // The row is filled before the proxy points to it, and the old row object is replaced, not
    // edited.
    auto powder = powderRow(powderLevel);
    powder->currentExp = count(powderExp);
    powder->totalPoint = count(power);
    proxy->powder = powder;
    auto shell = shellRow(shellLevel);
    shell->currentExp = count(shellExp);
    proxy->shell = shell;
    proxy->leftMineTime = count(minesLeft);
    proxy->leftBuyMiningTime = count(purchasesLeft);
    proxy->buyMineTimeCost = count(purchasePrice);
    proxy->rewardPowderLv = count(rewardLevel);
    proxy->rewardPowder = count(reward);
    proxy->getIndex = lastTarget;
    proxy->upgradeRewardCost = raisePrice;
    proxy->getMineSouceArr = std::move(targets);
    proxy->mineSouceArr = std::move(sources);

    MiningDots::grenadeButton(*proxy);
    if (auto mine = rt::findShown<GrenadeMineMediator>()) {
        mine->setLeftMiningTime(proxy->leftMineTime);
        mine->setLeftBuyMiningTime(proxy->leftBuyMiningTime);
    }
    // Needs both rows and the counts stored, and must come after grenadeButton, whose dot it sets
    // again.
    proxy->checkLogo();
    MiningDots::hall(*proxy);
}

void R_GrenadeUpdateCmd::read(RecvPacket& p) {
    const int16_t line = p.readShort();
    const int32_t level = p.readInt();
    const int32_t experience = p.readInt();
    const bool isPowder = line == int16_t(GrenadeProxy::POWDER);
    // The power field is part of the powder's body only; reading it for the shell could run past
    // the end of the packet.
    const int32_t power = isPowder ? p.readInt() : 0;

    auto proxy = store("R_GrenadeUpdateCmd");
    if (!proxy) return;
    if (isPowder) {
        auto powder = powderRow(level);
        powder->currentExp = count(experience);
        powder->totalPoint = count(power);
        proxy->powder = powder;
        if (auto page = rt::findShown<GrenadePowderMediator>()) {
            // The page gets the row's own lv, which has been through levelRow, and not the level
            // as received.
            page->setDataByPage(powder->lv);
            page->playEffect();
        }
        // Replacing proxy->powder does not change a pointer to the old row kept elsewhere, so the
        // shell page is handed the new one.
        if (auto page = rt::findShown<GrenadeShellMediator>()) page->setGrenadePowderVO(powder);
    } else {
        auto shell = shellRow(level);
        shell->currentExp = count(experience);
        proxy->shell = shell;
        if (auto page = rt::findShown<GrenadeShellMediator>()) {
            page->setDataByPage(shell->lv);
            page->playEffect();
        }
        // The mirror case: the powder page is handed the new shell row for the same reason.
        if (auto page = rt::findShown<GrenadePowderMediator>()) page->setGrenadeShellVO(shell);
    }
    proxy->checkLogo();
}

void R_GetGrenadeExpCmd::read(RecvPacket& p) {
    // The line is a full int here but a short in the update reply, so the two reads are not
    // interchangeable.
    const int32_t line = p.readInt();
    const uint32_t experience = count(p.readInt());

    auto proxy = store("R_GetGrenadeExpCmd");
    if (!proxy) return;
    if (line == int32_t(GrenadeProxy::POWDER)) {
        // This body carries no level, so a missing row cannot be built here as the other two
        // replies do.
        if (!proxy->powder) {
            rt::trace("R_GetGrenadeExpCmd: no powder row before the workshop's state; the experience is dropped");
            return;
        }
        // The row object stays the same, so whoever holds this pointer sees the new experience; no
        // row is handed to the other page as after an upgrade.
        proxy->powder->currentExp = experience;
        if (auto page = rt::findShown<GrenadePowderMediator>()) page->setDataByPage(proxy->powder->lv);
    } else {
        if (!proxy->shell) {
            rt::trace("R_GetGrenadeExpCmd: no shell row before the workshop's state; the experience is dropped");
            return;
        }
        proxy->shell->currentExp = experience;
        if (auto page = rt::findShown<GrenadeShellMediator>()) page->setDataByPage(proxy->shell->lv);
    }
    proxy->checkLogo();
}

// The notice is a static member and outlives the command objects, so it is cleared with the game's
// reset and a flood afterwards is reported again.
GAME_CLASS_RESET(R_GrenadeInitCmd, Game) { R_GrenadeInitCmd::sourceNotice.reset(); }

GAME_COMMAND(R_GrenadeInitCmd)
GAME_COMMAND(R_GrenadeUpdateCmd)
GAME_COMMAND(R_GetGrenadeExpCmd)
