#pragma once
// A row container: lays its visible children out side by side, `gap`
// apart, whenever a child is added or removed, the gap or an alignment
// changes, or a child dispatches "show" or "hide" (ActivityItem does at
// every write of its visibility). Invisible children take no place. After
// every layout the callback runs.
//
// "left" and "top" (the defaults) put the first child at x 0 and every
// child at y 0. The other alignments place the row inside the alignment
// area (200 x 200): "center" and "right" against its width, "middle" and
// "bottom" against its height. An ActivityItem takes the width of its icon.
#include <functional>
#include <map>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

class HBox : public rt::Sprite {
public:
    HBox();
    ~HBox() override;

    double gap() const { return gap_; }
    void setGap(double gap);
    const std::string& horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(const std::string& align);
    const std::string& verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(const std::string& align);
    double areaWidth = 200;
    double areaHeight = 200;

    // Called after every layout.
    std::function<void()> layoutCallBackFunction;

    int getVisibleNumChildren() const;
    void layout();

private:
    void childAdded(rt::Event& e);
    void childRemoved(rt::Event& e);
    void layoutWithout(const rt::DisplayObject* leaving);

    double gap_ = 6;
    std::string horizontalAlign_ = "left";
    std::string verticalAlign_ = "top";
    std::map<const rt::DisplayObject*, rt::ListenerScope> childListeners_;
};
