#pragma once
// One applicant row of the corps applications page: "recruitItemCellSkin"
// of "corpsSwf" with nameText, vocationText (the vocation's name) and
// levelText, and the backgrounds itembg1 (even rows) and itembg2 (odd rows,
// counted from 0). An empty slot shows no texts. The online flag is not
// shown. A tap raises the bubbling TAP event (a mouse event with the tap's
// stage point); the page reads the row.
#include <any>
#include <memory>

#include "VO/Corps/ArmyGroupVo.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class TextField;
}

class CorpsRecruitItemCellSkin : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "corpsSwf";
    static constexpr const char* SKIN_CLASS = "recruitItemCellSkin";
    static constexpr const char* TAP = "recruitRowTap";
    static constexpr double ROW_HEIGHT = 46;

    // A row value: its position in the list and the applicant (null for a
    // free slot).
    struct Row {
        int index = 0;
        ArmyGroupRecruitVoPtr recruit;
    };

    CorpsRecruitItemCellSkin();
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    ArmyGroupRecruitVoPtr recruit() const;

    std::shared_ptr<rt::TextField> nameText, vocationText, levelText;
    std::shared_ptr<rt::DisplayObject> itembg1, itembg2;

private:
    std::shared_ptr<rt::Sprite> skin_;
    std::any row_;
};
