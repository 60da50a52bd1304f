#pragma once
// One row of the signed-up list board: "amryFightLookListCell" of
// "armyFightSignSwf" with the two corps texts name1 and name2 (HTML; an odd
// last corps leaves name2 empty).
#include <any>
#include <memory>
#include <string>

#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class TextField;
}

class ArmyFightLookListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "armyFightSignSwf";
    static constexpr const char* SKIN_CLASS = "amryFightLookListCell";
    static constexpr double ROW_HEIGHT = 30;

    struct Row {
        std::string name1, name2;
    };

    ArmyFightLookListCell();
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    std::shared_ptr<rt::TextField> name1, name2;

private:
    std::any row_;
};
