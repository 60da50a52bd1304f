/*
 * Decodes the two mining replies into locals, copies them into the shared GrenadeProxy and
 * refreshes the views from there. The proxy is looked up after decoding, so a missing one drops a
 * reply that has already been read. Pages are optional throughout: the state is stored whether or
 * not a page is there to show it.
 */
#include "GameMvc/Command/DepartmentCommand/GrenadeCommand/Net/GrenadeMineReplies.h"

#include <cstdint>
#include <string>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/DepartmentCommand/GrenadeCommand/Net/GrenadeReplies.h"
#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "tool/EffectUtils.h"

namespace {

// The sign is tested before the cast, because casting -1 directly would give 4294967295 counts
// left.
uint32_t count(int32_t value) { return value < 0 ? 0u : uint32_t(value); }

// n ints, of which the first GrenadeProxy::mineSourceLimit are kept (one
// line a flood).
std::vector<int32_t> readTypes(RecvPacket& p, int32_t n, const char* from) {
    const int64_t kept = GrenadeProxy::mineSourceLimit.value();
    std::vector<int32_t> types;
    // The loop runs to n and not to kept, because the next list starts right after this one: with
    // n 6 and a limit of 4, six ints are consumed and four stored. A negative n reads nothing and
    // gives an empty list.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t type = p.readInt();
        if (i < kept) types.push_back(type);
    }
    // The notice belongs to the init reply, so a flood seen here and one seen there share one
    // state; an init reply whose lists fit resets it.
    if (n > kept)
        R_GrenadeInitCmd::sourceNotice.passed(
            GrenadeProxy::mineSourceLimit, std::string(from) + ": " + std::to_string(n) + " mining types; the first " +
                                               std::to_string(kept) + " are kept");
    return types;
}

// Null comes back with the trace already written, so a caller only has to return.
std::shared_ptr<GrenadeProxy> store(const char* from) {
    auto proxy = rt::find<GrenadeProxy>();
    if (!proxy) rt::trace(std::string(from) + ": no GrenadeProxy registered; the reply is dropped");
    return proxy;
}

}  // namespace

void R_GrenadeGetMineCmd::read(RecvPacket& p) {
    const int32_t minesLeft = p.readInt();
    const int32_t lastTarget = p.readInt();
    const int32_t experience = p.readInt();
    const bool success = p.readBoolean();
    const int32_t tier = p.readInt();
    const int32_t reward = p.readInt();
    const int32_t tierPrice = p.readInt();
    const int32_t n = p.readInt();
    std::vector<int32_t> targets = readTypes(p, n, "R_GrenadeGetMineCmd");
    std::vector<int32_t> sources = readTypes(p, n, "R_GrenadeGetMineCmd");

    auto proxy = store("R_GrenadeGetMineCmd");
    if (!proxy) return;
    proxy->leftMineTime = count(minesLeft);
    proxy->getIndex = lastTarget;
    // Without a powder row the experience has nowhere to go and is skipped, while the other fields
    // are still stored.
    if (proxy->powder) proxy->powder->currentExp = count(experience);
    if (success)
        if (auto board = rt::find<GrenadeMediator>()) board->playEffect();
    // Placed after the experience is written, so a page that reads the shared row finds the new
    // value.
    if (auto powder = rt::find<GrenadePowderMediator>(); powder && powder->hasComponent() && proxy->powder)
        powder->setDataByPage(proxy->powder->lv);
    proxy->rewardPowderLv = count(tier);
    proxy->rewardPowder = count(reward);
    proxy->upgradeRewardCost = tierPrice;
    proxy->getMineSouceArr = std::move(targets);
    proxy->mineSouceArr = std::move(sources);
    // The new lists and reward are in the proxy by now, so the immediate redraw and the delayed
    // one can both draw from them.
    if (auto mine = rt::findShown<GrenadeMineMediator>()) {
        if (success) {
            mine->setGetIndex(GrenadeMineMediator::DONE);
            EffectUtils::stopAllFlicker();
            mine->redrawIn(REDRAW_MS);
        } else {
            mine->redraw();
        }
    }
    // The order matters: checkLogo sets the grenade button's dot again, and calling it first would
    // let the plain count overwrite its result.
    MiningDots::grenadeButton(*proxy);
    proxy->checkLogo();
    MiningDots::hall(*proxy);
}

void R_GrenadeOperateCmd::read(RecvPacket& p) {
    const int16_t type = p.readShort();
    // These slots hold different fields depending on the type, so the storing branches below must
    // match the reading branches here.
    int32_t a = 0, b = 0, c = 0;
    std::vector<int32_t> sources;
    if (type == int16_t(GrenadeProxy::BUY_MINING) || type == int16_t(GrenadeProxy::RAISE_REWARD)) {
        a = p.readInt();
        b = p.readInt();
        c = p.readInt();
    } else if (type == int16_t(GrenadeProxy::REFRESH_SOURCES)) {
        p.readInt();  // not used by the client
        p.readInt();  // not used by the client
        // The inner readInt takes n first, since an argument is evaluated before the called
        // function starts on the list itself.
        sources = readTypes(p, p.readInt(), "R_GrenadeOperateCmd");
    } else if (type == int16_t(GrenadeProxy::PURCHASES_LEFT)) {
        a = p.readInt();
    } else {
        // Leaving here for an unlisted type is what lets the final else below stand for
        // PURCHASES_LEFT alone.
        return;
    }

    auto proxy = store("R_GrenadeOperateCmd");
    if (!proxy) return;
    auto mine = rt::findShown<GrenadeMineMediator>();
    if (type == int16_t(GrenadeProxy::BUY_MINING)) {
        proxy->leftMineTime = count(a);
        proxy->leftBuyMiningTime = count(b);
        proxy->buyMineTimeCost = count(c);
        if (mine) {
            mine->setLeftMiningTime(proxy->leftMineTime);
            mine->setLeftBuyMiningTime(proxy->leftBuyMiningTime);
        }
        // This is the one type that changes leftMineTime, so the other branches leave both dots as
        // they are.
        MiningDots::grenadeButton(*proxy);
        MiningDots::hall(*proxy);
    } else if (type == int16_t(GrenadeProxy::REFRESH_SOURCES)) {
        proxy->mineSouceArr = std::move(sources);
        if (mine) {
            mine->setMineSouceArr(proxy->mineSouceArr);
            mine->setFlick();
        }
    } else if (type == int16_t(GrenadeProxy::RAISE_REWARD)) {
        proxy->rewardPowderLv = count(a);
        proxy->rewardPowder = count(b);
        // The price is kept signed as received, unlike the two clamped values above.
        proxy->upgradeRewardCost = c;
        if (mine) {
            mine->setUpgradeRewardBtn(proxy->rewardPowderLv);
            mine->setRewardPowder(proxy->rewardPowder, proxy->rewardPowderLv);
        }
    } else {
        proxy->leftBuyMiningTime = count(a);
        if (mine) mine->setLeftBuyMiningTime(proxy->leftBuyMiningTime);
    }
}

GAME_COMMAND(R_GrenadeGetMineCmd)
GAME_COMMAND(R_GrenadeOperateCmd)
