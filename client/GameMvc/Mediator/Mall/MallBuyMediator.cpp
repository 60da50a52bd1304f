/*
 * Runs a purchase dialog for one mall item. The method change stores goods and player, draws the
 * item and sets the starting count; applyCount then works out total, balance and bag room and
 * decides whether buying is allowed. That decision is kept in buyEnabled_, which the button, the
 * Enter key and buy share. A purchase sends one request and asks for the dialog to be hidden.
 */
#include "GameMvc/Mediator/Mall/MallBuyMediator.h"

#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

MallBuyMediator::MallBuyMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : MallDialogMediator(std::move(name), std::move(view), 360) {}

// Type 2 pays with tickets and 4 with honour; any other value falls back to gold. The messages in
// applyCount make the same split, so a new currency has to be added in both places.
int64_t MallBuyMediator::balanceOf(const PlayerVO& player, int32_t currencyType) {
    if (currencyType == 2) return valuesOf(player).ticket;
    if (currencyType == 4) return valuesOf(player).honour;
    return valuesOf(player).gold;
}

void MallBuyMediator::initBoardUI() {
    if (!viewContainer()) return;
    setTitle(ClientText::get(TITLE));
    itemNameText = textChild("itemNameText");
    priceText = textChild("priceText");
    balanceText = textChild("balanceText");
    TotalPriceText = textChild("TotalPriceText");
    messageText = textChild("messageText");
    setText(textChild("chushouLabel"), TEXT_UNIT);
    setText(textChild("zongjiaLabel"), TEXT_TOTAL);
    setText(textChild("shengyulabel"), TEXT_LEFT);
    buyBtn = button("buyBtn", TEXT_BUY, [this] { buy(); });
    plusBtn = button("plusBtn", TEXT_CLOSE, [this] { hide(); });
    bindCount();
}

void MallBuyMediator::change(const MallItemVoPtr& goods, const PlayerVOPtr& player) {
    // Goods without an item leave the dialog as it was.
    if (!goods || !goods->item) return;
    // Stored before the count is set, because applyCount reads both members.
    goods_ = goods;
    player_ = player;
    auto& item = *goods->item;
    showCell(goods->item, 20, 60);
    if (itemNameText) itemNameText->setHtmlText("<b>" + item.colorName() + "</b>");
    for (const char* icon : {"ct1", "ct2", "ct3"})
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child(icon))) clip->gotoAndStop(goods->currencyType);
    int64_t start = item.currentStack;
    // For limited types 0 and 2 the parameter is both starting count and upper bound: a parameter
    // of 5 starts at 5 and sets maxStack to 5. The bound is written into the goods' own item, not
    // a copy.
    if (item.limitedType == 0 || item.limitedType == 2) {
        start = item.limitedParameter;
        item.maxStack = item.limitedParameter;
    }
    // The condition is passed as a function, so Enter follows the current state of buyEnabled_ and
    // not its value at this moment.
    watchEnter([this] { return buyEnabled_; }, [this] { buy(); });
    setCount(start);
    if (priceText) priceText->setText(StringTool::omitNumber(goods->price, NUMBER_LIMIT));
    const int64_t balance = player ? balanceOf(*player, goods->currencyType) : 0;
    if (balanceText) balanceText->setText(StringTool::omitNumber(int32_t(balance), NUMBER_LIMIT));
}

void MallBuyMediator::applyCount() {
    if (!goods_ || !goods_->item) return;
    // Widened before multiplying: a price of 50000 times 99999 is 4999950000, more than 32 bits
    // hold. Only the displayed total is capped; the comparison below uses the full value.
    const int64_t total = int64_t(goods_->price) * count();
    if (TotalPriceText)
        TotalPriceText->setText(StringTool::omitNumber(int32_t(std::min<int64_t>(total, INT32_MAX)), NUMBER_LIMIT));
    // With a balance of 120 and a price of 50, a count of 3 leaves -30 and blocks the purchase,
    // while 2 leaves 20 and goes on to the bag check. Without a player the balance is 0.
    const int64_t left = (player_ ? balanceOf(*player_, goods_->currencyType) : 0) - total;
    bool enabled = true;
    std::string message;
    if (left < 0) {
        if (balanceText) balanceText->setTextColor(RED);
        message = ClientText::get(goods_->currencyType == 2   ? TEXT_NO_TICKET
                                  : goods_->currencyType == 4 ? TEXT_NO_HONOUR
                                                              : TEXT_NO_GOLD);
        enabled = false;
    } else if (!bagTakes(*goods_->item, count())) {
        message =
            StringTool::replace(ClientText::get(TEXT_NO_ROOM), "{p}", std::to_string(bagRoom(*goods_->item, count())));
        enabled = false;
    } else if (balanceText) {
        balanceText->setTextColor(GREEN);
    }
    if (messageText) {
        messageText->setVisible(!enabled);
        messageText->setHtmlText(message);
    }
    buyEnabled_ = enabled;
    if (buyBtn) ButtonTool::setBtnEnadled(*buyBtn, enabled);
}

void MallBuyMediator::buy() {
    // Checked here as well as on the button, since Enter calls this method directly.
    if (!goods_ || !goods_->item || !buyEnabled_) return;
    stopEnter();
    const auto& item = *goods_->item;
    ItemBuyRequest body;
    body.fromType = ItemBuyRequest::MALL;
    // Goods with a limited type of 0 or more are requested by the goods' own Id, the others by the
    // id of the item.
    body.itemId = item.limitedType >= 0 ? goods_->Id : item.id;
    body.itmenum = count();
    body.limitedType = int8_t(item.limitedType);
    body.sellType = int8_t(goods_->currencyType);
    send(PacketConst::ITEM_BUY_S, body);
    send(EventConst::HIDE_UI, std::string(NAME));
}

GAME_MEDIATOR(MallBuyMediator)
