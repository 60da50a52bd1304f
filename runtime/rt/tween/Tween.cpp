/*
 * Runs tweens: the public calls resolve property names to accessors, build a shared TweenState and
 * hand it to the single Engine. The engine's list owns the running states, while handles hold weak
 * references. On each frame, update steps every state from the runtime clock, writes the mixed
 * values and removes the ended ones. User callbacks may create or kill tweens in the middle of a
 * step, so ending a tween only sets its done flag, and the flag is tested again after callbacks
 * before the step goes on.
 */
#include "rt/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"

namespace rt {

namespace detail {

struct TweenState {
    // start and end are the values at eased fractions 0 and 1. live turns false when another tween
    // takes the property over, and the setter is then no longer called by this one.
    struct Prop {
        TweenProperty p;
        double start = 0, end = 0;
        bool live = true;
    };
    TweenTarget target;
    std::vector<Prop> props;
    double beginMs = 0;  // clock time at which the first pass starts
    double durationMs = 0;
    double repeatDelayMs = 0;
    int repeat = 0;
    bool yoyo = false;
    bool isFrom = false;  // start values fixed at creation
    Easing ease;
    Overwrite overwrite = Overwrite::Auto;
    std::function<void()> onStart, onUpdate, onRepeat, onComplete;
    bool started = false;
    // Set once and never cleared. An ended state can stay in the engine's list until the next
    // compact, so code walking the list must test this.
    bool done = false;
    // The last pass seen by step; onRepeat runs when the computed pass exceeds it.
    int64_t pass = 0;
};

}  // namespace detail

using detail::TweenState;

namespace {

// ------------------------------------------------------------ display props

using Getter = std::function<double()>;
using Setter = std::function<void(double)>;

struct DisplayProp {
    const char* name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// "scale" takes its start value from scaleX but is written through setScale.
const DisplayProp kDisplayProps[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"scale", &DisplayObject::scaleX, &DisplayObject::setScale},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
};

// Fills both accessors and returns true, or leaves them untouched and returns false for an unknown
// name.
bool displayAccessor(DisplayObject* d, const std::string& name, Getter& get, Setter& set) {
    // The state's target check runs before any accessor is used, so the raw
    // pointer is valid whenever these are called.
    for (const auto& p : kDisplayProps) {
        if (name != p.name) continue;
        get = [d, g = p.get] { return (d->*g)(); };
        set = [d, s = p.set](double v) { (d->*s)(v); };
        return true;
    }
    return false;
}

// Takes the properties that can be driven; reports the others.
std::vector<TweenState::Prop> resolve(const TweenTarget& target, std::vector<TweenProperty> props) {
    std::vector<TweenState::Prop> out;
    for (auto& p : props) {
        // If either accessor is missing, both are replaced by the display object's own pair.
        if (!p.get || !p.set) {
            Getter g;
            Setter s;
            if (!target.display() || !displayAccessor(target.display(), p.name, g, s)) {
                trace("Tween: property", p.name, "cannot be tweened on this target; ignored");
                continue;
            }
            p.get = std::move(g);
            p.set = std::move(s);
        }
        if (std::isnan(p.value)) {
            trace("Tween: property", p.name, "has no number as its value; ignored");
            continue;
        }
        // A later entry for the same property replaces an earlier one.
        std::erase_if(out, [&](const TweenState::Prop& q) { return q.p.name == p.name; });
        out.push_back({std::move(p)});
    }
    return out;
}

// Turns an eased fraction into a property value. r may lie outside 0..1 with back and elastic
// curves, and plain numbers follow it past their ends.
double mix(const TweenState::Prop& pr, double r) {
    if (r == 1) return pr.end;  // exact end values, whatever the rounding
    if (r == 0) return pr.start;
    if (!pr.p.isColor) return pr.start + (pr.end - pr.start) * r;
    // Each channel is mixed separately, so bits never carry into a neighbour. Halfway from
    // 0xff0000 to 0x0000ff, red and blue both round from 127.5 to 128, giving 0x800080. The clamp
    // keeps an overshooting curve inside one byte.
    auto a = static_cast<uint32_t>(pr.start), b = static_cast<uint32_t>(pr.end);
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        double c = std::clamp(std::round(ca + (cb - ca) * r), 0.0, 255.0);
        out |= static_cast<uint32_t>(c) << shift;
    }
    return out;
}

// ------------------------------------------------------------ the engine

class Engine {
public:
    static Engine& get() {
        static Engine* engine = new Engine;  // lives for the process
        return *engine;
    }

