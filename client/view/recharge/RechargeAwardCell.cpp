/*
 * Stacks the frame, the item view and, for an award with a count, the bitmap digits, in that order
 * from back to front. Everything is built once in the constructor.
 */
#include "view/recharge/RechargeAwardCell.h"

#include "rt/display/Bitmap.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"

RechargeAwardCell::RechargeAwardCell(ItemVoPtr item, std::optional<int32_t> count) : item_(std::move(item)) {
    setName("RechargeAwardCell");
    if (auto frame = rt::createSkin(LIBRARY, FRAME_CLASS)) addChild(frame);  // traces a missing class
    view_ = rt::make<ItemView>(item_, true, 2);
    view_->setIsLabel(false);
    view_->setPosition(ITEM_X, ITEM_Y);
    addChild(view_);
    if (!count) return;
    countText_ = StringTool::omitNumber(*count, COUNT_LIMIT);
    auto glyphs = rt::getSkinClass(LIBRARY, DIGITS_CLASS).picture();
    if (!glyphs) return;
    count_ = rt::make<BitmapText>(glyphs, DIGIT_W, DIGIT_H, DIGIT_SPACING, DIGIT_ORDER);
    count_->setText(countText_);
    // The width is known only after setText(), and subtracting it fixes the right edge: digits 30
    // wide start at x 48.
    count_->setPosition(COUNT_RIGHT - count_->width(), COUNT_Y);
    addChild(count_);
}
