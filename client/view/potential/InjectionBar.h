#pragma once
// The swinging injection bar of the gene tab, over the skin "injection_mc":
// its child "mask_mc" is scaled horizontally to the fill, "light_mc" lights
// while the bar is nearly full.
//
// `start` sets the fill to 0.01 and swings it by 0.04 a tick on a 30 ms
// frame-driven timer (several ticks in one frame when frames run late):
// above 1 it turns down, below 0.01 up again, so the fill stands on 0.01
// plus a multiple of 0.04, from -0.03 to 1.01. The direction carries over
// from one run to the next. Each tick lights "light_mc" from 0.92, sets the
// zone (4 below 0.48, 3 below 0.74, 2 below 0.92, 1 from 0.92) and sends
// "positionChage". `stop` keeps the fill; `lunch` stops, takes the fill as
// the value (1 above 0.94, 0 below 0) and sends "change".
#include <memory>

#include "rt/display/Sprite.h"
#include "tool/BasicTimer.h"

class InjectionBar : public rt::EventDispatcher {
public:
    static constexpr const char* POSITION_CHANGE = "positionChage";
    static constexpr const char* CHANGE = "change";
    static constexpr int32_t TICK_MS = 30;
    static constexpr double SPEED = 0.04, START = 0.01, LIGHT_FROM = 0.92, FULL_ABOVE = 0.94;

    explicit InjectionBar(std::shared_ptr<rt::DisplayObject> skin);
    ~InjectionBar() override;

    void start();
    void stop();
    void lunch();
    bool running() const { return timer_.isRunnging(); }

    double fill() const;
    // The zone of the fill, 1 (best) to 4.
    int position() const { return position_; }
    // The fill taken at the last launch.
    double value() const { return value_; }
    // 1 going up, -1 going down.
    int direction() const { return direction_; }

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& bar() const { return mask_; }
    const std::shared_ptr<rt::DisplayObject>& light() const { return light_; }

    // The zone of a fill.
    static int zoneOf(double fill);

private:
    void tick();
    void show();

    std::shared_ptr<rt::DisplayObject> skin_, mask_, light_;
    BasicTimer timer_{TICK_MS};
    // The fill is START + SPEED * steps_: whole steps keep it on its grid.
    int steps_ = 0;
    int direction_ = 1;
    int position_ = 4;
    double value_ = 0;
};
