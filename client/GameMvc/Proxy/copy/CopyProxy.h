#pragma once
// The multi-copy window of the copies: whether it is open and when its
// current phase ends, and the one-second ticker that announces the time
// left ("ELITE_CHANGE_TIME") to the copy board. The enter snapshot sets the
// window and starts the ticker, which then runs until the client ends.
#include <cstdint>
#include <string>

#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

// "ELITE_CHANGE_TIME": the window state and the time left as "hh:mm:ss".
struct EliteTime {
    bool isCopyTime = false;
    std::string timeLeft;
    bool operator==(const EliteTime&) const = default;
};

class CopyProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CopyProxy";

    explicit CopyProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}
    ~CopyProxy() override;

    bool isCopyTime = false;  // the multi-copy window is open now
    int32_t lastTime = 0;     // client clock, whole seconds since start, at which the phase ends

    // Sets the window and its end `secondsLeft` from now (client clock, cut
    // to whole seconds).
    void setWindow(bool open, int32_t secondsLeft);
    // Starts the ticker unless it runs: one tick at once, then one a second.
    void timerStart();
    bool ticking() const { return timer_.running(); }
    // Sends "ELITE_CHANGE_TIME" with the window state and getLastTimeStr().
    void onTime();
    // The time left, lastTime minus the client clock (0 when past), as
    // hours, minutes and seconds of two digits each.
    std::string getLastTimeStr() const;

private:
    rt::TimerScope timer_;
};
