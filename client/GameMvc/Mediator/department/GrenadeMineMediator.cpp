#include "GameMvc/Mediator/department/GrenadeMineMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

std::shared_ptr<GrenadeProxy> store() { return rt::find<GrenadeProxy>(); }

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

std::string text(uint32_t id) { return boardkit::text(id); }

std::string put(std::string s, std::string_view key, int64_t value) {
    return StringTool::replace(s, key, std::to_string(value));
}

void tip(const std::shared_ptr<rt::DisplayObject>& area, const std::string& message, bool onTap) {
    if (area) ToolTip::register_(*area, message, onTap);
}

void stopClip(const std::shared_ptr<rt::DisplayObject>& clip) {
    if (auto* mc = dynamic_cast<rt::MovieClip*>(clip.get())) mc->stop();
}

int32_t frameOf(const std::shared_ptr<rt::MovieClip>& clip) { return clip ? clip->currentFrame() : 0; }

int64_t secondsLeft(const GrenadeProxy& proxy) {
    return int64_t(proxy.challengeCd) - rt::Runtime::get().getTimer() / 1000;
}

// An alert of a client text, masked, with a No button and a daily switch-off.
AlertOptions ask(std::string desc, size_t alertEntry, std::function<void()> yes) {
    AlertOptions a;
    a.desc = std::move(desc);
    a.isMask = true;
    a.hasNoBtn = true;
    a.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[alertEntry];
    a.yesFun = std::move(yes);
    return a;
}

AlertOptions notice(uint32_t id) {
    AlertOptions a;
    a.id = id;
    a.isMask = true;
    return a;
}

}  // namespace

GrenadeMineMediator::GrenadeMineMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {
    // What the tutorial's steps name.
    expose("guideNeed0", guideNeed0);
    expose("guideNeed1", guideNeed1);
    expose("guideNeed2", guideNeed2);
    expose("refreshBtn", refreshBtn);
}

GrenadeMineMediator::~GrenadeMineMediator() = default;

void GrenadeMineMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    if (hasComponent()) return;
    ComponentBaseMediator::init(std::move(view));
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!page) return;
    const boardkit::Parts parts(page.get(), NAME);
    guideNeed0 = parts.child("guideNeed0");
    guideNeed1 = parts.child("guideNeed1");
    guideNeed2 = parts.child("guideNeed2");
    for (size_t i = 0; i < CELLS; ++i) {
        mineSouce[i] = boardkit::child<rt::MovieClip>(page.get(), "mineSouce" + std::to_string(i), NAME);
        if (auto cell = mineSouce[i]) {
            cell->gotoAndStop(1);
            if (cell->numChildren() > 0) inner[i] = cell->getChildAt(0);
            stopClip(inner[i]);
            cell->setButtonMode(true);
            listeners_.listen(*cell, rt::MouseEvent::CLICK, [this, i](rt::Event&) { tapSource(i); });
        }
        getMineSouce[i] = boardkit::child<rt::MovieClip>(page.get(), "getMineSouce" + std::to_string(i), NAME);
        if (auto slot = getMineSouce[i]) {
            slot->gotoAndStop(1);
            effect[i] = boardkit::child(slot.get(), "effect", NAME);
            stopClip(effect[i]);
            boardkit::setShown(effect[i], false);
        }
    }
    getTimeBtn = parts.child("getTimeBtn");
    upgradeRewardBtn = parts.child("upgradeRewardBtn");
    refreshBtn = parts.child("refreshBtn");
    timeLabel = parts.text("timeLabel");
    rewardLabel = parts.text("rewardLabel");
    cdLabel = parts.text("cdLabel");
    clearCostLabel = parts.text("clearCostLabel");
    rewardCostLabel = parts.text("rewardCostLabel");
    clearCostIcon = parts.child("clearCostIcon");
    rewardCostIcon = parts.child("rewardCostIcon");
    if (getTimeBtn) listeners_.listen(*getTimeBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { tapBuy(); });
    if (upgradeRewardBtn)
        listeners_.listen(*upgradeRewardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { tapTier(); });
    if (refreshBtn) listeners_.listen(*refreshBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { tapRefresh(); });
    tip(clearCostIcon, text(TEXT_TICKET), true);
    tip(rewardCostIcon, text(TEXT_TICKET), true);
    names_ = StringTool::split(text(TEXT_NAMES), ",");
    auto player = self();
    setBtn(player ? uint32_t(std::max(0, coreOf(*player).vipLevel)) : 0);
}

std::string GrenadeMineMediator::typeName(int32_t type) const {
    return type >= 1 && size_t(type) <= names_.size() ? names_[size_t(type - 1)] : "";
}

