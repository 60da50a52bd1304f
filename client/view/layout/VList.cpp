/*
 * Shows rows of data through reusable cells in a clipped viewport, in one of two modes. With
 * sameHeight_ the scroll position counts rows, and only the cells that fill the viewport exist:
 * child k shows row position + k. Otherwise there is a cell for every row, the position counts
 * pixels, and scrolling shifts the whole group. Wheel and slides only move the scroll bar; its
 * change event then calls refresh. Cells must stand in the group in row order, because taps and
 * selection convert between child index and row index.
 */
#include "view/layout/VList.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/ScrollEvent.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"

VList::VList(std::shared_ptr<rt::DisplayObjectContainer> skin, CellClass cellClass, double gap, bool sameHeight,
             std::optional<double> cellHeight)
    : skin_(std::move(skin)),
      cellClass_(std::move(cellClass)),
      gap_(gap),
      sameHeight_(sameHeight),
      givenCellHeight_(cellHeight) {
    if (!skin_) {
        rt::trace("VList: no skin; the list shows nothing");
        skin_ = rt::make<rt::Sprite>();
    }
    viewportBox_ = std::dynamic_pointer_cast<rt::Sprite>(skin_->getChildByName("boarder"));
    if (!viewportBox_) {
        rt::trace("VList: the skin lacks the viewport \"boarder\"; the list shows nothing");
        viewportBox_ = rt::make<rt::Sprite>();
        viewportBox_->setName("boarder");
        skin_->addChild(viewportBox_);
    }
    // 1. The viewport keeps its drawn size as its clip rectangle.
    viewport_ = {0, 0, viewportBox_->width(), viewportBox_->height()};
    // The size had to be read before this point, as it comes from the drawing and scale removed
    // here. Scale 1 keeps the cells from being stretched.
    viewportBox_->setScale(1);
    viewportBox_->graphics().clear();
    viewportBox_->removeChildren();
    viewportBox_->setScrollRect(viewport_);
    // 2. The scroll bar, when the skin has one.
    if (auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin_->getChildByName("scrollBar")))
        scrollBar_ = std::make_unique<VScrollBar>(bar);
    // 3, 4. The cells' container in the viewport, the viewport at the bottom.
    auto group = rt::make<rt::Sprite>();
    setListGroup(group);
    skin_->setChildIndex(viewportBox_.get(), 0);
    // 5. A press anywhere on the list's area can start a slide.
    const rt::Rect area = skin_->localBounds();
    auto pad = rt::make<rt::Shape>();
    pad->graphics().beginFill(0x000000, 0);
    pad->graphics().drawRect(0, 0, std::max(viewport_.width, area.width), std::max(viewport_.height, area.height));
    pad->graphics().endFill();
    skin_->addChildAt(pad, 0);
    // 6, 7. Slides, the scroll bar and the wheel.
    slider_ = std::make_unique<rt::SlideTracker>(*skin_, [this](double dy) { slide(dy); });
    // Without a bar, position() stays 0 and slide does nothing, so there is nothing to listen for.
    if (scrollBar_) {
        listeners_.listen(*scrollBar_, ScrollEvent::SCROLL_CHANGE, [this](rt::Event&) { refresh(); });
        listeners_.listen(*skin_, rt::MouseEvent::MOUSE_WHEEL, [this](rt::Event& e) {
            if (!scrollBar_) return;
            auto* m = e.as<rt::MouseEvent>();
            if (m && m->delta > 0) scrollBar_->subScroll();
            else scrollBar_->addScroll();
        });
    }
}

VList::~VList() { destroy(); }

void VList::setListGroup(std::shared_ptr<rt::Sprite> group) {
    // The group already in use is left alone, with its cells and listeners.
    if (!group || group == listGroup_) return;
    if (listGroup_ && listGroup_->parent() == viewportBox_.get()) viewportBox_->removeChild(listGroup_);
    listGroup_ = std::move(group);
    // A transparent pixel, so that the group always has bounds.
    listGroup_->graphics().clear();
    listGroup_->graphics().beginFill(0x000000, 0);
    listGroup_->graphics().drawRect(0, 0, 1, 1);
    listGroup_->graphics().endFill();
    viewportBox_->addChild(listGroup_);
    // These listeners hang on the previous group, so they end before the new ones begin;
    // listeners_ keeps those of the skin and the bar.
    groupListeners_.clear();
    groupListeners_.listen(*listGroup_, rt::MouseEvent::CLICK, [this](rt::Event& e) { tap(e); });
    groupListeners_.listen(*listGroup_, IListCell::MEASURE_CHILD, [this](rt::Event&) { restack(); });
}

