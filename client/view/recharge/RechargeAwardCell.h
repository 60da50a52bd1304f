#pragma once
// One award of the first-recharge gift: the frame picture "FRBoarder" of the
// HUD library, the item cell (with its tip, large background) inset by 5 and
// 4, and the count in the bitmap digits "ItemCountArt" (cells 13 x 17,
// spacing -2, glyphs "0123456789w") with its right edge at x 78, y 60. The
// count reads StringTool::omitNumber with the limit 10000 ("1w" for 12345);
// an award without a count shows no digits.
#include <memory>
#include <optional>
#include <string>

#include "VO/ItemVo.h"
#include "rt/display/Sprite.h"

class BitmapText;
class ItemView;

class RechargeAwardCell : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "mainUISwf";
    static constexpr const char* FRAME_CLASS = "FRBoarder";
    static constexpr const char* DIGITS_CLASS = "ItemCountArt";
    static constexpr const char* DIGIT_ORDER = "0123456789w";
    static constexpr int DIGIT_W = 13, DIGIT_H = 17, DIGIT_SPACING = -2;
    static constexpr double ITEM_X = 5, ITEM_Y = 4, COUNT_RIGHT = 78, COUNT_Y = 60;
    static constexpr int32_t COUNT_LIMIT = 10000;

    // The item, and its count when the award shows one.
    RechargeAwardCell(ItemVoPtr item, std::optional<int32_t> count);

    const ItemVoPtr& item() const { return item_; }
    // The digits shown ("" without a count).
    const std::string& countText() const { return countText_; }
    const std::shared_ptr<ItemView>& itemView() const { return view_; }

private:
    ItemVoPtr item_;
    std::shared_ptr<ItemView> view_;
    std::shared_ptr<BitmapText> count_;
    std::string countText_;
};
