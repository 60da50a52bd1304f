#pragma once
// The one text tooltip of every screen. An area registered in tap mode
// shows its text at the tap point; the tip goes at the first frame more
// than 2000 ms later or at the next press anywhere. An area registered in
// hold mode shows its text after a press held more than 500 ms; the
// release hides it, and the area's own tap does not run after a hold that
// showed the tip. While the tip shows, the area takes no pointer input.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "view/ToolTip/TipSingleton.h"

namespace rt {
class TextField;
}

class ToolTip : public TipSingleton<ToolTip> {
public:
    static constexpr double LEFT_DISTANCE = 10;
    static constexpr double TOP_DISTANCE = 7;
    static constexpr double RIGHT_DISTANCE = 10;
    static constexpr double BOTTON_DISTANCE = 10;
    static constexpr int64_t downTime = 500;   // hold before showing
    static constexpr int64_t hideTime = 2000;  // display time after a tap

    // Stores the text with the area and makes the area show it on a tap
    // (isClick) or after a hold. Does nothing before init.
    static void register_(rt::DisplayObject& area, const std::string& message, bool isClick = true);
    // Hides the tip if it shows (or waits) for the area; the area stops
    // reacting in both modes. The text stays with the area.
    static void unregister(rt::DisplayObject& area);
    static void hideTip();

    // Background = text size plus the margins.
    void redraw();

    std::shared_ptr<rt::TextField> label;
    std::shared_ptr<rt::Sprite> tipSkin;

    enum class State { Hidden, HoldPending, ShownTap, ShownHold };
    State state() const { return state_; }
    // The area the tip shows (or waits) for, or null.
    rt::DisplayObject* area() const { return area_.lock().get(); }

    ToolTip();
    ~ToolTip() override;

protected:
    void reset() override { hide(); }

private:
    void tapArea(rt::DisplayObject& area, rt::Event& e);
    void pressArea(rt::DisplayObject& area, rt::Event& e);
    void showFor(rt::DisplayObject& area, rt::Point stagePoint);
    void place(rt::Point stagePoint);
    void hide();
    void restoreArea();
    void watchFrames();
    void watchStage(const char* type, void (ToolTip::*handler)());
    void onFrame();
    void onStagePress();
    void onStageRelease();

    State state_ = State::Hidden;
    std::weak_ptr<rt::DisplayObject> area_;
    rt::Point point_;
    int64_t time_ = 0;
    bool savedMouseEnabled_ = true;
    bool savedMouseChildren_ = true;
    bool flagsSaved_ = false;
    rt::ListenerScope watches_;
};
