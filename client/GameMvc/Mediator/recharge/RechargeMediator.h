#pragma once
// The recharge board ("RechargeMediator", GameConst::RECHARGE_CONST, skin
// "rechargeSkin" of "rechargeSwf"): one RechargeCell per package of
// "config/recharge.css" in file order, in columns of four filled top to
// bottom, then left to right: column i / 4, row i % 4, at
// x = 30 + column x (cell width + 12), y = 70 + row x cell height. Built once
// with the skin (title mobile text 113, brackets kept); the list never
// changes in a run. A missing or malformed file lists no package. The gold
// digits come from the picture class "BitmapText" of the library.
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/display/Geometry.h"

class RechargeCell;

class RechargeMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "RechargeMediator";
    static constexpr const char* LIBRARY = "rechargeSwf";
    static constexpr const char* GLYPHS_CLASS = "BitmapText";
    static constexpr uint32_t TITLE = 113;  // mobile text
    static constexpr int ROWS = 4;
    static constexpr double LEFT = 30, TOP = 70, COLUMN_GAP = 12;

    explicit RechargeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    const std::vector<std::shared_ptr<RechargeCell>>& cells() const { return cells_; }
    // Where cell i of that size stands on the board.
    static rt::Point cellPlace(size_t index, double width, double height);

protected:
    void initBoardUI() override;

private:
    std::vector<std::shared_ptr<RechargeCell>> cells_;
};
