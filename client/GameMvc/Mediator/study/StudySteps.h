#pragma once
// The step types of the tutorial: one row per type, held as data, that the
// step driver (StudyMediator::startStep1) runs for each step it plays.
//
// A row is the type's action and its `next` rule:
// - Next::Yes: after the action the driver advances at once when the
//   step's `next` is set, also when the action only asked for a wait;
// - Next::Ready: the same, but a step that has to wait returns first and
//   `next` is not looked at;
// - Next::No: the type never looks at `next` (it ends the step itself or
//   waits).
// An action that hands over to another step (a grow-up step inserted, a
// hall step skipped, a formation drag that has nothing to show) never
// looks at `next`. A type the table does not hold does nothing (Next::Yes).
//
// Kinds of rows: highlights that wait for a tap (StudySteps.cpp),
// conditions that advance once something holds, commands to screens and
// features, sequencing (StudyCommandSteps.cpp) and the scripted scene steps
// on the current scene (StudySceneSteps.cpp).
//
// A step with `next` whose action also ends later by itself (types 5, 8,
// 23 and 24, and 29 and 35 with `auto`) advances twice: at once and at
// that end. Such late ends (a timer, a load, a callback) only advance
// while the guide they came from still plays (the step is in the
// sequencer's list): a guide started since is left alone.
//
// The dungeon room offers no tap target, visibility or talk of a figure
// (types 35, 37 and 54): there 37 and 54 do nothing, and 35 draws nothing
// and advances as its tap would have, so that a room never holds a guide
// that waits for a tap on nobody.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VO/YoungGuideVO.h"

class StudyMediator;
namespace rt {
class DisplayObject;
}

class StudySteps {
public:
    enum class Next { Yes, Ready, No };
    enum class Ran { Acted, Waited, HandedOver };
    using Action = Ran (*)(StudyMediator&, const YoungGuideVOPtr&);
    struct Row {
        int32_t type;
        Next next;
        Action action;
    };

    // The row of that type, or null when the table does not hold it.
    static const Row* row(int32_t type);
    // Runs the step's row; true when `next` is to be looked at.
    static bool play(StudyMediator& study, const YoungGuideVOPtr& step);
    // Whether a row with that rule looks at `next` after the action ran so.
    static bool looksAtNext(Next next, Ran ran);

    // Text read as a number, as the script's numeric texts are: a leading
    // decimal integer, else 0 ("down" reads 0).
    static int32_t number(const std::string& text);
    // Screens and scenes as the types test them.
    static bool bound(const std::string& screen);    // registered and bound to its skin
    static bool onStage(const std::string& screen);  // its view on the stage
    // The scene of that name is active and has its own commander.
    static bool sceneReady(const std::string& scene);
    static bool gateMapShows();
    // An advance that runs only while the step's guide still plays.
    static std::function<void()> lateAdvance(const YoungGuideVOPtr& step);

private:
    // Every step type, its `next` rule and its action.
    static const std::vector<Row>& table();

