#include "tool/ShakeEffect.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "rt/core/Runtime.h"
#include "rt/display/DisplayObject.h"

namespace {

constexpr double kAmplitude = 4;  // offsets lie in [-4, 4)

// The place an object comes back to, shared by every shake running on it.
struct Rest {
    std::weak_ptr<rt::DisplayObject> object;
    double x = 0, y = 0;
    int holders = 0;
};

struct CountedShake {
    std::weak_ptr<rt::DisplayObject> object;
    std::shared_ptr<Rest> rest;
    int count = 1;
    int ticks = 0;
    rt::Runtime::TimerId timer = 0;
};

struct State {
    std::map<const rt::DisplayObject*, std::shared_ptr<Rest>> rests;
    std::set<rt::Runtime::TimerId> countedTimers;
    std::vector<std::shared_ptr<Rest>> continuous;  // in start order
    rt::Runtime::TimerId continuousTimer = 0;
};

State& state() {
    static State s;
    return s;
}

std::shared_ptr<Rest> holdRest(const std::shared_ptr<rt::DisplayObject>& object) {
    auto& rests = state().rests;
    auto it = rests.find(object.get());
    // An entry left by a dead object whose address came back is not ours.
    if (it != rests.end() && it->second->object.lock() == object) {
        ++it->second->holders;
        return it->second;
    }
    auto rest = std::make_shared<Rest>(Rest{object, object->x(), object->y(), 1});
    rests[object.get()] = rest;
    return rest;
}

void releaseRest(const std::shared_ptr<Rest>& rest) {
    if (--rest->holders > 0) return;
    auto& rests = state().rests;
    for (auto it = rests.begin(); it != rests.end(); ++it) {
        if (it->second == rest) {
            rests.erase(it);
            return;
        }
    }
}

double offset() { return -kAmplitude + 2 * kAmplitude * rt::Runtime::get().randomUnit(); }

void jitter(rt::DisplayObject& object, const Rest& rest) {
    const double dx = offset();
    const double dy = offset();
    object.setPosition(rest.x + dx, rest.y + dy);
}

void endCounted(const std::shared_ptr<CountedShake>& s) {
    rt::Runtime::get().cancel(s->timer);
    state().countedTimers.erase(s->timer);
    releaseRest(s->rest);
}

void countedTick(const std::shared_ptr<CountedShake>& s) {
    auto object = s->object.lock();
    if (!object) {
        endCounted(s);
        return;
    }
    jitter(*object, *s->rest);
    if (++s->ticks < s->count) return;
    endCounted(s);
    object->setPosition(s->rest->x, s->rest->y);
    rt::Event over(ShakeEffect::SHAKE_OVER, true, false);
    object->dispatchEvent(over);
}

void stopContinuousTimerWhenIdle() {
    State& st = state();
    if (!st.continuous.empty() || !st.continuousTimer) return;
    rt::Runtime::get().cancel(st.continuousTimer);
    st.continuousTimer = 0;
}

void continuousTick() {
    State& st = state();
    const auto shaking = st.continuous;  // a listener of a moved object may stop a shake
    for (const auto& rest : shaking) {
        auto object = rest->object.lock();
        if (object) {
            jitter(*object, *rest);
        } else if (std::erase(st.continuous, rest)) {
            releaseRest(rest);
        }
    }
    stopContinuousTimerWhenIdle();
}

}  // namespace

void ShakeEffect::shake(const std::shared_ptr<rt::DisplayObject>& object, int count) {
    if (!object) return;
    auto s = std::make_shared<CountedShake>();
    s->object = object;
    s->rest = holdRest(object);
    s->count = std::max(1, count);
    jitter(*object, *s->rest);
    s->timer = rt::Runtime::get().schedule(
        TICK_MS, [s] { countedTick(s); }, TICK_MS);
    state().countedTimers.insert(s->timer);
}

void ShakeEffect::startShake(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object || isShaking(object.get())) return;
    State& st = state();
    st.continuous.push_back(holdRest(object));
    auto& runtime = rt::Runtime::get();
    if (!runtime.scheduled(st.continuousTimer)) st.continuousTimer = runtime.schedule(TICK_MS, continuousTick, TICK_MS);
}

void ShakeEffect::stopShake(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object) return;
    State& st = state();
    auto it = std::find_if(st.continuous.begin(), st.continuous.end(),
                           [&](const std::shared_ptr<Rest>& r) { return r->object.lock() == object; });
    if (it == st.continuous.end()) return;
    std::shared_ptr<Rest> rest = *it;
    st.continuous.erase(it);
    object->setPosition(rest->x, rest->y);
    releaseRest(rest);
    stopContinuousTimerWhenIdle();
}

bool ShakeEffect::isShaking(const rt::DisplayObject* object) {
    const auto& list = state().continuous;
    return object && std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<Rest>& r) {
               auto o = r->object.lock();
               return o && o.get() == object;
           });
}

void ShakeEffect::reset() {
    State& st = state();
    for (auto id : st.countedTimers) rt::Runtime::get().cancel(id);
    if (st.continuousTimer) rt::Runtime::get().cancel(st.continuousTimer);
    st = State{};
}

GAME_CLASS_RESET(ShakeEffect, Game) { ShakeEffect::reset(); }
