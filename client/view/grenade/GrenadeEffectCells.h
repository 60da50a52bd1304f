#pragma once
// The four extra-effect cells of a grenade powder level (the display tab
// and the powder tab): each effect entry of the row fills the next cell, at
// most four; a filled cell shows the icon "icon/" + img + ".p" under the
// image root with the tooltip desc (and a line break and desc2 when the
// entry's isOpen is "2"), normal when isOpen is "1" and grey otherwise.
// Cells without an entry are hidden.
#include <array>
#include <memory>
#include <vector>

#include "VO/grenade/GrenadeVO.h"

namespace rt {
class DisplayObjectContainer;
}
class ImageComponent;

class GrenadeEffectCells {
public:
    static constexpr size_t CELLS = 4;
    static constexpr double STEP = 54;

    // The cells in a row from (x, y) on the container.
    GrenadeEffectCells(rt::DisplayObjectContainer& parent, double x, double y);

    void hideAll();
    void fill(const std::vector<GrenadeEffectVO>& effects);

    const std::array<std::shared_ptr<ImageComponent>, CELLS>& cells() const { return cells_; }

private:
    std::array<std::shared_ptr<ImageComponent>, CELLS> cells_{};
};
