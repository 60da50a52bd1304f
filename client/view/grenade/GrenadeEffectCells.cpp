/*
 * Builds one row of image cells up front and redraws those same cells for every effect list, so
 * nothing is created or added to the parent after construction.
 */
#include "view/grenade/GrenadeEffectCells.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/DisplayObject.h"
#include "tool/FilterEffect.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

GrenadeEffectCells::GrenadeEffectCells(rt::DisplayObjectContainer& parent, double x, double y) {
    for (size_t i = 0; i < CELLS; ++i) {
        auto cell = rt::make<ImageComponent>();
        // The cells stand 54 apart: at x, x + 54, x + 108 and x + 162.
        cell->setPosition(x + STEP * double(i), y);
        cell->setVisible(false);
        parent.addChild(cell);
        cells_[i] = cell;
    }
}

void GrenadeEffectCells::hideAll() {
    for (const auto& cell : cells_) cell->setVisible(false);
}

void GrenadeEffectCells::fill(const std::vector<GrenadeEffectVO>& effects) {
    // Hiding the whole row first keeps cells of a longer, earlier list from staying on show.
    hideAll();
    for (size_t i = 0; i < CELLS && i < effects.size(); ++i) {
        const GrenadeEffectVO& e = effects[i];
        const auto& cell = cells_[i];
        cell->setVisible(true);
        cell->setUrl(GameConst::IMAGE_URL + "icon/" + e.img + ".p");
        ToolTip::register_(*cell, e.isOpen == "2" ? e.desc + "\n" + e.desc2 : e.desc);
        // The filters are written in both cases because a reused cell may still be grey from the
        // fill before.
        if (e.isOpen == "1") cell->setFilters({});
        else cell->setFilters({FilterEffect::grayFilter()});
    }
}
