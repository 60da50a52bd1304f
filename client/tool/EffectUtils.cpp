/*
 * Drives glow, tint and outline effects on display objects in two ways. The flickers run as
 * motions on MotionRunner lanes: a Family changes its shared filters on each beat, and a Flicker
 * per view puts those filters on the view, while a RepeatPulse carries its own filters and count.
 * The glow and lighten effects run as tweens that tidy up through their completion callbacks. Most
 * of these effects write the same filter list of the object, so the last writer decides what is
 * seen.
 */
#include "tool/EffectUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Filters.h"
#include "rt/tween/Tween.h"
#include "rt/tween/TweenProps.h"
#include "tool/MotionRunner.h"

namespace {

using Filters = std::vector<std::shared_ptr<rt::BitmapFilter>>;

std::shared_ptr<rt::GlowFilter> glowOf(uint32_t color, double alpha, double blur, double strength) {
    return std::make_shared<rt::GlowFilter>(color, alpha, blur, blur, strength, 1, false, false);
}

// Sets a glow's size; negative values act as 0.
void setGlow(rt::GlowFilter& g, double blur, double strength) {
    // The swings dip one step below 0 before they turn, so the clamp keeps a negative blur or
    // strength from reaching the filter.
    g.blurX = g.blurY = std::max(0.0, blur);
    g.strength = std::max(0.0, strength);
}

// A value that swings between 0 and a bound by a fixed step, turning once
// it has passed either end. Kept to a micro-unit grid so that the way down
// lands on 0 exactly.
struct Swing {
    // With step 0.8 and bound 10 the value climbs to 10.4 in 13 calls, turns, comes down through 0
    // to -0.8 and turns again. Without the rounding, a tiny negative remainder in place of 0 would
    // turn it one beat early.
    double v = 0, step, bound;
    double next() {
        v = std::round((v + step) * 1e6) / 1e6;
        if (v > bound || v < 0) step = -step;
        return v;
    }
};

// A flicker family: one clock for its views, and the filters they all show,
// changed in place on every beat.
class Family final : public MotionLane {
public:
    explicit Family(int which) : MotionLane(MotionClock::Shared, which == 1 ? 40 : which == 2 ? 10 : 30) {
        switch (which) {
        case 1:
            filters = {glowOf(0xFFFFFF, 1, 0, 1), std::make_shared<rt::ColorMatrixFilter>()};
            update_ = [](Family& f) {
                // The pulse is dimmest about every 22 beats (7 times pi), roughly 0.9 s at 40 ms.
                // At beat 11 s is almost 1, giving a blur of 2 and colours times 1.7.
                const double s = std::abs(std::sin(double(f.beats) / 7.0));
                auto& glow = static_cast<rt::GlowFilter&>(*f.filters[0]);
                setGlow(glow, 2 * s, 1);
                auto& matrix = static_cast<rt::ColorMatrixFilter&>(*f.filters[1]).matrix;
                // Entries 0, 6 and 12 are the red, green and blue scales on the diagonal of the
                // matrix, which has five entries to a row; alpha is left alone.
                matrix[0] = matrix[6] = matrix[12] = 1 + 0.7 * s;
            };
            break;
        case 2:
            swing_ = {0, 0.8, 10};
            filters = {glowOf(0xFFDE00, 1, 0, 0)};
            update_ = [](Family& f) { f.swingGlow(2, 10); };
            break;
        case 3:
            swing_ = {0, 2, 30};
            filters = {glowOf(0x00FFFF, 1, 5, 30), glowOf(0x00FFFF, 1, 0, 0)};
            update_ = [](Family& f) { f.swingGlow(1.5, 30); };
            break;
        default:
            swing_ = {0, 1, 15};
            filters = {glowOf(0xFF0000, 1, 2, 20), glowOf(0xFF0000, 1, 0, 0)};
            update_ = [](Family& f) { f.swingGlow(3, 15); };
            break;
        }
    }
    void beat() override {
        // Counted before the update, so the first beat after a restart shows n = 1.
        ++beats;
        update_(*this);
    }

