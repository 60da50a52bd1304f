#pragma once
// The help panel of the framed boards' help buttons: a fixed-width panel
// that shows while the pointer is over its area. A press on the area hides
// it and the release shows it again, so on a touch screen a tap shows the
// panel until the next touch elsewhere. It never takes pointer input.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "view/ToolTip/TipSingleton.h"

namespace rt {
class TextField;
}

class HelpToolTip : public TipSingleton<HelpToolTip> {
public:
    static constexpr double LEFT_DISTANCE = 14;
    static constexpr double TOP_DISTANCE = 42;
    static constexpr double RIGHT_DISTANCE = 14;
    static constexpr double BOTTON_DISTANCE = 12;
    static constexpr double WIDTH = 255;

    // Stores the text with the area (the slot ToolTip uses too) and makes
    // the area show the panel when the pointer comes over it.
    static void register_(rt::DisplayObject& area, const std::string& message);
    static void unregister(rt::DisplayObject& area);
    static void hideTip();
    // Whether the area reacts to the pointer.
    static bool registered(const rt::DisplayObject& area);

    // Background height = text height plus the margins; the width stays.
    void redraw();

    std::shared_ptr<rt::TextField> label;
    std::shared_ptr<rt::Sprite> tipSkin;
    rt::DisplayObject* area() const { return area_.lock().get(); }

    HelpToolTip();
    ~HelpToolTip() override;

protected:
    void reset() override { hide(); }

private:
    void over(rt::DisplayObject& area, rt::Event& e);
    void showFor(rt::DisplayObject& area, rt::Event& e);
    void place(rt::Event& e);
    void hide();

    std::weak_ptr<rt::DisplayObject> area_;
    rt::ListenerScope watches_;
};
