/*
 * Builds the grid of package cells when the board's skin is set up: each package becomes a cell,
 * and cellPlace turns its index and measured size into a position.
 */
#include "GameMvc/Mediator/recharge/RechargeMediator.h"

#include "GameMvc/ClassFactories.h"
#include "rt/skin/SkinRegistry.h"
#include "view/recharge/RechargeCell.h"
#include "xmlUtils/InfoMobileXmlUtild.h"
#include "xmlUtils/RechargeXmlUtild.h"

RechargeMediator::RechargeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

void RechargeMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(InfoMobileXmlUtild::getClientInfo(TITLE, false));
    const auto glyphs = rt::getSkinClass(LIBRARY, GLYPHS_CLASS).picture();
    const auto packages = RechargeXmlUtild::getPackages();
    for (size_t i = 0; i < packages.size(); ++i) {
        auto cell = rt::make<RechargeCell>(packages[i], glyphs);
        // A cell without a skin measures 0 by 0, which removes its share of the step but still
        // gives a valid position.
        const double width = cell->skin ? cell->skin->width() : 0, height = cell->skin ? cell->skin->height() : 0;
        const rt::Point at = cellPlace(i, width, height);
        cell->setPosition(at.x, at.y);
        board->addChild(cell);
        cells_.push_back(cell);
    }
}

// The index runs down a column first. For cells of 200 x 80, index 5 is column 1, row 1: x = 30 +
// 212 = 242, y = 70 + 80 = 150.
rt::Point RechargeMediator::cellPlace(size_t index, double width, double height) {
    const double column = double(index / ROWS), row = double(index % ROWS);
    return {LEFT + column * (width + COLUMN_GAP), TOP + row * height};
}

GAME_MEDIATOR(RechargeMediator)