int32_t GrenadeMineMediator::cellType(size_t cell) const { return frameOf(mineSouce[cell]); }

void GrenadeMineMediator::setBtn(uint32_t vipLevel) {
    vipLv = vipLevel;
    auto proxy = store();
    if (!proxy) return;
    drawTierButton(proxy->rewardPowderLv);
    drawBuyButton(proxy->leftBuyMiningTime);
}

void GrenadeMineMediator::setLeftMiningTime(uint32_t n) {
    boardkit::setHtml(timeLabel, "<b>" + text(TEXT_COUNTS) + ":" +
                                     StringTool::getColorStr(std::to_string(n), n == 0 ? RED : GREEN) + "</b>");
}

void GrenadeMineMediator::setLeftBuyMiningTime(uint32_t purchases) { drawBuyButton(purchases); }

void GrenadeMineMediator::drawBuyButton(uint32_t purchases) {
    if (!getTimeBtn) return;
    const int32_t v = int32_t(vipLv);
    const bool seen = v >= GameConfigUtild::mineBuyCountCanSeeVipLv();
    getTimeBtn->setVisible(seen);
    if (!seen) {
        buyEnabled_ = false;  // a hidden button takes no taps; its tooltip stays
        return;
    }
    auto proxy = store();
    std::string message;
    if (v >= GameConfigUtild::mineBuyCountVipLv()) {
        buyEnabled_ = purchases > 0;
        if (purchases > 0) {
            message = put(put(text(TEXT_BUY_LEFT), "{p0}", purchases), "{p1}", proxy ? proxy->buyMineTimeCost : 0);
        } else if (vipLv >= TOP_VIP) {
            message = text(TEXT_BUY_NONE);
        } else {
            const int32_t more =
                GameConfigUtild::getGrenadeMineBuyTime(v + 1) - GameConfigUtild::getGrenadeMineBuyTime(v);
            message = put(put(text(TEXT_BUY_MORE), "{p0}", v + 1), "{p1}", more);
        }
    } else {
        buyEnabled_ = false;
        message = text(TEXT_BUY_VIP);
    }
    ButtonTool::setBtnEnadled(*getTimeBtn, buyEnabled_);
    tip(getTimeBtn, message, true);
}

void GrenadeMineMediator::setGetMineSouceArr(const std::vector<int32_t>& targets) {
    for (size_t i = 0; i < CELLS && i < targets.size(); ++i) {
        if (!getMineSouce[i]) continue;
        getMineSouce[i]->gotoAndStop(targets[i]);
        tip(getMineSouce[i], typeName(targets[i]), true);
    }
}

void GrenadeMineMediator::setMineSouceArr(const std::vector<int32_t>& sources) {
    std::vector<size_t> free = {0, 1, 2, 3};
    cellIndex_.fill(-1);
    for (size_t i = 0; i < sources.size() && !free.empty(); ++i) {
        const size_t pick = std::min(free.size() - 1, size_t(double(free.size()) * rt::Runtime::get().randomUnit()));
        const size_t cell = free[pick];
        free.erase(free.begin() + std::ptrdiff_t(pick));
        cellIndex_[cell] = int32_t(i);
        if (!mineSouce[cell]) continue;
        mineSouce[cell]->gotoAndStop(sources[i]);
        stopClip(inner[cell]);
        tip(mineSouce[cell], typeName(sources[i]), true);
    }
}

void GrenadeMineMediator::setGetIndex(int32_t index) {
    for (size_t i = 0; i < CELLS; ++i) {
        auto* clip = dynamic_cast<rt::MovieClip*>(effect[i].get());
        const bool marked = int32_t(i) <= index;
        boardkit::setShown(effect[i], marked);
        if (clip) {
            if (marked) clip->play();
            else clip->stop();
        }
    }
    currentGetIndex = index;
}

void GrenadeMineMediator::layFlicker(size_t cell, bool on) {
    flicker_[cell] = on;
    if (!inner[cell]) return;
    if (on) EffectUtils::startFlicker(inner[cell]);
    else EffectUtils::stopFlicker(inner[cell]);
}

void GrenadeMineMediator::setFlick() {
    currentMine = nullptr;
    if (currentGetIndex >= DONE) {
        for (size_t i = 0; i < CELLS; ++i) layFlicker(i, false);
        return;
    }
    const size_t next = size_t(std::max(0, currentGetIndex + 1));
    const int32_t wanted = next < CELLS ? frameOf(getMineSouce[next]) : 0;
    for (size_t i = 0; i < CELLS; ++i) {
        const bool match = mineSouce[i] && cellIndex_[i] >= 0 && frameOf(mineSouce[i]) == wanted;
        layFlicker(i, match);
        if (match) currentMine = mineSouce[i];
    }
}

