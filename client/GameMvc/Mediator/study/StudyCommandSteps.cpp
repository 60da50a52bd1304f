// The tutorial's commands to screens and features, and its sequencing steps
// (rows of StudySteps).
#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/study/StudySteps.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Timers.h"
#include "view/comm/VScrollBar.h"
#include "view/guide/RolePrestrainTool.h"
#include "view/layout/VList.h"
#include "view/main/SelfInfoComponent.h"

using Ran = StudySteps::Ran;

namespace {

constexpr uint32_t SCREEN_TEXT_COLOR = 16768512;
constexpr int32_t SCREEN_TEXT_TYPED = 1;
constexpr int32_t LINK_KIND = 2;  // route the link id
constexpr const char* WORLD_MAP = "WorldMapMediator";
constexpr const char* CUT_SCENE_2 = "CG2";
// A general whose seatID is 7 sits in no formation seat. The free-seat search stops at 6, so this
// value can never be picked as a seat.
constexpr uint32_t WAITING_SEAT = 7;  // where a general waits to be seated
constexpr uint32_t FREE_SEATS = 7;    // seats 0 to 6 are filled first

std::shared_ptr<TaskGuideProxy> guide() { return rt::find<TaskGuideProxy>(); }

// Acted marks a step as carried out, even where its target was absent. Under a Next::Ready row it
// is the result that lets the caller look at the step's next.
Ran acted() { return Ran::Acted; }

}  // namespace

Ran StudySteps::screenText(StudyMediator& study, const YoungGuideVOPtr& step) {
    // An empty desc is the command to take the text down, so one step type both shows and clears
    // it.
    if (step->desc.empty()) study.send(EventConst::HIDE_SCREEN_MOVIE_FONT);
    else
        study.send(EventConst::SHOW_SCREEN_MOVIE_FONT,
                   ScreenMovieFont{step->desc, SCREEN_TEXT_TYPED, SCREEN_TEXT_COLOR});
    return acted();
}

Ran StudySteps::showGateMap(StudyMediator& study, const YoungGuideVOPtr&) {
    UIConstWrapper show(&GameConst::MAP_GATE_CONST);
    // The overrides must be set before the send, because the wrapper is moved into the note there.
    show.autoRemove = false;
    show.x = 0;
    show.y = 0;
    study.send(EventConst::SHOW_UI, std::move(show));
    return acted();
}

Ran StudySteps::selectGeneral(StudyMediator&, const YoungGuideVOPtr& step) {
    // A missing list does not hold the guide: the step still counts as acted. Text that is no
    // number parses to 0 and selects index 0.
    if (auto list = rt::find<GeneralListInfoMediator>()) list->selectItemByIndex(number(step->target));
    return acted();
}

Ran StudySteps::hideScreen(StudyMediator& study, const YoungGuideVOPtr& step) {
    study.send(EventConst::HIDE_UI, step->mediator);
    return acted();
}

Ran StudySteps::cutSceneMove(StudyMediator&, const YoungGuideVOPtr&) {
    if (auto cut = rt::find<GuideScreenMove>(CUT_SCENE_2)) cut->screenMove();
    return acted();
}

Ran StudySteps::meetEvent(StudyMediator& study, const YoungGuideVOPtr& step) {
    // The body is a callback with which the receiver can move the guide on later. It does nothing
    // once the step has gone or another guide is playing.
    study.send(EventConst::BEIGIN_MEET_MORVANE_EVENT, lateAdvance(step));
    return acted();
}

Ran StudySteps::openFeature(StudyMediator& study, const YoungGuideVOPtr& step) {
    study.send(EventConst::SELF_OPEN_LV, SelfOpenLvBody{step->openIndex, lateAdvance(step)});
    return acted();
}

Ran StudySteps::closeBoards(StudyMediator& study, const YoungGuideVOPtr&) {
    study.send(EventConst::REMOVE_ALLBOARD, BoardKeepList{});
    return acted();
}

Ran StudySteps::fightEndWithMask(StudyMediator& study, const YoungGuideVOPtr&) {
    study.send(EventConst::SHOW_MASK);
    study.send(EventConst::SHOW_FIGHTENDONFIELD);
    return acted();
}

Ran StudySteps::fightEndBoard(StudyMediator& study, const YoungGuideVOPtr&) {
    study.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHTENDBOARDONFIELD_CONST));
    return acted();
}

Ran StudySteps::floatMessage(StudyMediator& study, const YoungGuideVOPtr& step) {
    study.send(EventConst::SYSTEM_MESSAGE_ADD, step->desc);
    return acted();
}

