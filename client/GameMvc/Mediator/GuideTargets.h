#pragma once
// What the tutorial's step driver asks of the screens it points into, each
// implemented by the screen and found through its registered name: the
// menu bar's grow-up group ("RightBottomMediator"), the activity hall
// ("TopMediator") and the bag ("BackpackMediator").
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