    void add(const std::shared_ptr<TweenState>& s) {
        tweens_.push_back(s);
        // listening_ keeps this to one listener, however many tweens are added; compact removes it
        // when the list empties.
        if (!listening_) {
            ticker_.addEventListener(Event::ENTER_FRAME, [this](Event&) { update(); });
            listening_ = true;
        }
    }

    void update() {
        double now = Runtime::get().nowMs();
        // Callbacks can add to tweens_ or compact it, which would invalidate a loop over it. The
        // copy also keeps each state alive while it is stepped. Tweens added meanwhile are first
        // updated on the next frame.
        auto snapshot = tweens_;
        for (auto& s : snapshot)
            if (!s->done) step(*s, now);
        compact();
    }

    void kill(TweenState& s) {
        s.done = true;
        compact();
    }

    // Matches by target key and counts only tweens that were still running, including those
    // waiting for their delay.
    int killOf(const void* key) {
        int n = 0;
        for (auto& s : tweens_) {
            if (!s->done && s->target.key() == key) {
                s->done = true;
                ++n;
            }
        }
        compact();
        return n;
    }

    bool tweening(const void* key) const {
        return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& s) { return !s->done && s->target.key() == key; });
    }

    void killAll() {
        for (auto& s : tweens_) s->done = true;
        compact();
    }

    int count() const {
        return int(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s->done; }));
    }

    // Runs the tween at clock time `now`.
    void step(TweenState& s, double now) {
        if (!s.target.alive()) {
            s.done = true;
            return;
        }
        double t = now - s.beginMs;
        // Still in the delay: nothing is read or written yet.
        if (t < 0) return;
        if (!s.started) {
            s.started = true;
            // Start values are read this late so that changes made during the delay count. For
            // from and fromTo they were fixed at creation.
            if (!s.isFrom)
                for (auto& pr : s.props) pr.start = pr.p.get();
            if (s.overwrite == Overwrite::Auto) takeOver(s);
            if (s.onStart) s.onStart();
            // onStart may have killed this tween or released the target, whose accessors must then
            // not be used.
            if (s.done || !s.target.alive()) return;
        }
        // Beyond this point a division by cycle happens only when durationMs is above zero. With
        // 500 ms, a 100 ms repeat delay and t = 1150, the pass is 1 and local is 550 / 500, capped
        // at 1: the value rests at the end of the pass until the next begins.
        double cycle = s.durationMs + s.repeatDelayMs;
        bool finished = s.durationMs <= 0;
        int64_t pass = 0;
        double local = 1;
        if (!finished) {
            pass = static_cast<int64_t>(std::floor(t / cycle));
            if (s.repeat >= 0 && pass > s.repeat) finished = true;
            else local = std::min(1.0, (t - double(pass) * cycle) / s.durationMs);
            // The last pass ends as soon as its duration is over, without waiting for another
            // repeat delay. With repeat 2 in the example above, that is at t = 1700.
            if (s.repeat >= 0 && pass == s.repeat && local >= 1) finished = true;
        }
        if (finished) {
            // With yoyo and an odd repeat count the last pass runs backwards, so the tween ends on
            // its start values: repeat 1 goes there and back.
            bool backwards = s.yoyo && s.repeat > 0 && (s.repeat % 2 == 1);
            apply(s, backwards ? 0.0 : 1.0);
            // onUpdate may have killed the tween, and a killed tween must not call onComplete.
            if (s.done) return;
            finish(s);
            return;
        }
        // A long frame can jump over several passes; onRepeat is then called once for the jump.
        if (pass > s.pass) {
            s.pass = pass;
            if (s.onRepeat) s.onRepeat();
            if (s.done || !s.target.alive()) return;
        }
        bool backwards = s.yoyo && (pass % 2 == 1);
        // A backward pass plays the same curve in reverse time: a quarter of the way in, it has
        // the value of the forward pass at three quarters.
        double eased = backwards ? s.ease(1 - local) : s.ease(local);
        apply(s, eased);
    }

    void finish(TweenState& s) {
        // Set before the callback, so that inside onComplete the tween already counts as ended and
        // cannot be killed or completed again.
        s.done = true;
        if (s.onComplete) {
            auto fn = s.onComplete;  // the callback may drop the last reference
            fn();
        }
    }

    void apply(TweenState& s, double r) {
        for (auto& pr : s.props)
            if (pr.live) pr.p.set(mix(pr, r));
        if (s.onUpdate) s.onUpdate();
    }

    // Called when s starts. Tweens still in their delay are passed over; they do their own
    // take-over on starting. If x and y are being driven and s drives x, the older tween goes on
    // with y alone. Emptied tweens are only flagged, because erasing here would disturb this loop
    // and the caller's.
    void takeOver(TweenState& s) {
        for (auto& other : tweens_) {
            if (other.get() == &s || other->done || !other->started) continue;
            if (other->target.key() != s.target.key()) continue;
            bool any = false;
            for (auto& op : other->props) {
                if (!op.live) continue;
                for (auto& mine : s.props)
                    if (mine.p.name == op.p.name) op.live = false;
                any = any || op.live;
            }
            if (!any) other->done = true;
        }
    }

    void compact() {
        std::erase_if(tweens_, [](auto& s) { return s->done; });
        if (tweens_.empty() && listening_) {
            // ticker_ belongs to the engine alone, so clearing its listeners affects nobody else.
            ticker_.removeEventListeners(Event::ENTER_FRAME);
            listening_ = false;
        }
    }

