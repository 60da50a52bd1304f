#pragma once
// A container that lines up what is added to it: in a row ("H"), a column
// ("V") or a grid that wraps at `Width` ("G"). Each child goes after the
// last one, `Interval` apart (between rows of a grid, `IntervalY`); taking
// one out closes the gap. The column width of a grid is the width of the
// first child added to the empty container, cut to a whole number.
//
// With isFixedSize the container reports Width x Height as its size instead
// of the extent of its children; rows still line up by their extent.
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"

class ListView : public rt::Sprite {
public:
    static constexpr const char* H = "H";
    static constexpr const char* V = "V";
    static constexpr const char* G = "G";

    explicit ListView(double width = 100, double height = 20, double interval = 0, std::string direction = H);
    ~ListView() override;

    // Places the child after the last one and adds it.
    Ptr addChild(Ptr child);
    // Closes the gap and removes the child; null when it is not one of the
    // lined-up children.
    Ptr removeChild(const Ptr& child);
    // The index-th child in order of adding; null outside.
    Ptr removeChildAt(int index);
    // The lined-up children in order of adding.
    const std::vector<Ptr>& items() const { return items_; }

    double Width = 100;
    double Height = 20;
    std::string Direction = H;
    double Interval = 0;
    double IntervalY = 0;
    bool isFixedSize = false;

    rt::Rect localBounds() const override;

private:
    rt::Rect extent() const { return DisplayObjectContainer::localBounds(); }

    std::vector<Ptr> items_;
    double columnWidth_ = 0;
};
