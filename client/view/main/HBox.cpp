/*
 * Keeps the visible children in one row by working out every position afresh on each change. Added
 * and removed events maintain a set of listeners per child, and those listeners, the setters and
 * both events lead to layoutWithout, which measures the row, picks the starting x and places the
 * children in child order. The area sizes are plain fields, so writing them takes effect only at
 * the next layout.
 */
#include "view/main/HBox.h"

#include <algorithm>
#include <vector>

#include "view/main/ActivityItem.h"

namespace {

// The cast matters: through the base type an ActivityItem would be measured with its dot and bar.
double rowWidth(const rt::DisplayObject& child) {
    if (const auto* item = dynamic_cast<const ActivityItem*>(&child)) return item->width();
    return child.width();
}

double rowHeight(const rt::DisplayObject& child) {
    if (const auto* item = dynamic_cast<const ActivityItem*>(&child)) return item->height();
    return child.height();
}

}  // namespace

HBox::HBox() {
    addEventListener(rt::Event::ADDED, [this](rt::Event& e) { childAdded(e); });
    addEventListener(rt::Event::REMOVED, [this](rt::Event& e) { childRemoved(e); });
}

HBox::~HBox() = default;

void HBox::setGap(double gap) {
    gap_ = gap;
    layout();
}

void HBox::setHorizontalAlign(const std::string& align) {
    horizontalAlign_ = align;
    layout();
}

void HBox::setVerticalAlign(const std::string& align) {
    verticalAlign_ = align;
    layout();
}

void HBox::childAdded(rt::Event& e) {
    auto* child = dynamic_cast<rt::DisplayObject*>(e.target());
    // Only direct children count; an event whose target sits deeper is passed over.
    if (!child || child->parent() != this) return;
    auto& scope = childListeners_[child];
    // Clearing first keeps a child that is added again from being listened to twice.
    scope.clear();
    scope.listen(*child, ActivityItem::SHOW, [this](rt::Event&) { layout(); });
    scope.listen(*child, ActivityItem::HIDE, [this](rt::Event&) { layout(); });
    layout();
}

void HBox::childRemoved(rt::Event& e) {
    auto* child = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!child || child->parent() != this) return;
    // The key is a raw pointer, so the entry must go before the child can be destroyed and its
    // address used again.
    childListeners_.erase(child);
    // The child is still in the list while "removed" is dispatched.
    layoutWithout(child);
}

int HBox::getVisibleNumChildren() const {
    return int(std::count_if(children().begin(), children().end(), [](const auto& c) { return c->visible(); }));
}

void HBox::layout() { layoutWithout(nullptr); }

void HBox::layoutWithout(const rt::DisplayObject* leaving) {
    std::vector<rt::DisplayObject*> row;
    for (const auto& c : children())
        if (c.get() != leaving && c->visible()) row.push_back(c.get());
    double total = 0;
    for (auto* c : row) total += rowWidth(*c);
    // Gaps stand only between children; the check also keeps the unsigned size() - 1 from wrapping
    // on an empty row. Widths 50, 70 and 30 with gap 6 total 162, so in an area of 200 "right"
    // starts at 38 and "center" at 19.
    if (!row.empty()) total += gap_ * double(row.size() - 1);
    double x = horizontalAlign_ == "right"    ? areaWidth - total
               : horizontalAlign_ == "center" ? (areaWidth - total) / 2
                                              : 0;
    for (auto* c : row) {
        const double h = rowHeight(*c);
        // Each child is aligned by its own height: one 40 high in an area of 200 gets y 80 for
        // "middle". An unknown word counts as top.
        const double y = verticalAlign_ == "bottom"   ? areaHeight - h
                         : verticalAlign_ == "middle" ? (areaHeight - h) / 2
                                                      : 0;
        c->setPosition(x, y);
        x += rowWidth(*c) + gap_;
    }
    // Runs for an empty row too. The callback must not call layout or a setter unconditionally, as
    // that would come back here without end.
    if (layoutCallBackFunction) layoutCallBackFunction();
}
