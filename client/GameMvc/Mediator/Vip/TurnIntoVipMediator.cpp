/*
 * Runs the recharge board as a two-stage offer in which the visible gift part is the state.
 * Building hides both parts; each refresh then shows exactly one, chosen by whether the
 * first-recharge gift is taken, and sets the claim flag to match. A click on the claim reads that
 * flag and that visibility to pick the request, so a refresh must have run before a claim can send
 * anything.
 */
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/recharge/Recharge30AwardListMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "VO/GeneralCore.h"
#include "tool/ButtonTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/recharge/FirstRechargeAwardListView.h"

GAME_CLASS_RESET(TurnIntoVipMediator, Program) { TurnIntoVipMediator::hasAutoOpen = false; }

TurnIntoVipMediator::TurnIntoVipMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

// Defined here, where FirstRechargeAwardListView is complete: the header only forward-declares it,
// and the unique_ptr needs the full type to delete it.
TurnIntoVipMediator::~TurnIntoVipMediator() = default;

void TurnIntoVipMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TITLE));
    gift_1 = boardkit::child(board, "gift_1", NAME);
    gift_30 = boardkit::child(board, "gift_30", NAME);
    recharge_btn = boardkit::child(board, "recharge_btn", NAME);
    getAward_btn = boardkit::child(board, "getAward_btn", NAME);
    // The award row needs a container to take its children from; for any other gift_1 awardList_
    // stays null, which later uses check.
    if (auto part = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(gift_1)) {
        awardList_ = std::make_unique<FirstRechargeAwardListView>();
        awardList_->setSkin(part);
    }
    if (gift_1) gift_1->setVisible(false);
    if (auto list = rt::find<Recharge30AwardListMediator>()) list->bind(gift_30);
    if (gift_30) gift_30->setVisible(false);
    if (recharge_btn)
        listeners_.listen(*recharge_btn, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { send(EventConst::RECHARGE_EVENT); });
    if (getAward_btn) listeners_.listen(*getAward_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { claim(); });
    for (int n = 1; n <= TIPS; ++n)
        if (auto area = boardkit::child(board, "tip" + std::to_string(n), NAME))
            ToolTip::register_(*area, boardkit::text(TEXT_TIP_BASE + uint32_t(n)));
}

void TurnIntoVipMediator::initBeforeShow() { send(EventConst::UPDATE_VIP_EXP_BTN_STATE); }

void TurnIntoVipMediator::initAfterShow() {
    // This method is public and can be called without a component, in which case nothing is drawn
    // or sent.
    if (!hasComponent()) return;
    auto vip = rt::find<VipProxy>();
    if (awardList_) {
        auto generals = rt::find<GeneralInfosProxy>();
        // Without a general of the player's own the level counts as 0; if no tier is found the row
        // is updated with an empty list.
        const int32_t level = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).lv : 0;
        std::vector<FirstRechargeAwardListView::Entry> entries;
        if (const VipProxy::AwardTier* award = vip ? vip->awardTierFor(level) : nullptr)
            for (const VipProxy::AwardItem& item : award->items) entries.push_back({item.type, item.prop});
        awardList_->update(entries);
    }
    const int32_t paid = VipProxy::goldHasPay();
    const bool taken = vip && vip->hasGainFirstRechargAward;
    if (gift_30) gift_30->setVisible(taken);
    if (gift_1) gift_1->setVisible(!taken);
    if (taken) {
        const auto offered = Recharge30AwardListMediator::tier();
        // The threshold is inclusive: with a rechargecash of 100, 99 paid leaves the claim grey
        // and 100 enables it. Without a tier it stays grey.
        setRechargeBtnEnabled(offered && paid >= offered->rechargecash);
    } else {
        setRechargeBtnEnabled(paid > 0);
    }
    if (vip && !vip->tobeVipPanelHasOpen) send(PacketConst::VIP_TOBE_BOARD_OPEN_S);
}

void TurnIntoVipMediator::setRechargeBtnEnabled(bool enabled) {
    claimEnabled_ = enabled;
    if (getAward_btn) ButtonTool::setBtnEnadled1(*getAward_btn, enabled);
}

void TurnIntoVipMediator::claim() {
    // Checked here as well as on the button, so a click that still arrives sends nothing.
    if (!claimEnabled_) return;
    if (gift_1 && gift_1->visible()) {
        send(PacketConst::FIRST_RECHANGE_GAIN_S);
        initAfterShow();
    } else if (gift_30 && gift_30->visible()) {
        send(PacketConst::SERVER_OPEN_WELFARE_GAIN_S, TIER_ID);
    }
}

void TurnIntoVipMediator::unInit() {
    auto generals = rt::find<GeneralInfosProxy>();
    // The test of self comes first in the condition below, so a missing general is never
    // dereferenced.
    const auto self = generals ? generals->selfGeneral() : nullptr;
    // The HUD is reached by its registered name: it opens this board itself.
    if (auto hud = rt::find<rt::Mediator>(HUD); self && coreOf(*self).vipLevel > 0 && hud)
        if (auto* button = dynamic_cast<rt::DisplayObject*>(hud->member(VIP_EXP_BUTTON))) button->setVisible(false);
    // The row is disposed before the base class tears the board down.
    if (awardList_) awardList_->dispose();
    BaseBoardMediator::unInit();
}

GAME_MEDIATOR(TurnIntoVipMediator)
