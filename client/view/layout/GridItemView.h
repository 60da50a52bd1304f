#pragma once
// The base of every cell that can stand in a GridView slot: a container of
// a given size whose whole area takes taps (a nearly invisible rectangle is
// drawn over it). The grid writes the slot index into `index` when it
// places the cell.
#include <memory>

#include "VO/ItemVo.h"
#include "rt/display/Sprite.h"

class GridItemView : public rt::Sprite {
public:
    GridItemView(double w, double h);
    ~GridItemView() override;

    double w = 0, h = 0;
    int index = 0;  // the slot the grid gave the cell

    // Item cells answer true; the grid finds and removes them by slot and by
    // item instance number. Other cells (an empty bag slot) answer false.
    virtual bool isItemView() const { return false; }
    // The item an item cell shows, or null.
    virtual ItemVoPtr itemVo() const { return nullptr; }

    // Nothing at this level; item cells let go of pictures and timers.
    virtual void destroy() {}
};
