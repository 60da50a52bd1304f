/*
 * Computes a child's position once, when it is added, from the children already there, and shifts
 * the later ones when it leaves. items_ holds the order and must match the display list, so both
 * are changed together. A child that resizes itself afterwards moves no neighbour.
 */
#include "view/layout/ListView.h"

#include <algorithm>
#include <cmath>

ListView::ListView(double width, double height, double interval, std::string direction)
    : Width(width), Height(height), Direction(std::move(direction)), Interval(interval) {}

ListView::~ListView() = default;

rt::Rect ListView::localBounds() const {
    if (isFixedSize) return {0, 0, Width, Height};
    return extent();
}

ListView::Ptr ListView::addChild(Ptr child) {
    if (!child) return nullptr;
    // Adding a child again moves it to the end. This comes before the emptiness test, as it may
    // take out the only child.
    if (child->parent() == this) removeChild(child);
    const bool first = items_.empty();
    const double gap = first ? 0 : Interval;
    if (first) columnWidth_ = std::floor(child->width());
    if (Direction == G) {
        if (first) {
            child->setPosition(0, 0);
        } else {
            const auto& last = items_.back();
            // Wraps when one more column would pass Width. With Width 100, columns of 30 and
            // Interval 5, x runs 0, 35, 70; the next would end at 135 and starts a new row.
            if (last->x() + Interval + 2 * columnWidth_ > Width) child->setPosition(0, extent().height + IntervalY);
            else child->setPosition(last->x() + Interval + columnWidth_, last->y());
        }
    } else if (Direction == V) {
        child->setPosition(0, (first ? 0 : extent().height) + gap);
    } else {
        // The children's extent, also with a fixed size (which would put
        // every child at Width).
        child->setPosition((first ? 0 : extent().width) + gap, 0);
    }
    items_.push_back(child);
    return DisplayObjectContainer::addChild(std::move(child));
}

ListView::Ptr ListView::removeChild(const Ptr& child) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (!child || it == items_.end()) return nullptr;
    const size_t at = size_t(it - items_.begin());
    if (Direction == G) {
        // Each later child takes its predecessor's place. Going from the back, the place read has
        // not been overwritten yet.
        for (size_t k = items_.size() - 1; k > at; --k) items_[k]->setPosition(items_[k - 1]->x(), items_[k - 1]->y());
    } else if (Direction == V) {
        const double by = child->height() + Interval;
        for (size_t k = at + 1; k < items_.size(); ++k) items_[k]->setY(items_[k]->y() - by);
    } else {
        const double by = child->width() + Interval;
        for (size_t k = at + 1; k < items_.size(); ++k) items_[k]->setX(items_[k]->x() - by);
    }
    items_.erase(items_.begin() + std::ptrdiff_t(at));
    if (items_.empty()) columnWidth_ = 0;
    return DisplayObjectContainer::removeChild(child);
}

ListView::Ptr ListView::removeChildAt(int index) {
    if (index < 0 || index >= int(items_.size())) return nullptr;
    // A copy, since removeChild erases the entry that a reference would point into.
    Ptr child = items_[size_t(index)];
    return removeChild(child);
}
