/*
 * Finds the skin's parts once and fills them from each row value, skipping parts the skin lacks.
 * The value is stored first, since recruit() reads the applicant back out of it.
 */
#include "view/Corps/CorpsRecruitItemCellSkin.h"

#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "view/Corps/CorpsRowParts.h"
#include "xmlUtils/VocationXmlUtild.h"

CorpsRecruitItemCellSkin::CorpsRecruitItemCellSkin() {
    skin_ = corpsrows::addSkin(*this, LIBRARY, SKIN_CLASS);
    const rt::DisplayObjectContainer* s = skin_.get();
    auto field = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, name, SKIN_CLASS));
    };
    nameText = field("nameText");
    vocationText = field("vocationText");
    levelText = field("levelText");
    itembg1 = rt::skinPart(s, "itembg1", SKIN_CLASS);
    itembg2 = rt::skinPart(s, "itembg2", SKIN_CLASS);
    corpsrows::raiseTaps(*this, TAP);
}

// Null both for a free slot and for a stored value that is no Row; setData() shows the two alike,
// without texts.
ArmyGroupRecruitVoPtr CorpsRecruitItemCellSkin::recruit() const {
    const auto* r = std::any_cast<Row>(&row_);
    return r ? r->recruit : nullptr;
}

void CorpsRecruitItemCellSkin::setData(const std::any& row) {
    row_ = row;
    const auto r = recruit();
    if (nameText) nameText->setText(r ? r->name : "");
    if (vocationText)
        vocationText->setText(r ? VocationXmlUtild::getProfessionById(uint32_t(r->vocation)).value_or("") : "");
    if (levelText) levelText->setText(r ? std::to_string(r->level) : "");
    const auto* at = std::any_cast<Row>(&row_);
    // Falls back to 0, so a value that is no Row still gets a name and the even background. Index
    // 3 gives recruitRow3 and itembg2.
    const int index = at ? at->index : 0;
    setName("recruitRow" + std::to_string(index));
    if (itembg1) itembg1->setVisible(index % 2 == 0);
    if (itembg2) itembg2->setVisible(index % 2 != 0);
}

// Clears the texts and releases the applicant held by the old row.
void CorpsRecruitItemCellSkin::recycle() { setData(Row{}); }
