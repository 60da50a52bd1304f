#pragma once
// The two moving parts of the energy tab.
//
// DravikRole, the scientist: the strip "Energy_Dravik_Skin" of
// "technologySwf" cut into one row of seven frames, played at 6 frames per
// second. "stand" rests on frame 1; "calc" plays frames 2 and 3 four times
// and then raises "complete" (CALC_DONE) and stays on frame 3; "success"
// (frames 4, 5) and "fail" (6, 7) play three times and go back to "stand".
// Starting a sequence stops the one that runs.
//
// EnergyBar: the bar "EnergyBar", whose fill shows as far as its child
// "mask_mc" is moved left of its place: 0 empty, -148 full. Charging moves
// it to a fresh random offset of -120 to -100 every 0.05 s (one 0.05 s
// tween after the other, from the runtime's random source) until it fills
// (to -148 in 0.6 s), empties (to 0 in 0.6 s) or is reset (0 at once).
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

class BitmapAnimation;

class DravikRole : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "technologySwf";
    static constexpr const char* STRIP_CLASS = "Energy_Dravik_Skin";
    static constexpr int FRAMES = 7, FPS = 6;
    static constexpr const char* CALC_DONE = "complete";
    enum State { STAND = 0, CALC = 1, FAIL = 2, SUCCESS = 3 };

    DravikRole();
    ~DravikRole() override;

    void stand();
    void calc();
    void success();
    void fail();
    int state() const;
    int currentFrame() const;
    const std::shared_ptr<BitmapAnimation>& animation() const { return animation_; }

private:
    void start(const std::string& sequence);
    std::shared_ptr<BitmapAnimation> animation_;
};

class EnergyBar : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "technologySwf";
    static constexpr const char* SKIN_CLASS = "EnergyBar";
    static constexpr double FULL = -148, CHARGE_LOW = -120, CHARGE_HIGH = -100, CHARGE_STEP_S = 0.05, END_S = 0.6;

    EnergyBar();
    ~EnergyBar() override;

    void charge();
    void fill();
    void empty();
    void reset();
    bool charging() const { return charging_; }
    // The fill's offset from its place (0 empty, FULL full).
    double offset() const;

private:
    void chargeStep();
    void moveTo(double offset, double seconds);
    std::shared_ptr<rt::DisplayObject> skin_, mask_;
    double home_ = 0;
    bool charging_ = false;
};
