#pragma once
// Time sources. Everything in the runtime asks rt::Runtime for the time,
// which asks one of these; tests install the manual one and move it.
#include <chrono>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale with an arbitrary origin.
    virtual double nowMs() const = 0;
};

class RealClock : public Clock {
public:
    double nowMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock : public Clock {
public:
    explicit ManualClock(double startMs = 0) : now_(startMs) {}
    double nowMs() const override { return now_; }
    void set(double ms) { now_ = ms; }

private:
    double now_;
};

}  // namespace rt
