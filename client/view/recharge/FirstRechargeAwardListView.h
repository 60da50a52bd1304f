#pragma once
// The award row of the first-recharge gift, bound to a part of a board skin
// with the children "mm" (the area that previews the award under the
// pointer) and "tip_mc" (the preview panel with its animation "roleSkin").
// The panel starts hidden, takes no input and plays at 6 frames a second:
// the pointer over "mm" plays it from "start" and shows the panel with its
// lower left corner at the pointer; leaving hides and pauses it. The effect
// libraries "itemEffect_9" and "itemEffect_10" are loaded by name; each
// clip of the same name plays from "start" at 8 frames a second over the
// row (x -4 and 90, y 185), taking no input.
//
// update() makes one RechargeAwardCell per entry it is given (the tier for
// the player's level, chosen by the board), in one row from x 131, 92 apart,
// at y 226: type 3 the army-votes item and type 4 the stamina item with
// the amount, type 2 the item of that id without a count; an entry of
// another type, or an item id no table knows, is left out with one line.
#include <array>
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class ClipPlayer;
}
class RechargeAwardCell;

class FirstRechargeAwardListView {
public:
    static constexpr double CELL_X = 131, CELL_STEP = 92, CELL_Y = 226;
    static constexpr double PANEL_FPS = 6, EFFECT_FPS = 8, EFFECT_Y = 185;
    static constexpr std::array<const char*, 2> EFFECTS{"itemEffect_9", "itemEffect_10"};
    static constexpr std::array<double, 2> EFFECT_X{-4, 90};
    static constexpr int32_t ITEM_TYPE = 2, MONEY_TYPE = 3, STAMINA_TYPE = 4;
    static constexpr int32_t MONEY_ITEM = 145402403, STAMINA_ITEM = 145402429;  // army votes, stamina

    // One award entry: type 2 an item id in prop, types 3 and 4 an amount.
    struct Entry {
        int32_t type = 0;
        int32_t prop = 0;
    };

    FirstRechargeAwardListView() = default;
    ~FirstRechargeAwardListView();
    FirstRechargeAwardListView(const FirstRechargeAwardListView&) = delete;
    FirstRechargeAwardListView& operator=(const FirstRechargeAwardListView&) = delete;

    void setSkin(std::shared_ptr<rt::DisplayObjectContainer> part);
    void update(const std::vector<Entry>& entries);
    // Pauses the two effects.
    void dispose();
    // Stops the preview for good: "mm" takes no pointer and the panel's
    // animation stops (the board drops the page).
    void stopPreview();

    const std::vector<std::shared_ptr<RechargeAwardCell>>& cells() const { return cells_; }
    const std::shared_ptr<rt::DisplayObject>& panel() const { return panel_; }
    bool effectPlaying(size_t i) const;

private:
    void effectLoaded(size_t i);
    void showPanel(rt::Event& e);
    void hidePanel();

    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::shared_ptr<rt::DisplayObject> mm_;
    std::shared_ptr<rt::DisplayObject> panel_;
    std::shared_ptr<rt::ClipPlayer> role_;
    std::array<std::shared_ptr<rt::ClipPlayer>, 2> effects_;
    std::vector<std::shared_ptr<RechargeAwardCell>> cells_;
    rt::ListenerScope listeners_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
