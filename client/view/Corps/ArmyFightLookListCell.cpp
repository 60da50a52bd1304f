/*
 * Finds the two text fields in the skin once, then fills them from each row value the list hands
 * over, with any missing field skipped.
 */
#include "view/Corps/ArmyFightLookListCell.h"

#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "view/Corps/CorpsRowParts.h"

ArmyFightLookListCell::ArmyFightLookListCell() {
    auto skin = corpsrows::addSkin(*this, LIBRARY, SKIN_CLASS);
    const rt::DisplayObjectContainer* s = skin.get();
    name1 = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "name1", SKIN_CLASS));
    name2 = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "name2", SKIN_CLASS));
}

void ArmyFightLookListCell::setData(const std::any& row) {
    row_ = row;
    // The pointer form of any_cast gives null for an empty or foreign value instead of throwing,
    // and both texts are then cleared.
    const auto* r = std::any_cast<Row>(&row_);
    if (name1) name1->setHtmlText(r ? r->name1 : "");
    if (name2) name2->setHtmlText(r ? r->name2 : "");
}

void ArmyFightLookListCell::recycle() { setData(Row{}); }
