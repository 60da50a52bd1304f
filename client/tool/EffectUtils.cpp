#include "tool/EffectUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Filters.h"
#include "rt/tween/Tween.h"
#include "rt/tween/TweenProps.h"

namespace {

using Filters = std::vector<std::shared_ptr<rt::BitmapFilter>>;

std::shared_ptr<rt::GlowFilter> glowOf(uint32_t color, double alpha, double blur, double strength) {
    return std::make_shared<rt::GlowFilter>(color, alpha, blur, blur, strength, 1, false, false);
}

// Sets a glow's size; negative values act as 0.
void setGlow(rt::GlowFilter& g, double blur, double strength) {
    g.blurX = g.blurY = std::max(0.0, blur);
    g.strength = std::max(0.0, strength);
}

// A value that swings between 0 and a bound by a fixed step, turning once
// it has passed either end. Kept to a micro-unit grid so that the way down
// lands on 0 exactly.
struct Swing {
    double v = 0, step, bound;
    double next() {
        v = std::round((v + step) * 1e6) / 1e6;
        if (v > bound || v < 0) step = -step;
        return v;
    }
};

struct Family {
    double tickMs;
    Swing swing;
    Filters filters;  // reused on every tick
    std::vector<std::pair<const rt::DisplayObject*, std::weak_ptr<rt::DisplayObject>>> views;
    std::unique_ptr<rt::Timer> timer;
    void (*update)(Family&) = nullptr;

    bool has(const rt::DisplayObject* v) const {
        return std::any_of(views.begin(), views.end(), [v](auto& e) { return e.first == v; });
    }
};

void updateFamily1(Family& f) {
    const double s = std::abs(std::sin(f.timer->currentCount() / 7.0));
    auto& glow = static_cast<rt::GlowFilter&>(*f.filters[0]);
    setGlow(glow, 2 * s, 1);
    auto& matrix = static_cast<rt::ColorMatrixFilter&>(*f.filters[1]).matrix;
    matrix[0] = matrix[6] = matrix[12] = 1 + 0.7 * s;
}

Family makeFamily(int which) {
    Family f;
    switch (which) {
    case 1:
        f.tickMs = 40;
        f.filters = {glowOf(0xFFFFFF, 1, 0, 1), std::make_shared<rt::ColorMatrixFilter>()};
        f.update = updateFamily1;
        break;
    case 2:
        f.tickMs = 10;
        f.swing = {0, 0.8, 10};
        f.filters = {glowOf(0xFFDE00, 1, 0, 0)};
        f.update = [](Family& fam) {
            const double v = fam.swing.next();
            setGlow(static_cast<rt::GlowFilter&>(*fam.filters.back()), v, 2 * v / 10);
        };
        break;
    case 3:
        f.tickMs = 30;
        f.swing = {0, 2, 30};
        f.filters = {glowOf(0x00FFFF, 1, 5, 30), glowOf(0x00FFFF, 1, 0, 0)};
        f.update = [](Family& fam) {
            const double v = fam.swing.next();
            setGlow(static_cast<rt::GlowFilter&>(*fam.filters.back()), v, 1.5 * v / 30);
        };
        break;
    default:
        f.tickMs = 30;
        f.swing = {0, 1, 15};
        f.filters = {glowOf(0xFF0000, 1, 2, 20), glowOf(0xFF0000, 1, 0, 0)};
        f.update = [](Family& fam) {
            const double v = fam.swing.next();
            setGlow(static_cast<rt::GlowFilter&>(*fam.filters.back()), v, 3 * v / 15);
        };
        break;
    }
    return f;
}

std::array<std::unique_ptr<Family>, 4>& families() {
    static std::array<std::unique_ptr<Family>, 4> all;
    return all;
}

void tick(Family& f) {
    f.update(f);
    for (auto& entry : std::vector(f.views)) {
        if (auto view = entry.second.lock()) view->setFilters(f.filters);
        else std::erase_if(f.views, [&](auto& e) { return e.first == entry.first; });
    }
}

void start(int which, const EffectUtils::View& view) {
    if (!view) return;
    auto& slot = families()[size_t(which - 1)];
    if (!slot) {
        slot = std::make_unique<Family>(makeFamily(which));
        Family* f = slot.get();
        f->timer = std::make_unique<rt::Timer>(f->tickMs);
        f->timer->addEventListener(rt::TimerEvent::TIMER, [f](rt::Event&) { tick(*f); });
    }
    Family& f = *slot;
    if (f.has(view.get())) return;
    f.views.emplace_back(view.get(), view);
    if (!f.timer->running()) f.timer->start();
}

void stop(int which, const EffectUtils::View& view) {
    auto& slot = families()[size_t(which - 1)];
    if (!view || !slot) return;
    Family& f = *slot;
    if (f.has(view.get())) {
        view->setFilters({});
        std::erase_if(f.views, [&](auto& e) { return e.first == view.get(); });
    }
    if (f.views.empty()) f.timer->reset();
}

void stopAll(int which) {
    auto& slot = families()[size_t(which - 1)];
    if (!slot) return;
    for (auto& entry : slot->views)
        if (auto view = entry.second.lock()) view->setFilters({});
    slot->views.clear();
    slot->timer->stop();
}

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
    for (auto& f : families()) f.reset();
}