    // ---- highlights (StudySteps.cpp)
    static Ran common(StudyMediator&, const YoungGuideVOPtr&);
    static Ran formationDrag(StudyMediator&, const YoungGuideVOPtr&);
    static Ran walkArrow(StudyMediator&, const YoungGuideVOPtr&);
    static Ran gateMarker(StudyMediator&, const YoungGuideVOPtr&);
    static Ran gateMarkerInFront(StudyMediator&, const YoungGuideVOPtr&);
    static Ran bagItem(StudyMediator&, const YoungGuideVOPtr&);
    static Ran cityNpc(StudyMediator&, const YoungGuideVOPtr&);
    static Ran npcTask(StudyMediator&, const YoungGuideVOPtr&);
    static Ran npcTaskDialog(StudyMediator&, const YoungGuideVOPtr&);
    static Ran npcFunction(StudyMediator&, const YoungGuideVOPtr&);
    static Ran npcFunctionAnywhere(StudyMediator&, const YoungGuideVOPtr&);
    static Ran tolerant(StudyMediator&, const YoungGuideVOPtr&);
    static Ran mine(StudyMediator&, const YoungGuideVOPtr&);
    static Ran equipmentItem(StudyMediator&, const YoungGuideVOPtr&);
    static Ran alertButton(StudyMediator&, const YoungGuideVOPtr&);
    static Ran chipItem(StudyMediator&, const YoungGuideVOPtr&);
    static Ran point(StudyMediator&, const YoungGuideVOPtr&);
    static Ran dimmedPoint(StudyMediator&, const YoungGuideVOPtr&);
    static Ran reward(StudyMediator&, const YoungGuideVOPtr&);
    // ---- conditions (StudySteps.cpp)
    static Ran fieldReady(StudyMediator&, const YoungGuideVOPtr&);
    static Ran cityReady(StudyMediator&, const YoungGuideVOPtr&);
    static Ran roomReady(StudyMediator&, const YoungGuideVOPtr&);
    static Ran screenShows(StudyMediator&, const YoungGuideVOPtr&);
    static Ran taskState(StudyMediator&, const YoungGuideVOPtr&);
    static Ran cardDay(StudyMediator&, const YoungGuideVOPtr&);
    static Ran watch(StudyMediator&, const YoungGuideVOPtr&);
    static Ran unwatch(StudyMediator&, const YoungGuideVOPtr&);
    // ---- commands and sequencing (StudyCommandSteps.cpp)
    static Ran screenText(StudyMediator&, const YoungGuideVOPtr&);
    static Ran showGateMap(StudyMediator&, const YoungGuideVOPtr&);
    static Ran selectGeneral(StudyMediator&, const YoungGuideVOPtr&);
    static Ran hideScreen(StudyMediator&, const YoungGuideVOPtr&);
    static Ran cutSceneMove(StudyMediator&, const YoungGuideVOPtr&);
    static Ran meetEvent(StudyMediator&, const YoungGuideVOPtr&);
    static Ran openFeature(StudyMediator&, const YoungGuideVOPtr&);
    static Ran closeBoards(StudyMediator&, const YoungGuideVOPtr&);
    static Ran fightEndWithMask(StudyMediator&, const YoungGuideVOPtr&);
    static Ran fightEndBoard(StudyMediator&, const YoungGuideVOPtr&);
    static Ran floatMessage(StudyMediator&, const YoungGuideVOPtr&);
    static Ran rankHighlight(StudyMediator&, const YoungGuideVOPtr&);
    static Ran mapArea(StudyMediator&, const YoungGuideVOPtr&);
    static Ran mapScroll(StudyMediator&, const YoungGuideVOPtr&);
    static Ran taskAutoCheck(StudyMediator&, const YoungGuideVOPtr&);
    static Ran openLink(StudyMediator&, const YoungGuideVOPtr&);
    static Ran teamListTop(StudyMediator&, const YoungGuideVOPtr&);
    static Ran formationFill(StudyMediator&, const YoungGuideVOPtr&);
    static Ran nextFeatureHint(StudyMediator&, const YoungGuideVOPtr&);
    static Ran delay(StudyMediator&, const YoungGuideVOPtr&);
    static Ran preload(StudyMediator&, const YoungGuideVOPtr&);
    static Ran nothing(StudyMediator&, const YoungGuideVOPtr&);
    // ---- scripted scene steps (StudySceneSteps.cpp)
    static Ran hudAndSwitches(StudyMediator&, const YoungGuideVOPtr&);
    static Ran monsters(StudyMediator&, const YoungGuideVOPtr&);
    static Ran heroes(StudyMediator&, const YoungGuideVOPtr&);
    static Ran otherPlayers(StudyMediator&, const YoungGuideVOPtr&);
    static Ran walkFigure(StudyMediator&, const YoungGuideVOPtr&);
    static Ran camera(StudyMediator&, const YoungGuideVOPtr&);
    static Ran addFigure(StudyMediator&, const YoungGuideVOPtr&);
    static Ran removeFigure(StudyMediator&, const YoungGuideVOPtr&);
    static Ran animateFigure(StudyMediator&, const YoungGuideVOPtr&);
    static Ran blackCommander(StudyMediator&, const YoungGuideVOPtr&);
    static Ran tapFigure(StudyMediator&, const YoungGuideVOPtr&);
    static Ran figureVisible(StudyMediator&, const YoungGuideVOPtr&);
    static Ran figureTalk(StudyMediator&, const YoungGuideVOPtr&);
    static Ran fieldDoor(StudyMediator&, const YoungGuideVOPtr&);
    static Ran lineUpHint(StudyMediator&, const YoungGuideVOPtr&);
    static Ran commanderBack(StudyMediator&, const YoungGuideVOPtr&);
    static Ran fieldMoves(StudyMediator&, const YoungGuideVOPtr&);
    static Ran gateMarkerState(StudyMediator&, const YoungGuideVOPtr&);
    static Ran mapArrow(StudyMediator&, const YoungGuideVOPtr&);
    static Ran effectClip(StudyMediator&, const YoungGuideVOPtr&);

    // Shared by the rows.
    static Ran waitFor(StudyMediator& study);
    static Ran blockAndWait(StudyMediator& study);
    static Ran highlight(StudyMediator& study, const std::shared_ptr<rt::DisplayObject>& target,
                         const YoungGuideVOPtr& step, bool masked);
    // The first id of the comma list whose cell the screen shows.
    static std::shared_ptr<rt::DisplayObject> itemOf(const char* screen, const std::string& ids);
    static std::shared_ptr<rt::DisplayObject> gateNote(uint32_t gateId);
};
