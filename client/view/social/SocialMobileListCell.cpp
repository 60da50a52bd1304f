/*
 * Builds a list row from a skin once and refills its three texts whenever the row value changes.
 * The row keeps only the list's value and derives the entry from it when asked, so there is no
 * second copy to go stale. Construction, filling and recycling share one draw routine, which also
 * handles the blank row.
 */
#include "view/social/SocialMobileListCell.h"

#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralSocial.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

namespace {
constexpr const char* CELL = "SocialMobileListCell";
}

SocialMobileListCell::SocialMobileListCell(const char* skinClass) {
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, skinClass));
    // An empty sprite stands in for a missing skin, so that addChild and the part lookups below
    // have a real container.
    if (!skin) skin = rt::make<rt::Sprite>();
    addChild(skin);
    // The skin takes no input: a tap anywhere on the row lands on the cell.
    setMouseChildren(false);
    const rt::DisplayObjectContainer* s = skin.get();
    name_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "_nameLabel", CELL));
    type_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "_typeLabel", CELL));
    level_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "_levelLabel", CELL));
    selectedSkin_ = rt::skinPart(s, "selectedSkin", CELL);
    if (selectedSkin_) selectedSkin_->setVisible(false);
    draw();
}

SocialMobileListCell::~SocialMobileListCell() = default;

GeneralVOPtr SocialMobileListCell::entry() const {
    // The pointer form of any_cast gives null for an empty value or another type and does not
    // throw; such a row counts as blank.
    const auto* e = std::any_cast<GeneralVOPtr>(&row_);
    return e ? *e : nullptr;
}

void SocialMobileListCell::setData(const std::any& row) {
    row_ = row;
    draw();
}

void SocialMobileListCell::setSelected(bool selected) {
    selected_ = selected;
    if (selectedSkin_) selectedSkin_->setVisible(selected);
}

void SocialMobileListCell::recycle() {
    // The value goes before the draw, which reads it through entry() and so blanks the texts and
    // the cell's name.
    row_.reset();
    setSelected(false);
    draw();
}

void SocialMobileListCell::draw() {
    const GeneralVOPtr e = entry();
    setName(e ? coreOf(*e).name : std::string());  // input scripts tap a row by the player's name
    const uint32_t colour = e && socialOf(*e).isOnline ? ONLINE : OFFLINE;
    // Plain texts: a name is shown exactly as the player chose it.
    auto put = [&](const std::shared_ptr<rt::TextField>& field, const std::string& text) {
        if (!field) return;
        field->setText(text);
        field->setTextColor(colour);
    };
    put(name_, e ? coreOf(*e).name : "");
    put(type_, e && fightOf(*e).vocation ? fightOf(*e).vocation->name : "");
    put(level_, e ? LEVEL_PREFIX + std::to_string(coreOf(*e).lv) : "");
}
