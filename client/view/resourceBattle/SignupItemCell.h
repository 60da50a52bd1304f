#pragma once
// One signed corps on the resource battle sign-up board (skin
// "SignupItemSkin" of "resourceBattleSwf"): index_txt (the attack order,
// from 1), name_txt and level_txt, pure green for the own corps and white
// for the others; bg shows frame 1 on an even order and frame 2 on an odd
// one. Rows are never selected.
#include <any>
#include <memory>

#include "VO/resourceBattle/SignupVO.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class SignupItemCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "resourceBattleSwf";
    static constexpr const char* SKIN_CLASS = "SignupItemSkin";
    static constexpr double ROW_HEIGHT = 38;
    static constexpr uint32_t OWN = 0x00ff00, OTHER = 0xffffff;

    SignupItemCell();

    void setData(const std::any& row) override;  // a SignupVOPtr
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override { row_.reset(); }

    std::shared_ptr<rt::DisplayObject> part(const char* name) const;

private:
    std::shared_ptr<rt::Sprite> skin_;
    std::any row_;
};
