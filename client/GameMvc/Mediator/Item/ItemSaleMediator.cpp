/*
 * Lets the player choose how many of a stack to sell and shows what they bring. A notification
 * fills the dialog through saleItem, and from then on each count, typed, stepped or set by the
 * fill, goes through setCount, which keeps count_, the number field and the total in step. On OK
 * confirmed() sends count_ as it stands, without reading the field again.
 */
#include "GameMvc/Mediator/Item/ItemSaleMediator.h"

#include <algorithm>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemTip.h"
#include "view/Item/ItemUITool.h"

ItemSaleMediator::ItemSaleMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ItemDialogMediator(std::move(name), std::move(view)) {}

// Widened to 64 bits before the multiplication, so a high price times a large count does not
// overflow. The division comes last: price 7 and count 3 give 42 / 10 = 4, where rounding each
// unit first would give only 3.
int64_t ItemSaleMediator::total(int32_t junpiaoPrice, int32_t count) { return int64_t(junpiaoPrice) * count * 2 / 10; }

void ItemSaleMediator::initBoardUI() {
    if (!viewContainer()) return;
    bg = child("bg");
    inputBg = child("inputBg");
    yesTxt = textChild("yesTxt");
    affirmLabel = textChild("affirmLabel");
    itemNameText = textChild("itemNameText");
    priceLabel = textChild("priceLabel");
    priceText = textChild("priceText");
    TotalPriceLabel = textChild("TotalPriceLabel");
    TotalPriceText = textChild("TotalPriceText");
    numTxt = textChild("numTxt");
    downBtn = child("downBtn");
    upBtn = child("upBtn");
    if (priceLabel) priceLabel->setHtmlText(ClientText::get(TEXT_PRICE));
    if (TotalPriceLabel) TotalPriceLabel->setHtmlText(ClientText::get(TEXT_TOTAL));
    if (affirmLabel) affirmLabel->setHtmlText(ClientText::get(TEXT_AFFIRM));
    bindShared(TEXT_OK, TEXT_CANCEL);
    // The field is read back and rewritten: with a stack of 20, typing 999 shows 20, and an empty
    // field counts as 0 and shows 1.
    ItemUITool::registerNumChnage(*viewContainer(), [this](rt::Event*) { setCount(typedCount(numTxt)); });
}

void ItemSaleMediator::setCount(int64_t count) {
    // At least 1, because std::clamp needs a lower bound that is not above the upper one, even for
    // a stack of 0.
    const int32_t stack = item() ? std::max(1, item()->currentStack) : 1;
    count_ = int32_t(std::clamp<int64_t>(count, 1, stack));
    if (numTxt) numTxt->setText(std::to_string(count_));
    if (TotalPriceText && item())
        TotalPriceText->setHtmlText(std::to_string(total(item()->junpiaoPrice, count_)) +
                                    ClientText::get(TEXT_CURRENCY));
}

void ItemSaleMediator::saleItem(const ItemVoPtr& item) {
    if (!item) return;
    beginFill(item, HEIGHT, HEIGHT_WITH_WORD, BUTTONS_Y);
    if (itemNameText) itemNameText->setHtmlText(item->colorName());
    if (priceText) priceText->setText(std::to_string(ItemTip::sellPrice(item->junpiaoPrice)));
    showCell(20, 20);
    // Comes after beginFill because setCount takes the stack and the price from item().
    setCount(item->currentStack);
}

void ItemSaleMediator::confirmed() { send(PacketConst::ITEM_SALE_S, ItemSaleRequest{item()->index, count_}); }

std::vector<std::string> ItemSaleMediator::listNotificationInterests() const { return {EventConst::ITEM_SALE_SHOW}; }

void ItemSaleMediator::handleNotification(const rt::Notification& note) {
    if (const auto* item = note.body(EventConst::ITEM_SALE_SHOW)) saleItem(*item);
}

GAME_MEDIATOR(ItemSaleMediator)
