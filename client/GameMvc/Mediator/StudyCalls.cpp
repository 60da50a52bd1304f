/*
 * Reads the running tutorial step for the formation screens and passes their drag results on.
 * StudyMediator is asked first, and TaskGuideProxy steps in when no such mediator is registered.
 */
#include "GameMvc/Mediator/StudyCalls.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

namespace StudyCalls {

int32_t currentGuideID() {
    auto guide = rt::find<TaskGuideProxy>();
    return guide ? guide->currentGuideID() : 0;
}

YoungGuideVOPtr currentTaskGuide() {
    if (auto driver = rt::find<StudyMediator>()) return driver->currentTaskGuide();
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide || !guide->isRun()) return nullptr;
    const int32_t at = guide->taskStep();
    const auto& steps = guide->guideStepArr();
    // A step index outside the list gives null: with 4 steps, index 3 is the last that yields one.
    return at >= 0 && size_t(at) < steps.size() ? steps[size_t(at)] : nullptr;
}

bool formationDragWaiting() {
    const int32_t id = currentGuideID();
    if (id != FORMATION_GUIDE && id != FORMATION_GUIDE_2) return false;
    const YoungGuideVOPtr step = currentTaskGuide();
    return step && step->type == DRAG_STEP;
}

void startStep1() {
    YoungGuideVOPtr step = currentTaskGuide();
    if (!step) return;
    if (auto driver = rt::find<StudyMediator>()) driver->startStep1(step);
    else rt::Facade::getInstance().send(EventConst::DO_STUDY, step);
}

void setFormatArrow2(bool visible) {
    if (visible) return;
    if (auto driver = rt::find<StudyMediator>()) driver->setFormatArrow2();
}

void finishDragStep() {
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide) return;
    guide->send(EventConst::OVER_STUDY);
    guide->doNextStep();
    // The id goes to 0 last, so OVER_STUDY and doNextStep run before this reset. From then on
    // formationDragWaiting answers false.
    guide->setCurrentGuideID(0);
}

}  // namespace StudyCalls
