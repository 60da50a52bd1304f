#pragma once
// The tap hint: after a tap beside the control the player should tap, nine
// outlines close in on it from the edges of the area. One hint at a time
// for the whole client (`instance()`); a request while one runs is ignored.
//
// Outline 0 is the control's box (its bounds in its own space, the
// activity button's icon at offset 0, converted to stage coordinates and
// times IosTool::pointScale); outline k (1 to 8) grows evenly from it to
// the whole area (outline 8), each edge cut to whole numbers and to the
// area. Every outline is a 2-pixel line of #FEECA3, hidden at first, added
// to the parent in the order 0 to 8. A 19 ms timer of 9 ticks shows them
// from the outermost to the control's own; a 20 ms timer of 9 ticks starts
// them fading in the same order, 0.1 of opacity a frame; an outline whose
// opacity falls below 0 is finished, and when all nine are the hint takes
// its outlines and timers away.
//
// The frames are those of the hint's own outlines, so a control that goes
// away while its hint runs leaves nothing behind all the same.
#include <array>
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Shape;
}  // namespace rt

class GuideTipEffectUtil {
public:
    static constexpr size_t OUTLINES = 9;
    static constexpr uint32_t COLOR = 0xFEECA3;
    static constexpr double LINE_WIDTH = 2;
    static constexpr double SHOW_MS = 19;
    static constexpr double FADE_MS = 20;
    static constexpr double FADE_STEP = 0.1;
    static constexpr double AREA_WIDTH = 1250;
    static constexpr double AREA_HEIGHT = 650;

    static GuideTipEffectUtil& instance();
    GuideTipEffectUtil(const GuideTipEffectUtil&) = delete;
    GuideTipEffectUtil& operator=(const GuideTipEffectUtil&) = delete;

    // Plays the hint around target inside parent; ignored while one runs.
    void register_(const std::shared_ptr<rt::DisplayObject>& target, rt::DisplayObjectContainer& parent,
                   double areaWidth = AREA_WIDTH, double areaHeight = AREA_HEIGHT);
    bool isRunning() const { return isRunning_; }

    // The nine rectangles for a control box at p (w x h) in the area.
    static std::array<rt::Rect, OUTLINES> rectangles(rt::Point p, double w, double h, double areaWidth,
                                                     double areaHeight);
    // The outlines of the running hint, 0 to 8.
    const std::vector<std::shared_ptr<rt::Shape>>& shapes() const { return shapes_; }
    // Ends a running hint at once (nothing is left behind).
    void reset();

private:
    GuideTipEffectUtil();
    void frame();
    void end();

    bool isRunning_ = false;
    std::vector<std::shared_ptr<rt::Shape>> shapes_;
    struct Fading {
        std::shared_ptr<rt::Shape> shape;
        double alpha = 1;
    };
    std::vector<Fading> fading_;
    size_t finished_ = 0;
    rt::Timer showTimer_{SHOW_MS, int(OUTLINES)};
    rt::Timer fadeTimer_{FADE_MS, int(OUTLINES)};
    rt::ListenerScope timers_;
    rt::ListenerScope frames_;
};