void GrenadeMineMediator::setRewardPowder(uint32_t rewardPowder, uint32_t rewardPowderLv) {
    const std::vector<std::string> tiers = StringTool::split(text(TEXT_TIER_NAMES), ",");
    const std::string tier = rewardPowderLv >= 1 && rewardPowderLv <= tiers.size() ? tiers[rewardPowderLv - 1] : "";
    const uint32_t colour =
        GameConst::QUALITY_COLORS[std::min<size_t>(rewardPowderLv, GameConst::QUALITY_COLORS.size() - 1)];
    boardkit::setHtml(
        rewardLabel,
        "<b>" + StringTool::getColorStr(text(TEXT_REWARD) + tier + ":" + std::to_string(rewardPowder), colour) +
            "</b>");
    auto proxy = store();
    const int32_t price = proxy ? proxy->upgradeRewardCost : -1;
    if (rewardCostLabel) {
        rewardCostLabel->setText(std::to_string(price));
        rewardCostLabel->setVisible(price != -1);
        tip(rewardCostLabel, put(text(TEXT_TIER_ASK), "{p}", price), true);
    }
    boardkit::setShown(rewardCostIcon, price != -1);
}

void GrenadeMineMediator::setUpgradeRewardBtn(uint32_t rewardPowderLv) { drawTierButton(rewardPowderLv); }

void GrenadeMineMediator::drawTierButton(uint32_t rewardPowderLv) {
    if (!upgradeRewardBtn) return;
    const bool seen = int32_t(vipLv) >= GameConfigUtild::minePowderGradeCanSeeVipLv();
    upgradeRewardBtn->setVisible(seen);
    if (!seen) {
        tierEnabled_ = false;
        return;
    }
    std::string message;
    if (int32_t(vipLv) >= GameConfigUtild::minePowderGradeVipLv()) {
        tierEnabled_ = rewardPowderLv != TOP_TIER;
        auto proxy = store();
        message = tierEnabled_ ? put(text(TEXT_TIER_PRICE), "{p}", proxy ? proxy->upgradeRewardCost : 0)
                               : text(TEXT_TOP_TIER);
    } else {
        tierEnabled_ = false;
        message = text(TEXT_TIER_VIP);
    }
    ButtonTool::setBtnEnadled(*upgradeRewardBtn, tierEnabled_);
    tip(upgradeRewardBtn, message, false);
}

void GrenadeMineMediator::redraw() {
    redrawTimer_.stop();
    auto proxy = store();
    if (!proxy || !hasComponent()) return;
    setLeftMiningTime(proxy->leftMineTime);
    setMineSouceArr(proxy->mineSouceArr);
    setGetMineSouceArr(proxy->getMineSouceArr);
    setGetIndex(proxy->getIndex);
    setFlick();
    setRewardPowder(proxy->rewardPowder, proxy->rewardPowderLv);
    setUpgradeRewardBtn(proxy->rewardPowderLv);
}

void GrenadeMineMediator::redrawIn(double delayMs) {
    redrawTimer_.stop();
    redrawTimer_.after(delayMs, [this] { redraw(); });
}

void GrenadeMineMediator::tapSource(size_t cell) {
    if (cell >= CELLS || currentGetIndex >= DONE) return;
    const int64_t now = rt::Runtime::get().getTimer();
    if (now - lookTimer < TAP_GAP_MS) return;
    lookTimer = now;
    if (mineSouce[cell] && mineSouce[cell] == currentMine) {
        mine(cell);
        return;
    }
    send(EventConst::SHOW_ALERT, ask(text(TEXT_WRONG_MINE), ALERT_MINE, [this, cell] { mine(cell); }));
}

void GrenadeMineMediator::mine(size_t cell) {
    auto proxy = store();
    if (!proxy || cellIndex_[cell] < 0) return;
    proxy->getMine(uint32_t(cellIndex_[cell]));
    if (proxy->leftMineTime > 0) currentMine = nullptr;
}

void GrenadeMineMediator::tapRefresh() {
    auto proxy = store();
    if (!proxy) return;
    if (proxy->isInCd) {
        clearOffer();
        return;
    }
    if (currentGetIndex >= DONE) return;
    if (!currentMine) {
        proxy->operate(GrenadeProxy::REFRESH_SOURCES);
        return;
    }
    send(EventConst::SHOW_ALERT, ask(text(TEXT_REFRESH_ASK), ALERT_MINE, [] {
             if (auto p = store()) p->operate(GrenadeProxy::REFRESH_SOURCES);
         }));
}

