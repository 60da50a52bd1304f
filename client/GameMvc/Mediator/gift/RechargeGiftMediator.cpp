/*
 * Shows recharge tiers as a list, with a progress bar and a hint toward the next tier. init finds
 * the skin parts, builds the list and ends with setModel, which can be called again whenever the
 * store's tiers or recharge total change. Unlike the rows, the bar and hint are worked out here
 * from the store's rechargeCash. Claims leave as a packet carrying the tier's id, and this class
 * does not alter the tier itself.
 */
#include "GameMvc/Mediator/gift/RechargeGiftMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/RechargeTool.h"
#include "tool/StringTool.h"
#include "view/gift/WelfareCells.h"
#include "view/layout/VList.h"

RechargeGiftMediator::RechargeGiftMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ActivitieComponentBaseMediator(std::move(name), std::move(view)) {}

RechargeGiftMediator::~RechargeGiftMediator() = default;

double RechargeGiftMediator::fillShare(int32_t cash, int32_t threshold) {
    // Handled first so that the division below never meets a zero. Otherwise 30 of 120 gives 0.25,
    // and 150 of 120 is held at 1.
    if (threshold <= 0) return 1;
    return std::clamp(double(cash) / double(threshold), 0.0, 1.0);
}

void RechargeGiftMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ActivitieComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    if (auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(page, "progSkin", NAME))) {
        line = rt::skinPart(bar.get(), "line", NAME);
        label = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(bar.get(), "label", NAME));
        // The skin's place for the full bar. Each redraw offsets from this value and not from the
        // current x, so repeated calls do not push the fill further left.
        if (line) lineX_ = line->x();
    }
    descText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(page, "descText", NAME));
    btn = rt::skinPart(page, "btn", NAME);
    RechargeTool::registerRechargeCmd(btn.get());
    auto box = VList::makeSkin("rechargeList", WIDTH, ROW * ROWS, 80);
    box->setPosition(LIST_X, LIST_Y);
    page->addChild(box);
    list_ = std::make_shared<VList>(box, VList::cellClass<RechargeGiftCell>(), 0, true, ROW);
    listeners_.listen(*box, WelfareClaimEvent::CLAIM, [this](rt::Event& e) {
        if (const auto* claim = e.as<WelfareClaimEvent>()) send(PacketConst::SERVER_OPEN_WELFARE_GAIN_S, claim->id);
    });
    // Comes last because setModel returns at once while list_ is empty.
    setModel();
}

void RechargeGiftMediator::setModel() {
    auto gifts = rt::find<GiftProxy>();
    if (!hasComponent() || !list_ || !gifts) return;
    auto& tiers = gifts->rechargeGifts();
    list_->setDataProvider(tiers.rows());
    // Drops a scroll still waiting from an earlier call, so several quick redraws end in one
    // scroll, timed from the last.
    timers_.stop();
    timers_.after(SCROLL_DELAY_MS, [this] { scrollToClaimable(); });
    if (tiers.empty()) return;

    const int32_t cash = gifts->rechargeCash;
    if (auto target = gifts->getRechargeGiftVoByRechargeCash()) {
        // With a share of 0.25 and a fill 200 wide, the line stands 150 left of its full position.
        if (line) line->setX(lineX_ - (1 - fillShare(cash, target->rechargecash)) * line->width());
        if (label) label->setText(std::to_string(cash) + "/" + std::to_string(target->rechargecash));
    }
    if (!descText) return;
    const auto& items = tiers.items();
    // Takes the first match in table order. Testing the threshold as well as the state keeps the
    // missing amount in the hint above zero, even if a tier's state lags behind the total.
    auto next = std::find_if(items.begin(), items.end(), [&](const RechargeGiftVoPtr& t) {
        return t->state == GiftProxy::RECHARGE_BELOW && t->rechargecash > cash;
    });
    if (next == items.end()) {
        descText->setVisible(false);
        return;
    }
    std::string text = StringTool::replace(ClientText::get(TEXT_HINT), "{p0}", std::to_string(cash), true);
    text = StringTool::replace(text, "{p1}", std::to_string(int64_t((*next)->rechargecash) - cash), true);
    descText->setHtmlText(StringTool::replace(text, "{p2}", (*next)->name, true));
    descText->setVisible(true);
}

// Reads the tiers when the timer fires, so it sees their states at that moment. Without a match
// the scroll position stays as it was.
void RechargeGiftMediator::scrollToClaimable() {
    auto gifts = rt::find<GiftProxy>();
    if (!list_ || !list_->scrollBar() || !gifts) return;
    const auto& items = gifts->rechargeGifts().items();
    for (size_t i = SCROLL_FROM; i < items.size(); ++i) {
        if (items[i]->state != GiftProxy::RECHARGE_CAN_GET) continue;
        list_->scrollBar()->setCurrentScroll(int(i));
        return;
    }
}

bool RechargeGiftMediator::checkReceive() {
    auto gifts = rt::find<GiftProxy>();
    return gifts && gifts->checkReceive(GiftProxy::RECHARGE_TAB);
}