void EffectUtils::startRepeatFlicker1(const View& view, int repeat) {
    if (!view) return;
    struct Pulse {
        std::weak_ptr<rt::DisplayObject> view;
        int repeat;
        int count = 0;
        double v = 0, step = 2;
        std::shared_ptr<rt::GlowFilter> rim = glowOf(0xFF0000, 0.5, 2, 20);
        std::shared_ptr<rt::GlowFilter> glow = glowOf(0xFF0000, 1, 0, 0);
        rt::TimeoutId id = 0;
    };
    auto pulse = std::make_shared<Pulse>();
    pulse->view = view;
    pulse->repeat = repeat;
    pulse->id = rt::setInterval(
        [pulse] {
            auto target = pulse->view.lock();
            if (!target) {
                rt::clearInterval(pulse->id);
                return;
            }
            pulse->v += pulse->step;
            if (pulse->v > 30) pulse->step = -2;
            else if (pulse->v < 0) {
                pulse->step = 2;
                ++pulse->count;
            }
            setGlow(*pulse->glow, pulse->v, 3 * pulse->v / 30);
            target->setFilters({pulse->rim, pulse->glow});
            if (pulse->count >= pulse->repeat) {
                target->setFilters({});
                rt::clearInterval(pulse->id);
            }
        },
        30);
}

void EffectUtils::glow(const View& target, double interval, const GlowOptions& o) {
    if (!target) return;
    removeGlow(target);
    if (interval <= 0) {
        target->setFilters({std::make_shared<rt::GlowFilter>(o.color, o.alpha, o.blurX, o.blurY, o.strength)});
        return;
    }
    auto placeholder = std::make_shared<rt::GlowFilter>(0x000000, 0.0, 0.0, 0.0, 2.0);
    target->setFilters({placeholder});
    std::weak_ptr<rt::DisplayObject> weak = target;
    rt::Tween::to(
        target, interval,
        rt::glowProperties(*target, placeholder, rt::GlowFilter(o.color, o.alpha, o.blurX, o.blurY, o.strength)),
        {.repeat = o.repeat, .yoyo = true, .onComplete = [weak, done = o.callFun] {
             if (auto t = weak.lock()) removeGlow(t);
             if (done) done();
         }});
}

void EffectUtils::removeGlow(const View& target) {
    if (!target) return;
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
    Filters list = target->filters();
    list.push_back(std::make_shared<rt::GlowFilter>(o.color, o.alpha, o.blurX, o.blurY, o.strength));
    target->setFilters(std::move(list));
}

void EffectUtils::removeStroke(const View& target) {
    if (!target) return;
    Filters list = target->filters();
    std::erase_if(list, [](const auto& f) { return dynamic_cast<const rt::GlowFilter*>(f.get()) != nullptr; });
    target->setFilters(std::move(list));
}

// The four flicker families and their timers.
GAME_CLASS_RESET(EffectUtils, Game) { EffectUtils::reset(); }