int32_t GrenadeMineMediator::clearPrice() {
    const auto [minutes, coupons] = GameConfigUtild::clearMineCDCost();
    auto proxy = store();
    const int64_t left = std::max<int64_t>(1, proxy ? secondsLeft(*proxy) : 1);
    const int64_t block = int64_t(std::max(1, minutes)) * 60;  // a broken setting counts one minute
    return int32_t(int64_t(coupons) * ((left + block - 1) / block));
}

void GrenadeMineMediator::clearOffer() {
    const int32_t price = clearPrice();
    auto player = self();
    if (player && valuesOf(*player).ticket >= price) {
        send(EventConst::SHOW_ALERT, ask(put(text(TEXT_CLEAR_ASK), "{x}", price), ALERT_CLEAR,
                                         [] { rt::Facade::getInstance().send(PacketConst::CD_CLEAR_S, CD_TYPE); }));
        return;
    }
    send(EventConst::SHOW_ALERT, notice(TEXT_NO_TICKET_CLEAR));
}

void GrenadeMineMediator::tapBuy() {
    auto proxy = store();
    if (!buyEnabled_ || !proxy) return;
    const int32_t price = int32_t(std::min<uint32_t>(proxy->buyMineTimeCost, INT32_MAX));
    RechargeAlertRequest request;
    request.needed = price;
    request.message = text(TEXT_NO_GOLD);
    request.action = [price] {
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT,
                                       ask(put(text(TEXT_BUY_ASK), "{p}", price), ALERT_BUY, [] {
                                           if (auto p = store()) p->operate(GrenadeProxy::BUY_MINING);
                                       }));
    };
    send(EventConst::SHOW_RECHARGE_ALERT, std::move(request));
}

void GrenadeMineMediator::tapTier() {
    auto proxy = store();
    if (!tierEnabled_ || !proxy) return;
    auto player = self();
    if (player && valuesOf(*player).ticket >= proxy->upgradeRewardCost) {
        send(EventConst::SHOW_ALERT, ask(put(text(TEXT_TIER_ASK), "{p}", proxy->upgradeRewardCost), ALERT_TIER, [] {
                 if (auto p = store()) p->operate(GrenadeProxy::RAISE_REWARD);
             }));
        return;
    }
    send(EventConst::SHOW_ALERT, notice(TEXT_NO_TICKET_TIER));
}

void GrenadeMineMediator::showCooldown(int64_t left) {
    auto proxy = store();
    const bool locked = proxy && proxy->isInCd;
    boardkit::setHtml(
        cdLabel, text(TEXT_CD) + StringTool::getColorStr(TimeTool::getTimeStr3(int32_t(std::max<int64_t>(0, left))),
                                                         locked ? RED : GREEN));
}

void GrenadeMineMediator::showClearPrice() {
    auto proxy = store();
    const bool locked = proxy && proxy->isInCd;
    const int32_t price = clearPrice();
    tip(refreshBtn, locked ? put(text(TEXT_CLEAR_ASK), "{x}", price) : text(TEXT_REFRESH), false);
    if (locked) {
        if (clearCostLabel) {
            clearCostLabel->setText(std::to_string(price));
            tip(clearCostLabel, put(text(TEXT_CLEAR_PRICE), "{p}", price), true);
        }
    } else if (clearCostLabel) {
        clearCostLabel->setText("");
    }
    boardkit::setShown(clearCostIcon, locked);
}

void GrenadeMineMediator::clearCooldown() {
    if (cdLabel) cdLabel->setText("");
    if (clearCostLabel) clearCostLabel->setText("");
    tickTimer_.stop();
    boardkit::setShown(clearCostIcon, false);
    tip(refreshBtn, text(TEXT_REFRESH), false);
}

void GrenadeMineMediator::checkTimer() {
    auto proxy = store();
    if (!proxy || !hasComponent()) return;
    const int64_t left = secondsLeft(*proxy);
    if (left <= 0) {
        clearCooldown();
        return;
    }
    showCooldown(left);
    showClearPrice();
    if (!tickTimer_.running()) tickTimer_.every(TICK_MS, [this] { tick(); });
}

void GrenadeMineMediator::tick() {
    auto proxy = store();
    if (!proxy) return;
    const int64_t left = secondsLeft(*proxy);
    if (left > 0 || proxy->isInCd) {
        const int64_t shown = std::max<int64_t>(0, left);
        showCooldown(shown);
        if (shown % 60 == 0 && proxy->isInCd) showClearPrice();
        return;
    }
    clearCooldown();
}

void GrenadeMineMediator::stopTimer() { tickTimer_.stop(); }

GAME_MEDIATOR(GrenadeMineMediator)
