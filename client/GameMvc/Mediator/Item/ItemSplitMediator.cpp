/*
 * Lets the player choose how many pieces to split off a stack; changeSokitItem sets the range for
 * the item, setCount holds each count inside it, and confirmed() sends the last one held.
 */
#include "GameMvc/Mediator/Item/ItemSplitMediator.h"

#include <algorithm>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemUITool.h"

ItemSplitMediator::ItemSplitMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ItemDialogMediator(std::move(name), std::move(view)) {}

void ItemSplitMediator::initBoardUI() {
    if (!viewContainer()) return;
    bg = child("bg");
    descTxt = textChild("descTxt");
    numTxt = textChild("numTxt");
    downBtn = child("downBtn");
    upBtn = child("upBtn");
    bindShared(TEXT_OK, TEXT_CANCEL);
    ItemUITool::registerNumChnage(*viewContainer(), [this](rt::Event*) { setCount(typedCount(numTxt)); });
}

void ItemSplitMediator::setCount(int64_t count) {
    // The upper bound is never taken below min_, which std::clamp requires.
    count_ = int32_t(std::clamp<int64_t>(count, min_, std::max(min_, max_)));
    if (numTxt) numTxt->setText(std::to_string(count_));
}

void ItemSplitMediator::changeSokitItem(const ItemVoPtr& item) {
    if (!item) return;
    // The same height is passed twice, so neither the background nor the buttons move.
    beginFill(item, HEIGHT, HEIGHT, BUTTONS_Y);
    if (descTxt) descTxt->setHtmlText(item->colorName() + ClientText::get(TEXT_DESC));
    min_ = 1;
    // One piece stays behind: a stack of 12 allows 1 to 11. A stack of 1 or 0 still gives the
    // range 1 to 1.
    max_ = std::max(1, item->currentStack - 1);
    // Runs after both bounds are set, or the count would be held in the previous item's range.
    setCount(max_);
}

void ItemSplitMediator::confirmed() {
    send(PacketConst::ITEM_SPLIT_S, ItemSplitRequest{item()->containerType, item()->index, count_});
}

GAME_MEDIATOR(ItemSplitMediator)
