#pragma once
// What the tutorial's step driver asks of the screens it points into, each
// implemented by the screen and found through its registered name: the
// menu bar's grow-up group ("RightBottomMediator"), the activity hall
// ("TopMediator") and the bag ("BackpackMediator").
#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}

class GrowUpGroup {
public:
    virtual ~GrowUpGroup() = default;
    // The button is one of the grow-up group.
    virtual bool isInGrowUp(const rt::DisplayObject* button) const = 0;
    // The fold-out stands open.
    virtual bool growUpOpen() const = 0;
    // The tutorial's mark: stray taps leave the fold-out open while a
    // button carries it.
    virtual void setStudyMark(const std::shared_ptr<rt::DisplayObject>& button, bool marked) = 0;
};

class ActivityHall {
public:
    virtual ~ActivityHall() = default;
    // The tab button that is selected now.
    virtual bool isSelectedTab(const rt::DisplayObject* button) const = 0;
    // Called once, at the end of the next grid layout.
    virtual void onNextLayout(std::function<void()> fn) = 0;
};

class ItemMover {
public:
    virtual ~ItemMover() = default;
    // The cell's own move: equipment onto the current general, another
    // usable item used once.
    virtual void moveHander(const std::shared_ptr<rt::DisplayObject>& itemView) = 0;
};

// ---- what the step types ask of screens of other features, each found by
// its registered name; while a screen is absent or does not answer, the
// step waits (or, for the commands, does nothing).

// An item cell by item id: the bag ("BackpackMediator"), the equipment bag
// ("EquipmentBackpackMediator") and the equipment chip board
// ("ChipSynethesisMediator_equip"); null while it shows none.
class GuideItemViews {
public:
    virtual ~GuideItemViews() = default;
    virtual std::shared_ptr<rt::DisplayObject> guideItemView(int32_t itemId) const = 0;
};

// The mine the mining game marks as current ("GrenadeMineMediator").
class GuideMines {
public:
    virtual ~GuideMines() = default;
    virtual std::shared_ptr<rt::DisplayObject> getCurrentMine() const = 0;
};

// The world map board ("WorldMapMediator"), bound to its skin.
class GuideWorldMap {
public:
    virtual ~GuideWorldMap() = default;
    virtual bool guideReady() const = 0;
    // The player's marker moves to that area.
    virtual void setLogoToArea(int32_t area) = 0;
    // The map scrolls to that position, kept inside the map.
    virtual void setMapScrollXY(int32_t x, int32_t y) = 0;
};

// The character activity board ("CharacterActiveMediator"), bound to its
// skin: its card carousel turns to that day.
class GuideCardDays {
public:
    virtual ~GuideCardDays() = default;
    virtual bool guideReady() const = 0;
    virtual void setCardToDay(int32_t day) = 0;
};

// The second intro cut-scene ("CG2"): its screen move (the mask, then the
// fight-end board on the field).
class GuideScreenMove {
public:
    virtual ~GuideScreenMove() = default;
    virtual void screenMove() = 0;
};
