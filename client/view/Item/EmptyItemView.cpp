/*
 * Draws closed bag grids from pictures cached once for all cells. setState() rebuilds the cell's
 * children for the new state, and changeMask() redraws the sector that uncovers the countdown mask
 * picture. The cache lasts across cells until the class reset empties it.
 */
#include "view/Item/EmptyItemView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "GameLogic/ClassReset.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"

namespace {

// The pictures by class name, and the names found missing (said once).
struct SharedPictures {
    std::map<std::string, std::shared_ptr<rt::BitmapData>> byName;
    std::set<std::string> missing;
};
SharedPictures& pictures() {
    static SharedPictures shared;
    return shared;
}

// The picture of a class of the bag library, made once for all cells.
std::shared_ptr<rt::BitmapData> sharedPicture(const std::string& name) {
    // operator[] leaves a null entry for a missing picture, so each later call looks it up again,
    // while the missing set keeps the trace to one line per name.
    auto& slot = pictures().byName[name];
    if (!slot) slot = rt::getSkinClass(EmptyItemView::LIBRARY, name).picture();
    if (!slot && pictures().missing.insert(name).second)
        rt::trace("EmptyItemView: the library", EmptyItemView::LIBRARY, "has no picture", name);
    return slot;
}

constexpr double kPi = 3.14159265358979323846;

}  // namespace

EmptyItemView::EmptyItemView() : GridItemView(58, 58) {
    setButtonMode(true);
    setMouseChildren(false);
}

void EmptyItemView::setState(int32_t state) {
    // Setting the same state again keeps the children, and with them the angle already drawn.
    if (state == state_) return;
    state_ = state;
    for (auto* part : {&picture_, &maskPicture_}) {
        if (*part) removeChild(*part);
        *part = nullptr;
    }
    if (sector_) removeChild(sector_);
    sector_ = nullptr;
    if (state == LOCK) {
        picture_ = rt::make<rt::Bitmap>(sharedPicture("GridLock"));
        addChild(picture_);
    } else if (state == COUNT_DOWN) {
        picture_ = rt::make<rt::Bitmap>(sharedPicture("GridCountDown"));
        maskPicture_ = rt::make<rt::Bitmap>(sharedPicture("GridCountDownMask"));
        sector_ = rt::make<rt::Sprite>();
        addChild(picture_);
        addChild(maskPicture_);
        addChild(sector_);
        // The new sector has nothing drawn in it, so the mask picture stays hidden until
        // changeMask() gets a positive angle.
        maskPicture_->setMask(sector_);
    }
}

void EmptyItemView::changeMask(double angle) {
    // Outside COUNT_DOWN there is no sector and the call is ignored.
    if (!sector_) return;
    auto& g = sector_->graphics();
    g.clear();
    angle = std::clamp(angle, 0.0, 360.0);
    if (angle <= 0) return;
    // The centre is the middle of the 58 by 58 cell. Its corners lie about 41 from there, so
    // radius 60 reaches past them and a full turn uncovers the whole cell.
    constexpr double cx = 29, cy = 29, r = 60;
    g.beginFill(0xff0000);
    g.moveTo(cx, cy);
    // An angle of 12 gives 3 steps of 4 degrees, hence 4 rim points.
    const int steps = std::max(1, int(std::ceil(angle / 5)));  // a point every 5 degrees at most
    for (int i = 0; i <= steps; ++i) {
        // Angle 0 points right in these coordinates; taking off 90 starts the pie at the top, and
        // y growing downward makes it run clockwise.
        const double a = (angle * i / steps - 90) * kPi / 180;
        g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    g.lineTo(cx, cy);
    g.endFill();
}

// The shared pictures come from the game's skin libraries.
GAME_CLASS_RESET(EmptyItemView, Game) { pictures() = {}; }
