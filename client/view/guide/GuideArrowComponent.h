#pragma once
// The guide arrow with its text box: the clip "Arrow" of "mainUISwf" (the
// drawings "up", "down", "left" and "right", the text field "descText" on
// its background "textBg"), held at the component's origin. The tutorial,
// the movie player and the cut-scenes place their own instances; ArrowTool
// attaches pooled ones to controls.
//
// While visible the arrow bobs 1 pixel a 33 ms tick away from what it
// points at and back, over 2 x WAVE = 20 pixels, by moving the skin inside
// the component: along x for "left" (0 .. 20) and "right" (-20 .. 0), along
// y for "up" (0 .. 20) and "down" (-20 .. 0). The step keeps its sign when
// the direction changes, so a turn while it is negative spends one tick at
// 0 turning it back. Exactly one interval runs while the arrow is visible,
// none while it is hidden; a new arrow is visible but bobs only once
// visible has been written true.
//
// The skin's drawings lie around the origin: its centre is the centre of
// the component, so the standard placement puts the pointing drawing
// against the target's edge.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}

class GuideArrowComponent : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "mainUISwf";
    static constexpr const char* SKIN_CLASS = "Arrow";
    static constexpr const char* UP = "up";
    static constexpr const char* DOWN = "down";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr double WAVE = 10;
    static constexpr double TICK_MS = 33;

    // An arrow over a new "Arrow" skin; null (with the registry's line) when
    // the library lacks it.
    static std::shared_ptr<GuideArrowComponent> create();
    // An arrow over that skin clip (its children are looked up by name).
    static std::shared_ptr<GuideArrowComponent> create(std::shared_ptr<rt::DisplayObject> skin);
    ~GuideArrowComponent() override;

    // The text box shows "<b>" + text + "</b>": as wide as textBg, as high as
    // its text + 4, centred vertically on textBg.
    void setDesc(const std::string& text);
    // Moves the skin back to the origin, shows the drawing of that direction
    // alone and remembers it; any other text shows none (and the arrow then
    // stands still).
    void setType(const std::string& direction);
    const std::string& type() const { return direction_; }
    // Shows or hides the arrow, starting or stopping the bob.
    void setVisible(bool v) override;

    // Sets the direction, then stands the arrow beside a target box given in
    // the arrow's parent coordinates (the standard placement).
    void placeBeside(const rt::Rect& target, const std::string& direction);
    // Where the standard placement puts an arrow of that size.
    static rt::Point placement(const rt::Rect& target, const std::string& direction, double arrowWidth,
                               double arrowHeight);

    // ---- state
    bool bobbing() const { return timer_.running(); }
    double step() const { return step_; }
    // The bob offset: the skin's position inside the component.
    rt::Point offset() const;
    // One tick of the bob (the interval calls it).
    void bob();

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    std::shared_ptr<rt::DisplayObject> up, down, left, right;
    std::shared_ptr<rt::TextField> descText;
    std::shared_ptr<rt::DisplayObject> textBg;

private:
    std::shared_ptr<rt::DisplayObject> skin_;
    std::string direction_;
    double step_ = 1;
    rt::Timer timer_{TICK_MS};
    rt::ListenerScope listeners_;
};
