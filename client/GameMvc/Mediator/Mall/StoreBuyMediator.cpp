/*
 * Sells a store item for army votes or honour, with a count the player can change. fill stores the
 * item and sets the starting count, which runs applyCount; that method recomputes the total, the
 * message and buyEnabled_ on each later count change as well. buy relies on this flag and does not
 * check the balance or the bag again.
 */
#include "GameMvc/Mediator/Mall/StoreBuyMediator.h"

#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/PlayerValues.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

StoreBuyMediator::StoreBuyMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : MallDialogMediator(std::move(name), std::move(view), 360) {}

void StoreBuyMediator::initBoardUI() {
    if (!viewContainer()) return;
    setTitle(ClientText::get(TITLE));
    itemNameText = textChild("itemNameText");
    priceText = textChild("priceText");
    TotalPriceText = textChild("TotalPriceText");
    messageText = textChild("messageText");
    setText(textChild("danjialabel"), TEXT_UNIT);
    setText(textChild("zingjialabel"), TEXT_TOTAL);
    buyBtn = button("buyBtn", TEXT_BUY, [this] { buy(); });
    plusBtn = button("plusBtn", TEXT_CLOSE, [this] { hide(); });
    bindCount();
}

void StoreBuyMediator::fill(const ItemVoPtr& item) {
    if (!item) return;
    // Must be set before setCount below, because applyCount does nothing without an item.
    item_ = item;
    showCell(item, 20, 60);
    if (itemNameText) itemNameText->setHtmlText("<b>" + item->colorName() + "</b>");
    const bool votes = item->sellType == 1;
    if (priceText) priceText->setText(std::to_string(votes ? item->junpiaoPrice : item->rongyuPrice));
    for (const char* icon : {"icon1", "icon2"})
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child(icon))) clip->gotoAndStop(votes ? 1 : 4);
    watchEnter([this] { return buyEnabled_; }, [this] { buy(); });
    // Comes last, as it triggers the first total and check; a stack of 0 starts at 1.
    setCount(item->currentStack);
}

void StoreBuyMediator::applyCount() {
    if (!item_) return;
    const bool votes = item_->sellType == 1;
    // Computed in 64 bits: a unit price of 50,000 times 99,999 units is 4,999,950,000.
    const int64_t total = int64_t(votes ? item_->junpiaoPrice : item_->rongyuPrice) * count();
    if (TotalPriceText)
        TotalPriceText->setHtmlText(std::to_string(total) + ClientText::get(votes ? TEXT_VOTES : TEXT_HONOUR));
    auto generals = rt::find<GeneralInfosProxy>();
    const auto& self = generals ? generals->selfGeneral() : nullptr;
    // While the player is unknown the balance counts as 0, so a total above 0 is refused.
    const int64_t balance = self ? (votes ? valuesOf(*self).armyVotes : valuesOf(*self).honour) : 0;
    bool enabled = true;
    std::string message;
    // With a price of 20 and a count of 3 the total is 60: a balance of 59 is short, 60 goes on to
    // the bag check. The currency comes first, so a lack of both shows only the currency message.
    if (balance - total < 0) {
        message = ClientText::get(votes ? TEXT_NO_VOTES : TEXT_NO_HONOUR);
        enabled = false;
    } else if (!bagTakes(*item_, count())) {
        message = StringTool::replace(ClientText::get(TEXT_NO_ROOM), "{p}", std::to_string(bagRoom(*item_, count())));
        enabled = false;
    }
    if (messageText) {
        // The message is hidden while buying is possible, so the text of an earlier refusal does
        // not linger.
        messageText->setVisible(!enabled);
        messageText->setHtmlText(message);
    }
    buyEnabled_ = enabled;
    if (buyBtn) ButtonTool::setBtnEnadled(*buyBtn, enabled);
}

void StoreBuyMediator::buy() {
    // The button and Enter both end here, so the flag is tested once more for either way in.
    if (!item_ || !buyEnabled_) return;
    // Ends the watch before the request goes out, so another Enter release cannot send a second
    // purchase.
    stopEnter();
    ItemBuyRequest body;
    body.fromType = ItemBuyRequest::STORE;
    body.itemId = item_->id;
    body.itmenum = count();
    body.sellType = int8_t(item_->sellType);
    send(PacketConst::ITEM_BUY_S, body);
    send(EventConst::HIDE_UI, std::string(NAME));
}

std::vector<std::string> StoreBuyMediator::listNotificationInterests() const { return {EventConst::STORE_ITEM_BUY}; }

void StoreBuyMediator::handleNotification(const rt::Notification& note) {
    // The body is null for other notifications, and fill itself ignores a null item.
    if (const auto* item = note.body(EventConst::STORE_ITEM_BUY)) fill(*item);
}

GAME_MEDIATOR(StoreBuyMediator)
