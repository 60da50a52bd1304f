/*
 * Fills the discard dialog for one item and, once the base class has accepted OK, sends the place
 * of that item.
 */
#include "GameMvc/Mediator/Item/ItemRemoveMediator.h"

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

ItemRemoveMediator::ItemRemoveMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ItemDialogMediator(std::move(name), std::move(view)) {}

void ItemRemoveMediator::initBoardUI() {
    if (!viewContainer()) return;
    bg = child("bg");
    inputBg = child("inputBg");
    yesTxt = textChild("yesTxt");
    affirmLabel = textChild("affirmLabel");
    descTxt = textChild("descTxt");
    if (affirmLabel) affirmLabel->setHtmlText(ClientText::get(TEXT_AFFIRM));
    bindShared(TEXT_OK, TEXT_CANCEL);
}

void ItemRemoveMediator::changeRemoveItem(const ItemVoPtr& item) {
    if (!item) return;
    // Must precede showCell, which draws the item stored here and not an argument.
    beginFill(item, HEIGHT, HEIGHT_WITH_WORD, BUTTONS_Y);
    if (descTxt) descTxt->setHtmlText(ClientText::get(TEXT_DESC) + item->colorName() + "?");
    showCell(20, 20);
}

void ItemRemoveMediator::confirmed() {
    // item() is not null here, since okHandle tests it before the call. The request names a
    // container and an index but no count.
    send(PacketConst::ITEM_REMOVE_S, ItemRemoveRequest{item()->containerType, item()->index});
}

GAME_MEDIATOR(ItemRemoveMediator)