private:
    Engine() { Runtime::get(); }

    EventDispatcher ticker_;
    bool listening_ = false;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Converts seconds to clock milliseconds; negative or NaN times become 0, and a repeat below -1
// means endless. At clock 2000 a delay of 0.6 sets beginMs to 2600.
std::shared_ptr<TweenState> makeState(const TweenTarget& target, double seconds, std::vector<TweenState::Prop> props,
                                      const TweenOptions& o) {
    auto s = std::make_shared<TweenState>();
    s->target = target;
    s->props = std::move(props);
    double now = Runtime::get().nowMs();
    s->beginMs = now + std::max(0.0, std::isnan(o.delay) ? 0.0 : o.delay) * 1000.0;
    s->durationMs = std::isnan(seconds) ? 0.0 : std::max(0.0, seconds) * 1000.0;
    s->repeatDelayMs = std::max(0.0, std::isnan(o.repeatDelay) ? 0.0 : o.repeatDelay) * 1000.0;
    s->repeat = o.repeat < -1 ? -1 : o.repeat;
    // Without this, a yoyo tween of no duration and an odd repeat would end on its start values.
    if (s->durationMs <= 0 && s->repeat != 0) s->repeat = 0;  // nothing to repeat
    s->yoyo = o.yoyo;
    // This default guarantees that step can call ease without testing it.
    s->ease = o.ease ? o.ease : Easing(ease::quadOut);
    s->overwrite = o.overwrite;
    s->onStart = o.onStart;
    s->onUpdate = o.onUpdate;
    s->onRepeat = o.onRepeat;
    s->onComplete = o.onComplete;
    return s;
}

TweenHandle launch(const std::shared_ptr<TweenState>& s) {
    auto& engine = Engine::get();
    // Must come before add, or the new tween would kill itself.
    if (s->overwrite == Overwrite::All) engine.killOf(s->target.key());
    engine.add(s);
    TweenHandle h{s};
    // Nothing to wait for: the tween ends within the call.
    if (s->durationMs <= 0 && s->beginMs <= Runtime::get().nowMs()) {
        // The caller's shared_ptr keeps the state alive even if compact drops the engine's
        // reference. The returned handle then reports inactive.
        engine.step(*s, Runtime::get().nowMs());
        engine.compact();
    }
    return h;
}

bool usable(const TweenTarget& target) {
    if (target.alive()) return true;
    trace("Tween: no target; nothing tweened");
    return false;
}

}  // namespace