int VList::position() const { return scrollBar_ ? scrollBar_->currentScroll() : 0; }

void VList::setVisible(bool v) { skin_->setVisible(v); }

std::shared_ptr<rt::Sprite> VList::makeSkin(const std::string& name, double width, double height, double thumbHeight,
                                            double barWidth) {
    auto box = rt::make<rt::Sprite>();
    box->setName(name);
    auto viewport = rt::make<rt::Sprite>();
    viewport->setName("boarder");
    viewport->graphics().beginFill(0x000000, 0);
    viewport->graphics().drawRect(0, 0, width, height);
    viewport->graphics().endFill();
    box->addChild(viewport);
    auto bar = rt::make<rt::Sprite>();
    bar->setName("scrollBar");
    bar->setX(width);
    // The track comes first so that the thumb is drawn over it.
    for (const auto& [part, partHeight] : {std::pair{"track", height}, std::pair{"thumb", thumbHeight}}) {
        auto piece = rt::make<rt::Sprite>();
        piece->setName(part);
        piece->graphics().beginFill(0x5a4a30);
        piece->graphics().drawRect(0, 0, barWidth, partHeight);
        piece->graphics().endFill();
        bar->addChild(piece);
    }
    box->addChild(bar);
    return box;
}

void VList::destroy() {
    // The callbacks capture this list and reach for the bar, so they are cut off before the bar
    // and the cells go.
    listeners_.clear();
    groupListeners_.clear();
    if (slider_) slider_->stop();
    if (scrollBar_) scrollBar_->destroy();
    scrollBar_.reset();
    cellClass_ = nullptr;
    pool_.clear();
    rows_.clear();
}

VList::Cell VList::takeCell() {
    if (!pool_.empty()) {
        Cell cell = std::move(pool_.back());
        pool_.pop_back();
        return cell;
    }
    if (!cellClass_) return nullptr;
    Cell cell = cellClass_();
    // Checked once, when a cell is made, so that the layout code can use the result of asCell
    // without testing it.
    if (!asCell(cell)) {
        rt::trace("VList: the cell class does not make list cells");
        return nullptr;
    }
    return cell;
}

void VList::pool(const Cell& cell) {
    if (IListCell* c = asCell(cell)) c->recycle();
    // recycleFrom loops until the child count has dropped, so the cell has to leave the group
    // here.
    if (cell->parent()) cell->parent()->removeChild(cell);
    pool_.push_back(cell);
}

void VList::recycleFrom(int childIndex) {
    while (listGroup_->numChildren() > childIndex) pool(listGroup_->getChildAt(listGroup_->numChildren() - 1));
}

// The height is settled once and kept. A given positive height wins; otherwise a cell that has no
// row yet is measured and put into the pool, where the first layout picks it up.
double VList::measureCellHeight() {
    if (!cellHeight_) {
        if (givenCellHeight_ && *givenCellHeight_ > 0) {
            cellHeight_ = *givenCellHeight_;
        } else if (Cell probe = takeCell()) {
            cellHeight_ = probe->height();
            pool_.push_back(probe);
        }
    }
    return cellHeight_.value_or(0);
}

void VList::setScrollData() {
    if (!scrollBar_) return;
    const int rows = int(rows_.size());
    if (sameHeight_) {
        const double height = measureCellHeight();
        // Only whole cells count: a viewport of 400 with cells of 96 fits 4, so 20 rows can scroll
        // by 16. An unknown height counts as if all rows fit, which leaves nothing to scroll.
        const int fit = height > 0 ? int(viewport_.height / height) : rows;
        scrollBar_->setScrollStep(1);
        scrollBar_->setMaxScroll(rows - fit);
    } else {
        const double groupHeight = listGroup_->height();
        // The average distance from one row to the next. The last row has no gap after it, so one
        // is added: 6 rows in 590 pixels with a gap of 10 give 100.
        scrollBar_->setScrollStep(rows > 0 ? int((groupHeight + gap_) / rows) : 1);
        scrollBar_->setMaxScroll(int(groupHeight - viewport_.height));
    }
}

// The order matters: with differing heights the scroll range is measured from the built cells, and
// refresh then needs a position within that range. The selected index is kept, so the new row at
// that index shows as selected.
void VList::setDataProvider(std::vector<std::any> rows) {
    rows_ = std::move(rows);
    if (!sameHeight_) buildAllRows();
    setScrollData();
    refresh();
}

void VList::refresh() {
    if (sameHeight_) layoutVisibleRows();
    else listGroup_->setY(-position());
}