Ran StudySteps::rankHighlight(StudyMediator&, const YoungGuideVOPtr&) {
    auto hud = rt::find<MainUIMediator>();
    // The mediator can be registered before its component exists, so both are tested.
    if (hud && hud->selfInfoComponent) hud->selfInfoComponent->flickerMilitaryRankBg(true);
    return acted();
}

Ran StudySteps::mapArea(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto map = rt::find<GuideWorldMap>(WORLD_MAP);
    // The map has to be registered and report itself ready. Until then the step waits, and its
    // Next::Ready row keeps next from being looked at.
    if (!map || !map->guideReady()) return waitFor(study);
    map->setLogoToArea(number(step->index));
    return acted();
}

Ran StudySteps::mapScroll(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto map = rt::find<GuideWorldMap>(WORLD_MAP);
    if (!map || !map->guideReady()) return waitFor(study);
    map->setMapScrollXY(step->offsetX, step->offsetY);
    return acted();
}

Ran StudySteps::taskAutoCheck(StudyMediator& study, const YoungGuideVOPtr& step) {
    const int32_t mode = number(step->dir);
    // Mode 0 is never sent. An empty dir, "0" or "abc" all parse to 0 and go out as 1, while "2"
    // goes out as 2.
    study.send(EventConst::TASK_AUTO_CHECK, mode == 0 ? 1 : mode);
    return acted();
}

Ran StudySteps::openLink(StudyMediator& study, const YoungGuideVOPtr& step) {
    study.send(EventConst::OPEN_SECRETARY_OPENUI_CMD, OpenUiLink{LINK_KIND, step->openIndex});
    return acted();
}

Ran StudySteps::teamListTop(StudyMediator&, const YoungGuideVOPtr&) {
    auto hometown = rt::find<GeneralHometownMediator>();
    // The board must be built before its team list is asked for, and the list may still have no
    // scroll bar. In each of these cases the step simply goes on.
    if (hometown && hometown->hasComponent() && hometown->teamList())
        if (auto* bar = hometown->teamList()->scrollBar()) bar->setCurrentScroll(0);
    return acted();
}

// Seats the first waiting general in the lowest free seat, then advances the guide itself. It
// moves one general per step at most.
Ran StudySteps::formationFill(StudyMediator& study, const YoungGuideVOPtr&) {
    auto generals = rt::find<GeneralInfosProxy>();
    auto formation = rt::find<FormationProxy>();
    if (generals && formation && generals->generalArr()) {
        const auto& list = *generals->generalArr();
        // The list can hold null entries, so each is tested before its place is read. The first
        // match in list order wins.
        auto waiting = std::find_if(list.begin(), list.end(),
                                    [](const GeneralVOPtr& g) { return g && placeOf(*g).seatID == WAITING_SEAT; });
        if (waiting != list.end()) {
            // With seats 0, 1 and 3 taken, the loop stops at seat 2 and calls inFormation with 3.
            // With seats 0 to 6 all taken it ends without a call.
            for (uint32_t seat = 0; seat < FREE_SEATS; ++seat) {
                const bool taken = std::any_of(list.begin(), list.end(), [seat](const GeneralVOPtr& g) {
                    return g && placeOf(*g).seatID == seat;
                });
                if (taken) continue;
                // Seats count from 0 in seatID but from 1 in this call, hence the added 1.
                formation->inFormation(int32_t(seat + 1), coreOf(**waiting).id);
                break;
            }
        }
    }
    // This runs whether or not a general was seated. The row is Next::No, so play returns false
    // and without this call the guide would stay on the step.
    study.advance();
    return acted();
}

Ran StudySteps::nextFeatureHint(StudyMediator& study, const YoungGuideVOPtr&) {
    study.send(EventConst::NEXT_MAP_SYSTEM_NEXT);
    return acted();
}

// ---------------------------------------------------------------- sequencing

Ran StudySteps::delay(StudyMediator&, const YoungGuideVOPtr& step) {
    // A negative delay counts as 0. The callback holds the step weakly, so a timer that ends after
    // a change of guide moves nothing.
    rt::setTimeout(lateAdvance(step), std::max(0, step->delay));
    return acted();
}

Ran StudySteps::preload(StudyMediator&, const YoungGuideVOPtr& step) {
    auto g = guide();
    // Without the guide proxy the loader gets an empty list but still receives the callback. The
    // row is Next::No, so that callback, not next, is what moves the guide on.
    RolePrestrainTool::create()->load(g ? g->getUrls() : std::vector<std::string>{}, lateAdvance(step));
    return acted();
}

// Both rows that use this are Next::Yes, so the step's next alone decides whether the guide moves,
// just as for a type the table does not hold.
Ran StudySteps::nothing(StudyMediator&, const YoungGuideVOPtr&) { return acted(); }
