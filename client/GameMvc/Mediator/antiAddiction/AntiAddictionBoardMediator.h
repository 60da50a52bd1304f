#pragma once
// The play-time notice ("AntiAddictionBoardMediator",
// GameConst::ANTI_ADDICTION_CONST) for players not verified as adults: it
// keeps what the server last said, whether or not the board was ever
// built. No control of the client opens the board.
//
// Setting the played time stops the minute step, runs one step at once and
// repeats it every 60 s. A step caps the time one minute short of the
// state's limit (3 h while healthy, 5 h while tired; no cap while
// unhealthy); while the board's skin exists the step also adds the minute
// the board shows.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/Timers.h"

class AntiAddictionBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "AntiAddictionBoardMediator";
    static constexpr int32_t HEALTH = 1, FATIGUE = 2, UNHEALTH = 3;  // notice states
    static constexpr int32_t ADULT = 1, YOUNG = 2;                   // verification states
    static constexpr int32_t THREE_HOUR = 10800, FIVE_HOUR = 18000, MINUTE = 60;
    static constexpr double STEP_MS = 60000;

    explicit AntiAddictionBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~AntiAddictionBoardMediator() override;

    int32_t type = HEALTH;                  // the notice state
    int32_t verState = 0;                   // the verification state, 0 before the server says
    int32_t time() const { return time_; }  // played seconds; -1 before the first notice
    void setTime(int32_t seconds);
    // The verification is adult: the shown board closes and the step stops.
    void adultVerified();
    bool stepping() const { return step_.running(); }

    // The played time a step leaves in that state.
    static int32_t capped(int32_t state, int32_t seconds);

private:
    void minuteStep();

    int32_t time_ = -1;
    rt::TimerScope step_;
};