    Filters filters;
    int64_t beats = 0;  // since the family last emptied view by view

private:
    // The last glow swings; its strength follows its blur (k v / d).
    void swingGlow(double k, double d) {
        // Only the last filter moves, so a steady rim has to stand before it in the list. In
        // family 2 the peak of 10.4 gives a strength of 2 * 10.4 / 10 = 2.08.
        const double v = swing_.next();
        setGlow(static_cast<rt::GlowFilter&>(*filters.back()), v, k * v / d);
    }

    Swing swing_{0, 0, 0};
    void (*update_)(Family&) = nullptr;
};

// A view of a family shows the family's filters on every beat.
class Flicker final : public Motion {
public:
    // The list is copied but its pointers are shared, so one change by the family shows on all its
    // views.
    explicit Flicker(Filters filters) : filters_(std::move(filters)) {}
    bool step(rt::DisplayObject& view) override {
        view.setFilters(filters_);
        return true;
    }

private:
    Filters filters_;  // the family's own filter objects
};

const char* const FAMILIES[] = {"flicker1", "flicker2", "flicker3", "flicker4"};

// Families are numbered from 1, the name table from 0.
std::shared_ptr<Family> family(int which) { return MotionRunner::lane<Family>(FAMILIES[size_t(which - 1)], which); }

void start(int which, const EffectUtils::View& view) {
    if (!view) return;
    auto f = family(which);
    if (MotionRunner::has(*f, view.get())) return;
    MotionRunner::start(*f, view, std::make_shared<Flicker>(f->filters));
}

void stop(int which, const EffectUtils::View& view) {
    if (!view) return;
    auto f = family(which);
    // Filters are cleared only if the view was in this family, so stopping a view that never
    // joined leaves its other filters alone.
    if (MotionRunner::stop(*f, view.get())) view->setFilters({});
    if (f->empty()) f->beats = 0;
}

void stopAll(int which) {
    // The beat count is not touched here, unlike in stop, so family 1 goes on from its old phase.
    for (const auto& left : MotionRunner::stopAll(*family(which))) left.target->setFilters({});
}

// `repeat` red pulses on a 30 ms step.
class RepeatPulse final : public Motion {
public:
    explicit RepeatPulse(int repeat) : repeat_(repeat) {}
    bool step(rt::DisplayObject& view) override {
        // The first pulse takes 33 steps: 16 up to 32, then 17 down to -2, where it is counted.
        // Each later one starts from -2 and takes 34.
        v_ += step_;
        if (v_ > 30) step_ = -2;
        else if (v_ < 0) {
            step_ = 2;
            ++count_;
        }
        setGlow(*glow_, v_, 3 * v_ / 30);
        view.setFilters({rim_, glow_});
        if (count_ < repeat_) return true;
        view.setFilters({});
        return false;
    }

private:
    int repeat_;
    int count_ = 0;
    double v_ = 0, step_ = 2;
    std::shared_ptr<rt::GlowFilter> rim_ = glowOf(0xFF0000, 0.5, 2, 20);
    std::shared_ptr<rt::GlowFilter> glow_ = glowOf(0xFF0000, 1, 0, 0);
};

constexpr const char* REPEAT_PULSES = "flicker.repeat";

}  // namespace

void EffectUtils::startFlicker(const View& view) { start(1, view); }
void EffectUtils::startFlicker2(const View& view) { start(2, view); }
void EffectUtils::startFlicker3(const View& view) { start(3, view); }
void EffectUtils::startFlicker4(const View& view) { start(4, view); }
void EffectUtils::stopFlicker(const View& view) { stop(1, view); }
void EffectUtils::stopFlicker2(const View& view) { stop(2, view); }
void EffectUtils::stopFlicker3(const View& view) { stop(3, view); }
void EffectUtils::stopFlicker4(const View& view) { stop(4, view); }
void EffectUtils::stopAllFlicker() { stopAll(1); }
void EffectUtils::stopAllFlicker2() { stopAll(2); }
void EffectUtils::stopAllFlicker3() { stopAll(3); }
void EffectUtils::stopAllFlicker4() { stopAll(4); }

