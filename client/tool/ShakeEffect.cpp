/*
 * Two kinds of shake share a base that holds a rest position and jitters around it; they differ in
 * when they end. Each kind has its own lane in the motion runner, and the lanes are the record of
 * what is shaking: starting, stopping and asking all look there. A new shake first searches both
 * lanes and takes over the rest position found, so the current position is read only for an object
 * at rest.
 */
#include "tool/ShakeEffect.h"

#include <algorithm>

#include "rt/core/Runtime.h"
#include "rt/display/DisplayObject.h"
#include "tool/MotionRunner.h"

namespace {

constexpr double kAmplitude = 4;  // offsets lie in [-4, 4)
constexpr const char* COUNTED = "shake";
constexpr const char* CONTINUOUS = "shake.continuous";

// The place an object comes back to, shared by every shake running on it.
struct Rest {
    double x = 0, y = 0;
};

// A random unit of 0 gives -4, 0.5 gives 0 and 0.75 gives 2.
double offset() { return -kAmplitude + 2 * kAmplitude * rt::Runtime::get().randomUnit(); }

class Shake : public Motion {
public:
    explicit Shake(std::shared_ptr<const Rest> rest) : rest_(std::move(rest)) {}
    const std::shared_ptr<const Rest>& rest() const { return rest_; }

    void jitter(rt::DisplayObject& object) const {
        // Drawn in two statements so that x takes the first random number and y the second; as
        // call arguments their order would be unspecified.
        const double dx = offset();
        const double dy = offset();
        object.setPosition(rest_->x + dx, rest_->y + dy);
    }
    void putBack(rt::DisplayObject& object) const { object.setPosition(rest_->x, rest_->y); }

private:
    std::shared_ptr<const Rest> rest_;
};

class CountedShake final : public Shake {
public:
    CountedShake(std::shared_ptr<const Rest> rest, int count) : Shake(std::move(rest)), count_(count) {}
    bool step(rt::DisplayObject& object) override {
        jitter(object);
        // With a count of 3 the steps return true, true, false, so the third jitter is the last.
        return ++ticks_ < count_;
    }
    void ended(rt::DisplayObject& object) override {
        // Put back first, so listeners of the event find the object at its rest position.
        putBack(object);
        rt::Event over(ShakeEffect::SHAKE_OVER, true, false);
        object.dispatchEvent(over);
    }

private:
    int count_;
    int ticks_ = 0;
};

class ContinuousShake final : public Shake {
public:
    using Shake::Shake;
    bool step(rt::DisplayObject& object) override {
        jitter(object);
        return true;
    }
};

std::shared_ptr<MotionLane> counted() { return MotionRunner::lane(COUNTED, MotionClock::Own, ShakeEffect::TICK_MS); }
std::shared_ptr<MotionLane> continuous() {
    return MotionRunner::lane(CONTINUOUS, MotionClock::Shared, ShakeEffect::TICK_MS);
}

// The place of the shakes already running on the object, or its own.
std::shared_ptr<const Rest> restOf(const rt::DisplayObject& object) {
    // Shakes running on one object share one Rest, so it does not matter which lane answers first.
    for (const auto& lane : {counted(), continuous()})
        if (auto shake = MotionRunner::find<Shake>(*lane, &object)) return shake->rest();
    return std::make_shared<const Rest>(Rest{object.x(), object.y()});
}

}  // namespace

void ShakeEffect::shake(const std::shared_ptr<rt::DisplayObject>& object, int count) {
    if (!object) return;
    // restOf has to run before the jitter below, or the first offset would become part of the rest
    // position.
    auto shake = std::make_shared<CountedShake>(restOf(*object), std::max(1, count));
    shake->jitter(*object);
    MotionRunner::start(*counted(), object, shake);
}

void ShakeEffect::startShake(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object || isShaking(object.get())) return;
    MotionRunner::start(*continuous(), object, std::make_shared<ContinuousShake>(restOf(*object)));
}

void ShakeEffect::stopShake(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object) return;
    auto lane = continuous();
    auto shake = MotionRunner::find<Shake>(*lane, object.get());
    if (!shake) return;
    MotionRunner::stop(*lane, object.get());
    // A counted shake still running on the object goes on jittering around this same position.
    shake->putBack(*object);
}

bool ShakeEffect::isShaking(const rt::DisplayObject* object) { return MotionRunner::has(*continuous(), object); }

void ShakeEffect::reset() {
    MotionRunner::drop(COUNTED);
    MotionRunner::drop(CONTINUOUS);
}