void VList::layoutVisibleRows() {
    if (rows_.empty()) {
        recycleFrom(0);
        return;
    }
    const int first = position();
    const int count = int(rows_.size());
    double y = 0;
    int k = 0;
    bool selectedShown = false;
    // Runs until the viewport is covered, so the last cell may be cut off at the bottom: with
    // height 400, cells of 96 and no gap, 5 cells are laid out.
    for (int i = first; i < count && y < viewport_.height; ++i, ++k) {
        // Children already in the group are refilled in place; the pool is asked only when they
        // run out.
        Cell cell = k < listGroup_->numChildren() ? listGroup_->getChildAt(k) : takeCell();
        if (!cell) break;
        IListCell* c = asCell(cell);
        c->setData(rows_[size_t(i)]);
        c->setSelected(i == selectedIndex_);
        if (i == selectedIndex_) {
            selected_ = cell;
            selectedShown = true;
        }
        cell->setY(y);
        if (cell->parent() != listGroup_.get()) listGroup_->addChildAt(cell, k);
        // Read after setData, since the row's content may change the cell's height.
        y += cell->height() + gap_;
    }
    recycleFrom(k);
    // A selected row scrolled out of view has no selected cell until it
    // comes back: the cell that showed it now shows another row.
    if (!selectedShown) selected_ = nullptr;
}

void VList::buildAllRows() {
    // Sends the old cells to the pool first, so that they serve the new rows.
    recycleFrom(0);
    selected_ = nullptr;
    double y = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Cell cell = takeCell();
        if (!cell) break;
        IListCell* c = asCell(cell);
        c->setData(rows_[i]);
        c->setSelected(int(i) == selectedIndex_);
        if (int(i) == selectedIndex_) selected_ = cell;
        cell->setY(y);
        listGroup_->addChild(cell);
        y += cell->height() + gap_;
    }
}

// Only positions change here; the cells keep their rows. With differing heights the total has
// changed too, so the scroll range is measured again before refresh applies the position.
void VList::restack() {
    double y = 0;
    for (const Cell& cell : listGroup_->children()) {
        cell->setY(y);
        y += cell->height() + gap_;
    }
    if (!sameHeight_) setScrollData();
    refresh();
}

void VList::slide(double dy) {
    if (!scrollBar_) return;
    // A positive dy lowers the position by 0.4 of the distance: from 100, a slide of 30 leads to
    // 88. The result is in rows or pixels, depending on the mode.
    const int moved = static_cast<int>(std::trunc(position() - 0.4 * dy));
    scrollBar_->setCurrentScroll(std::clamp(moved, 0, scrollBar_->maxScroll()));
}

void VList::tap(rt::Event& e) {
    auto* hit = dynamic_cast<rt::DisplayObject*>(e.target());
    rt::DisplayObject* found = nullptr;
    // Climbs from the object hit, perhaps a text deep inside a cell, to the nearest list cell.
    for (rt::DisplayObject* o = hit; o && !found; o = o->parent())
        if (dynamic_cast<IListCell*>(o)) found = o;
    if (!found) return;
    const int childIndex = listGroup_->getChildIndex(found);
    // A cell nested inside another one is no child of the group, and a cell without a row has
    // nothing to select; both taps are dropped.
    if (childIndex < 0 || !dynamic_cast<IListCell*>(found)->data().has_value()) return;
    // With equal heights and position 5, a tap on child 2 selects row 7.
    setSelectedIndex(childIndex + (sameHeight_ ? position() : 0));
}

void VList::setSelectedIndex(int index) {
    // Stored even when the row is out of view; layoutVisibleRows marks its cell once it scrolls
    // in. An index outside the rows, such as -1, clears the selection.
    selectedIndex_ = index;
    Cell cell;
    if (index >= 0 && index < int(rows_.size())) {
        const int childIndex = sameHeight_ ? index - position() : index;
        if (childIndex >= 0 && childIndex < listGroup_->numChildren()) cell = listGroup_->getChildAt(childIndex);
    }
    setSelected(cell);
}

void VList::setSelected(std::shared_ptr<rt::DisplayObject> cell) {
    // The same cell again only gets its look renewed, and no SELECT goes out.
    if (selected_ == cell) {
        if (IListCell* c = asCell(cell)) c->setSelected(true);
        return;
    }
    if (IListCell* previous = asCell(selected_)) previous->setSelected(false);
    // Set before the event, so that listeners already see the new selection. SELECT is also sent
    // when the selection changes to no cell.
    selected_ = std::move(cell);
    if (IListCell* c = asCell(selected_)) c->setSelected(true);
    rt::Event select(rt::Event::SELECT);
    dispatchEvent(select);
}