void EffectUtils::reset() {
    for (const char* name : FAMILIES) MotionRunner::drop(name);
    MotionRunner::drop(REPEAT_PULSES);
}

// Each call makes its own RepeatPulse, so views pulse in their own phase instead of sharing one as
// in the families.
void EffectUtils::startRepeatFlicker1(const View& view, int repeat) {
    if (!view) return;
    MotionRunner::start(*MotionRunner::lane(REPEAT_PULSES, MotionClock::Own, 30), view,
                        std::make_shared<RepeatPulse>(repeat));
}

void EffectUtils::glow(const View& target, double interval, const GlowOptions& o) {
    if (!target) return;
    // Clears the earlier glow and its tween first, so that two tweens do not run on one target.
    removeGlow(target);
    // A steady glow has no last pass: repeat is ignored and callFun is not called.
    if (interval <= 0) {
        target->setFilters({std::make_shared<rt::GlowFilter>(o.color, o.alpha, o.blurX, o.blurY, o.strength)});
        return;
    }
    // The tween works on this invisible glow, so it has to be in the target's list before the
    // tween starts.
    auto placeholder = std::make_shared<rt::GlowFilter>(0x000000, 0.0, 0.0, 0.0, 2.0);
    target->setFilters({placeholder});
    std::weak_ptr<rt::DisplayObject> weak = target;
    rt::Tween::to(
        target, interval,
        rt::glowProperties(*target, placeholder, rt::GlowFilter(o.color, o.alpha, o.blurX, o.blurY, o.strength)),
        {.repeat = o.repeat, .yoyo = true, .onComplete = [weak, done = o.callFun] {
             // The old glow goes before the callback runs; in the other order a new glow started
             // by the callback would be removed at once. The callback runs even if the target is
             // gone.
             if (auto t = weak.lock()) removeGlow(t);
             if (done) done();
         }});
}

void EffectUtils::removeGlow(const View& target) {
    if (!target) return;
    // This also ends tweens that have nothing to do with a glow, such as a pulse begun by lighten.
    rt::Tween::killTweensOf(target);
    removeStroke(target);
}

void EffectUtils::lighten(const View& target, double duration, int repeat) {
    if (!target) return;
    std::weak_ptr<rt::DisplayObject> weak = target;
    rt::Tween::to(target, duration, rt::tintProperties(*target, 0xFFFFFF, 0.2),
                  {.repeat = repeat, .yoyo = true, .onComplete = [weak] {
                       if (auto t = weak.lock()) removeLighten(t);
                   }});
}

void EffectUtils::removeLighten(const View& target) {
    if (!target) return;
    rt::Tween::to(target, 0.1, rt::tintProperties(*target, 0xFFFFFF, 0));
}

void EffectUtils::stroke(const View& target, const StrokeOptions& o) {
    if (!target) return;
    // Existing filters are kept, so calling this twice puts two outlines on the target.
    Filters list = target->filters();
    list.push_back(std::make_shared<rt::GlowFilter>(o.color, o.alpha, o.blurX, o.blurY, o.strength));
    target->setFilters(std::move(list));
}

void EffectUtils::removeStroke(const View& target) {
    if (!target) return;
    Filters list = target->filters();
    // Filters are picked by type, not by who added them: glows set by glow or a flicker go too,
    // while a colour matrix stays. A view still in a flicker family gets its filters back on the
    // next beat.
    std::erase_if(list, [](const auto& f) { return dynamic_cast<const rt::GlowFilter*>(f.get()) != nullptr; });
    target->setFilters(std::move(list));
}