// ------------------------------------------------------------ properties

TweenProperty TweenProperty::custom(std::string name, double value, std::function<double()> get,
                                    std::function<void(double)> set) {
    TweenProperty p(std::move(name), value);
    p.get = std::move(get);
    p.set = std::move(set);
    return p;
}

TweenProperty TweenProperty::color(std::string name, uint32_t value, std::function<double()> get,
                                   std::function<void(double)> set) {
    // Masks off everything above the 24 colour bits, since mix rebuilds just those three channels.
    TweenProperty p = custom(std::move(name), double(value & 0xffffff), std::move(get), std::move(set));
    p.isColor = true;
    return p;
}

// ------------------------------------------------------------ handle

bool TweenHandle::active() const {
    auto s = state_.lock();
    return s && !s->done;
}

void TweenHandle::kill() {
    if (auto s = state_.lock(); s && !s->done) Engine::get().kill(*s);
}

// The local shared_ptr keeps the state alive through the callbacks below. An endless tween has no
// last pass and lands on its end values.
void TweenHandle::complete() {
    auto s = state_.lock();
    if (!s || s->done) return;
    if (!s->target.alive()) {
        Engine::get().kill(*s);
        return;
    }
    // A tween still in its delay has not read its start values, which are needed if a yoyo ends
    // there.
    if (!s->started) {
        s->started = true;
        if (!s->isFrom)
            for (auto& pr : s->props) pr.start = pr.p.get();
    }
    bool backwards = s->yoyo && s->repeat > 0 && (s->repeat % 2 == 1);
    auto& engine = Engine::get();
    engine.apply(*s, backwards ? 0.0 : 1.0);
    if (!s->done) engine.finish(*s);
    engine.compact();
}

// ------------------------------------------------------------ tweens

TweenHandle Tween::to(TweenTarget target, double seconds, std::vector<TweenProperty> props, TweenOptions options) {
    if (!usable(target)) return {};
    auto resolved = resolve(target, std::move(props));
    for (auto& pr : resolved) pr.end = pr.p.value;
    auto s = makeState(target, seconds, std::move(resolved), options);
    return launch(s);
}

TweenHandle Tween::from(TweenTarget target, double seconds, std::vector<TweenProperty> props, TweenOptions options) {
    if (!usable(target)) return {};
    auto resolved = resolve(target, std::move(props));
    // All present values are read before the loop below writes a start value. Properties can
    // depend on each other, as scale and scaleX do, so reading and writing in one loop could
    // record changed values as ends.
    for (auto& pr : resolved) {
        pr.start = pr.p.value;
        pr.end = pr.p.get();
    }
    auto s = makeState(target, seconds, std::move(resolved), options);
    // Must be set before launch, which may step a tween of no duration at once and would otherwise
    // read the start values again.
    s->isFrom = true;
    for (auto& pr : s->props) pr.p.set(pr.start);
    return launch(s);
}

// The end list decides which properties are tweened and supplies their accessors. A start entry
// without a matching end is ignored; an end without a start begins at the present value.
TweenHandle Tween::fromTo(TweenTarget target, double seconds, std::vector<TweenProperty> start,
                          std::vector<TweenProperty> end, TweenOptions options) {
    if (!usable(target)) return {};
    auto resolved = resolve(target, std::move(end));
    for (auto& pr : resolved) {
        pr.end = pr.p.value;
        pr.start = pr.p.get();
        for (auto& st : start)
            if (st.name == pr.p.name) pr.start = st.value;
    }
    auto s = makeState(target, seconds, std::move(resolved), options);
    s->isFrom = true;  // start values are fixed
    for (auto& pr : s->props) pr.p.set(pr.start);
    return launch(s);
}

int Tween::killTweensOf(TweenTarget target) { return Engine::get().killOf(target.key()); }

bool Tween::isTweening(TweenTarget target) { return Engine::get().tweening(target.key()); }

void Tween::killAll() { Engine::get().killAll(); }

int Tween::activeCount() { return Engine::get().count(); }

void Tween::update() { Engine::get().update(); }

}  // namespace rt
