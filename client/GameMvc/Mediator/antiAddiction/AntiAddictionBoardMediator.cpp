/*
 * Keeps a played time moving with a repeating timer that starts afresh on each new value and
 * clamps the time before adding to it.
 */
#include "GameMvc/Mediator/antiAddiction/AntiAddictionBoardMediator.h"

#include "GameMvc/ClassFactories.h"

AntiAddictionBoardMediator::AntiAddictionBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

AntiAddictionBoardMediator::~AntiAddictionBoardMediator() = default;

int32_t AntiAddictionBoardMediator::capped(int32_t state, int32_t seconds) {
    if (state == HEALTH && seconds >= THREE_HOUR) return THREE_HOUR - MINUTE;
    if (state == FATIGUE && seconds >= FIVE_HOUR) return FIVE_HOUR - MINUTE;
    return seconds;
}

// The first step runs inside this call and reads type, so a new notice state must be stored before
// the time is set.
void AntiAddictionBoardMediator::setTime(int32_t seconds) {
    time_ = seconds;
    step_.stop();
    minuteStep();
    step_.every(STEP_MS, [this] { minuteStep(); });
}

void AntiAddictionBoardMediator::minuteStep() {
    // Capping comes before adding, so a healthy time of 11000 becomes 10740 and then, with a
    // board, 10800, where it stays on later steps.
    time_ = capped(type, time_);
    // The shown time moves on by the minute only while the board exists.
    if (hasComponent() && time_ <= INT32_MAX - MINUTE) time_ += MINUTE;
}

void AntiAddictionBoardMediator::adultVerified() {
    if (!isStage()) return;
    step_.stop();
    hide();
}

GAME_MEDIATOR(AntiAddictionBoardMediator)
