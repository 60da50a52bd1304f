/*
 * Turns the seconds left, as received, into a fixed end on the client clock, so no countdown has
 * to be ticked: showing() just compares the clock with the stored end.
 */
#include "VO/CoolDownState.h"

#include "rt/core/Runtime.h"
#include "tool/NumberText.h"

int64_t CoolDownState::nowSeconds() { return rt::Runtime::get().getTimer() / 1000; }

int32_t CoolDownState::endIn(int32_t secondsLeft) {
    // The fraction is cut after the sum: at 12700 ms with 30 s left, 42.7 becomes 42, and the time
    // test ends at 42000 ms.
    return NumberText::wrapInt(static_cast<double>(rt::Runtime::get().getTimer()) / 1000.0 + secondsLeft);
}

void CoolDownState::set(int32_t secondsLeft, bool inCd) {
    challengeCd = endIn(secondsLeft);
    isInCd = inCd;
}

bool CoolDownState::showing() const { return nowSeconds() < challengeCd || isInCd; }
