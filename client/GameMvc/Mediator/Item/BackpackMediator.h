#pragma once
// The bag panel as the bag packets see it: what they hand to the panel and
// which of its cells they touch. Only these operations are here and they do
// nothing; the bag panel builds on them (until then no mediator of this
// name is registered, so the packets change the bag alone).
#include <cstdint>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "VO/ItemVo.h"

class ItemView;

class BackpackMediator : public BaseUIMediator, public ItemMover {
public:
    static constexpr const char* NAME = "BackpackMediator";

    explicit BackpackMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // The open grids, the page titles, grids per page and the shown page.
    virtual void setGridIndex(int32_t grids) { (void)grids; }
    virtual void setBartitles(const std::vector<std::string>& titles) { (void)titles; }
    virtual void setPageCount(int32_t grids) { (void)grids; }
    virtual void setCurrentPage(int32_t page) { (void)page; }
    // A cell for a record of the shown page; `effect` is the packet's effect
    // kind (-1 none).
    virtual void addItem(const ItemVoPtr& item, int32_t effect) { (void)item, (void)effect; }
    virtual void removeItemAt(int32_t grid) { (void)grid; }
    // The cell of a grid of the shown page, or null.
    virtual ItemView* findItemAt(int32_t grid) { return (void)grid, nullptr; }
    // Effect kind 2 names the page tab of a grid.
    virtual void highlightTab(int32_t tab) { (void)tab; }
    // The cell's own move: equipment onto the current general, another
    // usable item used once (the tutorial's bag step taps through it).
    void moveHander(const std::shared_ptr<rt::DisplayObject>& itemView) override { (void)itemView; }
};
