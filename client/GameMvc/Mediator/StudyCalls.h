#pragma once
// What the formation screens ask of the tutorial, in one place: the guide
// that runs, the step it waits on, and the three calls of the step driver
// that a formation drag makes (restart the step, hide the second drag
// arrow, finish the step).
//
// The calls go to the step driver ("StudyMediator"); where none is
// registered (a test of the formation screens alone) the driver's step is
// the sequencer's current step, a restart plays that step again
// ("DO_STUDY") and there is no second arrow to hide.
#include <cstdint>

#include "VO/YoungGuideVO.h"

namespace StudyCalls {

// Guides whose drag step (DRAG_STEP) the formation drops finish or restart.
inline constexpr int32_t FORMATION_GUIDE = 7;
inline constexpr int32_t FORMATION_GUIDE_2 = 20011;
// The guide whose drag happens on a field, between follower halos.
inline constexpr int32_t FIELD_DRAG_GUIDE = 9;
inline constexpr int32_t DRAG_STEP = 99;

// TaskGuideProxy::currentGuideID, 0 without the proxy.
int32_t currentGuideID();
// The step the driver shows, or null.
YoungGuideVOPtr currentTaskGuide();
// Guide 7 or 20011 runs and its current step is the drag step.
bool formationDragWaiting();
// Starts the current step again.
void startStep1();
// Hides the second drag arrow and the hand when `visible` is false (the
// driver shows them itself with their step).
void setFormatArrow2(bool visible);
// The drag step is done: "OVER_STUDY", the next step, and currentGuideID 0.
void finishDragStep();

}  // namespace StudyCalls
