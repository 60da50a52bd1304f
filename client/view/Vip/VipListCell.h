#pragma once
// One row of the VIP board's privilege table: the skin "vipListCell" of
// "vipSwf" (710 x 29) with `nameLabel`, the two-frame marks `flag1` to
// `flag10` (frame 1 the "yes" mark, frame 2 the "no" mark; stopped and
// hidden at creation), the texts `desc1` to `desc10` (one column per VIP
// level, 60 apart from x 120) and `currentBg`, the current level's
// highlight.
//
// The data is a VipListCell::Row: the privilege and the player's VIP level.
// A column text "-1" shows the yes mark, "0" the no mark, each with an empty
// text; any other text hides the mark and shows the text with "[" and "]"
// read as markup. A non-empty tooltip text becomes the name's tooltip.
// Level 0 hides the highlight; a level k from 1 to 10 puts it behind column
// k. Rows are never selected.
#include <any>
#include <array>
#include <memory>

#include "VO/Vip/VipVO.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class VipListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "vipSwf";
    static constexpr const char* SKIN_CLASS = "vipListCell";
    static constexpr double HEIGHT = 29, WIDTH = 710;
    static constexpr double COLUMN_X = 120, COLUMN_STEP = 60;
    static constexpr int COLUMNS = 10;
    static constexpr int YES_FRAME = 1, NO_FRAME = 2;

    struct Row {
        VipDescVO desc;
        int32_t level = 0;  // the player's VIP level
    };

    VipListCell();
    ~VipListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    const std::shared_ptr<rt::MovieClip>& flag(int column) const { return flags_.at(size_t(column - 1)); }
    const std::shared_ptr<rt::TextField>& desc(int column) const { return descs_.at(size_t(column - 1)); }
    const std::shared_ptr<rt::TextField>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<rt::DisplayObject>& currentBg() const { return currentBg_; }
    // The name's tooltip now ("" for none).
    const std::string& nameTip() const { return nameTip_; }

private:
    std::any row_;
    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::TextField> nameLabel_;
    std::array<std::shared_ptr<rt::MovieClip>, COLUMNS> flags_;
    std::array<std::shared_ptr<rt::TextField>, COLUMNS> descs_;
    std::shared_ptr<rt::DisplayObject> currentBg_;
    std::string nameTip_;
};
