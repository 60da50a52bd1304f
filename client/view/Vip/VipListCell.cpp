/*
 * Fills one table row from a Row held in a std::any, over skin parts looked up once in the
 * constructor. A part can be null, so each use checks it first. A cell may be filled repeatedly,
 * so setData sets the marks, texts, highlight and tooltip anew for each row, and recycle takes the
 * tooltip off the name.
 */
#include "view/Vip/VipListCell.h"

#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {
constexpr const char* CELL = "VipListCell";
}

VipListCell::VipListCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    // An empty sprite stands in when no skin of that type is made, so the lookups below have a
    // container to search.
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    nameLabel_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "nameLabel", CELL));
    currentBg_ = rt::skinPart(s, "currentBg", CELL);
    for (int k = 1; k <= COLUMNS; ++k) {
        const std::string n = std::to_string(k);
        auto& mark = flags_[size_t(k - 1)];
        mark = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "flag" + n, CELL));
        if (mark) {
            mark->stop();
            mark->setVisible(false);
        }
        descs_[size_t(k - 1)] = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "desc" + n, CELL));
    }
    if (currentBg_) currentBg_->setVisible(false);
}

VipListCell::~VipListCell() = default;

void VipListCell::setData(const std::any& row) {
    row_ = row;
    // The pointer form gives null for another type instead of throwing; the cell then keeps its
    // earlier display. r points into row_, so row_ must not change while r is in use.
    const Row* r = std::any_cast<Row>(&row_);
    if (!r) return;
    if (nameLabel_) nameLabel_->setText(r->desc.name);
    for (int k = 1; k <= COLUMNS; ++k) {
        const std::string& text = r->desc.desc[size_t(k - 1)];
        const auto& mark = flags_[size_t(k - 1)];
        const auto& field = descs_[size_t(k - 1)];
        const bool yes = text == "-1", no = text == "0";
        if (mark) {
            mark->setVisible(yes || no);
            if (yes || no) mark->gotoAndStop(yes ? YES_FRAME : NO_FRAME);
        }
        if (field) field->setHtmlText(yes || no ? std::string() : StringTool::convertToHTML(text));
    }
    // Entries 0 to 9 are the columns; entry 10 is the name's tooltip.
    nameTip_ = r->desc.desc[10].empty() ? std::string() : StringTool::convertToHTML(r->desc.desc[10]);
    if (nameLabel_) {
        if (nameTip_.empty()) ToolTip::unregister(*nameLabel_);
        else ToolTip::register_(*nameLabel_, nameTip_);
    }
    if (currentBg_) {
        const bool current = r->level >= 1 && r->level <= COLUMNS;
        currentBg_->setVisible(current);
        // Level 3 gives 120 + 60 * 2 = 240.
        if (current) currentBg_->setX(COLUMN_X + COLUMN_STEP * double(r->level - 1));
    }
}

void VipListCell::recycle() {
    row_.reset();
    if (nameLabel_) ToolTip::unregister(*nameLabel_);
    nameTip_.clear();
}
