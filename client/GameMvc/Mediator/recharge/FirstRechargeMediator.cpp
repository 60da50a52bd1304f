/*
 * Runs a two-page board: a first-recharge gift page, and a second page handed to HeroGiftMediator.
 * initBoardUI looks up the skin parts and wires the two buttons; initAfterShow then brings the
 * claim button, tabs, award row and animations in line with what VipProxy holds at that moment.
 * Once the award is taken, hideRechargeView retires the gift page, and the dropped_ flag it sets
 * changes what later showings do. A part the skin lacks leaves its pointer null, so the code tests
 * parts before using them.
 */
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/herogift/HeroGiftMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralCore.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "tool/ButtonTool.h"
#include "tool/ClipPlayerTool.h"
#include "view/Tab/TabBar.h"
#include "view/comm/BoardKit.h"
#include "view/recharge/FirstRechargeAwardListView.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

FirstRechargeMediator::FirstRechargeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

FirstRechargeMediator::~FirstRechargeMediator() = default;

// The paid gold is read statically, but the taken flag lives on the proxy, so without a registered
// VipProxy the answer is false. With 59 gold paid the claim is off; with 60 it is on until the
// flag is set.
bool FirstRechargeMediator::claimable() {
    auto vip = rt::find<VipProxy>();
    return VipProxy::goldHasPay() >= CLAIM_GOLD && vip && !vip->hasGainFirstRechargAward;
}

void FirstRechargeMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(InfoMobileXmlUtild::getClientInfo(TITLE));
    page1 = boardkit::child(board, "tabSkin111", NAME);
    page2 = boardkit::child(board, "tabSkin2", NAME);
    // Both pages are children of the same board, so the second starts hidden to keep it from
    // drawing together with the first.
    if (page2) page2->setVisible(false);
    // The order here fixes the tab indexes used below: 0 is the gift page, 1 the hero page.
    menuTabBarInit({boardkit::text(TAB_GIFT), boardkit::text(TAB_HERO)}, {page1, page2});
    auto* gift = dynamic_cast<rt::DisplayObjectContainer*>(page1.get());
    if (gift) {
        const boardkit::Parts parts(gift, NAME);
        rechargeBtn = parts.child("recharge_btn");
        getAwardBtn = parts.child("getAward_btn");
        if (rechargeBtn)
            listeners_.listen(*rechargeBtn, rt::MouseEvent::CLICK,
                              [this](rt::Event&) { send(EventConst::RECHARGE_EVENT); });
        if (getAwardBtn)
            listeners_.listen(*getAwardBtn, rt::MouseEvent::CLICK,
                              [this](rt::Event&) { send(PacketConst::FIRST_RECHANGE_GAIN_S); });
        if (auto list = boardkit::child<rt::DisplayObjectContainer>(gift, "awardList", NAME)) {
            // The last child index draws in front, so the gift page's other children do not cover
            // the award row.
            gift->setChildIndex(list.get(), gift->numChildren() - 1);
            awardList_ = std::make_unique<FirstRechargeAwardListView>();
            awardList_->setSkin(list);
        }
        auto effect = [&](const char* name) {
            auto player = ClipPlayerTool::inPlace(boardkit::child<rt::MovieClip>(gift, name, NAME), name, EFFECT_FPS);
            // The animations are decoration; with input left on, one lying over a button would
            // take the button's taps.
            if (player) player->setMouseEnabled(false), player->setMouseChildren(false);
            return player;
        };
        rechargeEffect = effect("rechargeEffect");
        getAwardEffect = effect("getAwardEffect");
    }
    if (auto hero = rt::find<HeroGiftMediator>()) hero->bind(page2);
}

void FirstRechargeMediator::initAfterShow() {
    if (!hasComponent()) return;
    const bool claim = claimable();
    setRechargeBtnEnabled(claim);
    if (getAwardEffect) getAwardEffect->setVisible(claim);
    send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    if (menuTabBar) {
        // After the drop the hero tab stays hidden even while its row is open, because the hero
        // page is then the only page left to show.
        if (auto tab = menuTabBar->getBar(1))
            tab->setVisible(!dropped_ && TaskGuideProxy::rowOpen(GameConst::OPEN_HERO_GIFT));
        menuTabBar->layout();
    }
    auto vip = rt::find<VipProxy>();
    // Must come before the animation block below, which relies on dropped_ being up to date. On
    // later showings the call returns at once.
    if (vip && vip->hasGainFirstRechargAward) hideRechargeView();
    if (awardList_) {
        auto generals = rt::find<GeneralInfosProxy>();
        // Without an own general the level counts as 0. If no tier is found, the list is updated
        // with no entries.
        const int32_t level = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).lv : 0;
        std::vector<FirstRechargeAwardListView::Entry> entries;
        if (const VipProxy::AwardTier* tier = vip ? vip->awardTierFor(level) : nullptr)
            for (const VipProxy::AwardItem& item : tier->items) entries.push_back({item.type, item.prop});
        awardList_->update(entries);
    }
    if (!dropped_) {
        if (rechargeEffect) rechargeEffect->play("");
        if (getAwardEffect) getAwardEffect->play("");
    }
    if (auto hero = rt::find<HeroGiftMediator>()) hero->initAfterShow();
}

void FirstRechargeMediator::setRechargeBtnEnabled(bool enabled) {
    if (getAwardBtn) ButtonTool::setBtnEnadled1(*getAwardBtn, enabled);
}

void FirstRechargeMediator::hideRechargeView() {
    if (!hasComponent() || dropped_) return;
    // Set first and not cleared again in this class, so the steps below run once per mediator.
    dropped_ = true;
    stopEffects();
    if (page1) page1->setVisible(false);
    if (awardList_) {
        awardList_->stopPreview();
        awardList_->dispose();
    }
    if (menuTabBar) {
        if (auto tab = menuTabBar->getBar(0)) tab->setVisible(false);
        menuTabBar->layout();
        // Selecting tab 1 brings up the hero page. Its tab is hidden only afterwards, as a bar
        // with a single choice has no use.
        menuTabBar->selectItemByIndex(1);
        if (auto tab = menuTabBar->getBar(1)) tab->setVisible(false);
    }
    setTitle(boardkit::text(TAB_HERO));
}

void FirstRechargeMediator::stopEffects() {
    if (rechargeEffect) rechargeEffect->stop();
    if (getAwardEffect) getAwardEffect->stop();
}

// Stops the players while the board is off the stage; the next initAfterShow starts them again
// unless the gift page was dropped.
void FirstRechargeMediator::unInit() {
    stopEffects();
    BaseBoardMediator::unInit();
}

GAME_MEDIATOR(FirstRechargeMediator)
