/*
 * Asks whether to buy a missing item for gold and reports the answer through callbacks that the
 * request brings along. fill prices the item, decides whether OK is allowed and starts the Enter
 * watch; ok and no then use up the callbacks. The texts and buttons must be built before fill for
 * the prompt to show its content.
 */
#include "GameMvc/Mediator/Mall/QuickBuyMediator.h"

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "VO/PlayerValues.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

QuickBuyMediator::QuickBuyMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : MallDialogMediator(std::move(name), std::move(view), 360) {}

void QuickBuyMediator::initBoardUI() {
    if (!viewContainer()) return;
    setTitle(ClientText::get(TITLE));
    msgText = textChild("msgText");
    noticText = textChild("noticText");
    okBtn = button("okBtn", TEXT_OK, [this] { ok(); });
    noBtn = button("noBtn", TEXT_NO, [this] { no(); });
    chongzhiBtn = button("chongzhiBtn", TEXT_RECHARGE, [this] { send(EventConst::RECHARGE_EVENT); });
}

void QuickBuyMediator::fill(const QuickBuyBody& body) {
    // A request without an item leaves the former prompt and its callbacks as they were.
    if (!body.item) return;
    // A new request replaces callbacks still waiting, and these are dropped without being called.
    callbackYesFunction = body.afterBuy;
    callbackNoFunction = body.onNo;
    auto mall = rt::find<MallProxy>();
    goods_ = mall ? mall->findByItemId(body.item->id) : nullptr;
    // Widened before multiplying: 3,000 gold times 1,000,000 units is beyond 32 bits.
    const int64_t price = goods_ ? int64_t(goods_->price) * body.count : 0;
    const std::string name = body.item->colorName();
    std::string msg = ClientText::get(TEXT_MESSAGE);
    msg = StringTool::replace(msg, "{p0}", body.title);
    msg = StringTool::replace(msg, "{p1}", name);
    msg = StringTool::replace(msg, "{p2}", std::to_string(body.count));
    msg = StringTool::replace(msg, "{p3}", goods_ ? std::to_string(price) : std::string("-"));
    msg = StringTool::replace(msg, "{p4}", name);
    if (msgText) msgText->setHtmlText(msg);
    if (noticText) noticText->setText("");
    auto generals = rt::find<GeneralInfosProxy>();
    const auto& self = generals ? generals->selfGeneral() : nullptr;
    // A price of 150 needs at least 150 gold. Unsold goods have price 0 here, so the goods_ test
    // is what keeps OK disabled for them. The result holds until the next fill.
    okEnabled_ = goods_ && self && int64_t(valuesOf(*self).gold) >= price;
    if (okBtn) ButtonTool::setBtnEnadled(*okBtn, okEnabled_);
    if (chongzhiBtn) chongzhiBtn->setVisible(true);
    watchEnter([this] { return okEnabled_; }, [this] { ok(); });
}

void QuickBuyMediator::ok() {
    if (!okEnabled_) return;
    stopEnter();
    // Both members are emptied before anything is sent or called, so a callback that opens a new
    // prompt does not lose the new callbacks, and a second tap finds nothing to call.
    auto yes = std::move(callbackYesFunction);
    callbackYesFunction = nullptr;
    callbackNoFunction = nullptr;
    send(EventConst::HIDE_UI, std::string(NAME));
    if (yes) yes(true);
}

void QuickBuyMediator::no() {
    // Needs no enabled test, as refusing is possible even when the gold is short.
    auto refuse = std::move(callbackNoFunction);
    callbackNoFunction = nullptr;
    callbackYesFunction = nullptr;
    if (refuse) refuse();
    hide();
}

std::vector<std::string> QuickBuyMediator::listNotificationInterests() const { return {EventConst::ITEM_QUICK_BUY}; }

void QuickBuyMediator::handleNotification(const rt::Notification& note) {
    if (const auto* body = note.body(EventConst::ITEM_QUICK_BUY)) fill(*body);
}

GAME_MEDIATOR(QuickBuyMediator)
