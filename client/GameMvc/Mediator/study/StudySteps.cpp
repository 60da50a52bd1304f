/*
 * Plays one tutorial step: its type picks a row in a static table, the row's action runs against
 * the driver, and the caller learns whether to look at the step's next. Actions find their targets
 * through registered mediators and report that they acted, waited or handed over, which is weighed
 * against the row's Next rule. Actions that advance the guide themselves sit in Next::No rows, so
 * one step does not move it twice. Callbacks that may come late go through lateAdvance, which
 * checks that the step still belongs to the guide being played.
 */
#include "GameMvc/Mediator/study/StudySteps.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/StudyStepSeam.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/CityVO.h"
#include "VO/FieldVO.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/task/TaskVO.h"
#include "rt/core/Event.h"
#include "rt/core/Exposable.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/IosTool.h"
#include "tool/StringTool.h"
#include "view/Alert.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/newScene/NpcRole.h"

using Next = StudySteps::Next;
using Ran = StudySteps::Ran;

namespace {

constexpr const char* GENERAL_LIST = "GeneralListInfoMediator";
constexpr const char* EQUIPMENT_BAG = "EquipmentBackpackMediator";
constexpr const char* CHIP_BOARD = "ChipSynethesisMediator_equip";
constexpr const char* MINES = "GrenadeMineMediator";
constexpr const char* CARD_DAYS = "CharacterActiveMediator";
constexpr int32_t HOMETOWN_DRAG_SEAT = 2;  // the team list's third cell
constexpr size_t HOMETOWN_DRAG_TEAM = 3;   // generals the hometown drag needs
constexpr double TASK_DIALOG_MASK_MS = 200;

std::shared_ptr<TaskGuideProxy> guide() { return rt::find<TaskGuideProxy>(); }

// Gives false while the generals are not loaded, so a caller cannot tell "not owned" from "not
// known yet".
bool owned(int32_t generalId) {
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals || !generals->generalArr()) return false;
    const auto& list = *generals->generalArr();
    return std::any_of(list.begin(), list.end(),
                       [&](const GeneralVOPtr& g) { return g && coreOf(*g).id == generalId; });
}

}  // namespace

// ---------------------------------------------------------------- the table

// Every step type, its `next` rule and its action. Types not listed do
// nothing and advance when `next` is set.
const std::vector<StudySteps::Row>& StudySteps::table() {
    // Built on the first call and never changed, so the row pointers handed out by row() stay
    // valid for the whole run.
    static const std::vector<Row> rows = {
        // highlights: the player taps a control
        Row{0, Next::Yes, &common},
        Row{98, Next::Yes, &common},
        Row{99, Next::Yes, &formationDrag},
        Row{2, Next::Ready, &walkArrow},
        Row{4, Next::Ready, &gateMarker},
        Row{44, Next::Yes, &gateMarkerInFront},
        Row{12, Next::No, &bagItem},
        Row{40, Next::Yes, &cityNpc},
        Row{41, Next::Yes, &npcTask},
        Row{42, Next::No, &npcTaskDialog},
        Row{43, Next::No, &npcFunction},
        Row{60, Next::Yes, &npcFunctionAnywhere},
        Row{45, Next::Yes, &tolerant},
        Row{48, Next::Yes, &tolerant},
        Row{59, Next::Yes, &tolerant},
        Row{49, Next::Ready, &mine},
        Row{55, Next::Ready, &equipmentItem},
        Row{56, Next::Ready, &alertButton},
        Row{62, Next::Ready, &chipItem},
        Row{15, Next::No, &point},
        Row{16, Next::No, &point},
        Row{47, Next::Yes, &dimmedPoint},
        Row{19, Next::Yes, &reward},
        // conditions: advance once they hold, wait until then
        Row{10, Next::No, &fieldReady},
        Row{39, Next::No, &cityReady},
        Row{51, Next::No, &roomReady},
        Row{11, Next::No, &screenShows},
        Row{65, Next::No, &taskState},
        Row{50, Next::No, &cardDay},
        Row{21, Next::Ready, &watch},
        Row{22, Next::Ready, &unwatch},
        // commands to screens and features
        Row{1, Next::Yes, &screenText},
        Row{13, Next::Yes, &showGateMap},
        Row{14, Next::Yes, &selectGeneral},
        Row{17, Next::Yes, &hideScreen},
        Row{20, Next::Yes, &cutSceneMove},
        Row{23, Next::Yes, &meetEvent},
        Row{24, Next::Yes, &openFeature},
        Row{36, Next::Yes, &closeBoards},
        Row{38, Next::Yes, &fightEndWithMask},
        Row{100, Next::Yes, &fightEndBoard},
        Row{46, Next::Yes, &floatMessage},
        Row{52, Next::Yes, &rankHighlight},
        Row{53, Next::Ready, &mapArea},
        Row{67, Next::Ready, &mapScroll},
        Row{57, Next::Yes, &taskAutoCheck},
        Row{63, Next::Yes, &openLink},
        Row{66, Next::Yes, &teamListTop},
        Row{64, Next::No, &formationFill},
        Row{101, Next::Yes, &nextFeatureHint},
        // scripted scene steps on the current scene
        Row{25, Next::Yes, &hudAndSwitches},
        Row{26, Next::Yes, &monsters},
        Row{27, Next::Yes, &heroes},
        Row{28, Next::Yes, &otherPlayers},
        Row{29, Next::Yes, &walkFigure},
        Row{30, Next::Yes, &camera},
        Row{31, Next::Yes, &addFigure},
        Row{32, Next::Yes, &removeFigure},
        Row{33, Next::Yes, &animateFigure},
        Row{34, Next::Yes, &blackCommander},
        Row{35, Next::Yes, &tapFigure},
        Row{37, Next::Yes, &figureVisible},
        Row{54, Next::Yes, &figureTalk},
        Row{9, Next::Yes, &fieldDoor},
        Row{18, Next::Yes, &lineUpHint},
        Row{70, Next::Yes, &commanderBack},
        Row{71, Next::Yes, &fieldMoves},
        Row{3, Next::Ready, &gateMarkerState},
        Row{6, Next::Yes, &mapArrow},
        Row{8, Next::Yes, &effectClip},
        // sequencing
        Row{5, Next::Yes, &delay},
        Row{61, Next::No, &preload},
        Row{7, Next::Yes, &nothing},
        Row{58, Next::Yes, &nothing},
    };
    return rows;
}

const StudySteps::Row* StudySteps::row(int32_t type) {
    // The first row of a type wins, so a second row with the same number would never be reached.
    for (const Row& r : table())
        if (r.type == type) return &r;
    return nullptr;
}

// Combines the row's rule with what the action reported. A Waited result gives true for cityNpc,
// whose row is Next::Yes, but false for mapArea, whose row is Next::Ready.
bool StudySteps::looksAtNext(Next next, Ran ran) {
    // Comes before the switch because a handed-over step overrides every rule, Next::Yes included.
    if (ran == Ran::HandedOver) return false;
    switch (next) {
    case Next::Yes: return true;
    case Next::Ready: return ran == Ran::Acted;
    case Next::No: return false;
    }
    return false;
}

bool playStudyStep(StudyMediator& study, const YoungGuideVOPtr& step) { return StudySteps::play(study, step); }

bool StudySteps::play(StudyMediator& study, const YoungGuideVOPtr& step) {
    const Row* r = row(step->type);
    if (!r) return true;  // a type the table does not hold does nothing
    // The action runs first and its result is the second argument, so a Next::No action still
    // takes full effect although play returns false.
    return looksAtNext(r->next, r->action(study, step));
}

// ---------------------------------------------------------------- shared

int32_t StudySteps::number(const std::string& text) {
    // Step fields hold numbers as text. "12" and " +12px" give 12, since trailing text is ignored;
    // an empty string, "abc" and a value too large for 32 bits give 0. Callers therefore cannot
    // tell a bad number from a real 0.
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    // from_chars takes a minus sign but neither leading spaces nor a plus, so both are stepped
    // over by hand.
    if (begin < end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc{} ? value : 0;
}

// Asks whether the screen has its component, shown or not; onStage is the stricter test. Other
// mediators are asked for their view component when the name is not a BaseUIMediator.
bool StudySteps::bound(const std::string& screen) {
    if (auto ui = rt::find<BaseUIMediator>(screen)) return ui->hasComponent();
    auto any = rt::find<rt::Mediator>(screen);
    return any && any->viewComponent();
}

bool StudySteps::onStage(const std::string& screen) {
    if (auto ui = rt::find<BaseUIMediator>(screen)) return ui->isStage();
    auto any = rt::find<rt::Mediator>(screen);
    // The view can exist without being displayed, and it can be missing altogether, so it is
    // tested before its stage is read.
    return any && any->viewComponent() && any->viewComponent()->stage();
}

// A scene is ready once it is entered and the player's own role exists in it. Two mediator base
// classes are tried, as the name may belong to either; an unknown name is not ready.
bool StudySteps::sceneReady(const std::string& scene) {
    if (auto s = rt::find<BaseSceneMediator>(scene)) return s->inScene() && s->myRole;
    if (auto room = rt::find<FbBaseSceneMediator>(scene)) return room->inScene() && room->myRole;
    return false;
}

bool StudySteps::gateMapShows() { return onStage(MapGateMediator::NAME); }

std::function<void()> StudySteps::lateAdvance(const YoungGuideVOPtr& step) {
    // Held weakly, so a pending timer or load does not keep the step of a finished guide alive.
    std::weak_ptr<YoungGuideVO> weak = step;
    return [weak] {
        auto g = guide();
        auto s = weak.lock();
        if (!g || !s) return;
        const auto& steps = g->guideStepArr();
        // Looks for this very step object, not an equal one, in the list of the guide now playing.
        // A callback left over from an earlier guide therefore cannot move the new one.
        if (std::find(steps.begin(), steps.end(), s) == steps.end()) return;  // another guide plays now
        g->doNextStep();
    };
}

Ran StudySteps::waitFor(StudyMediator& study) {
    // The driver's wait state and the Waited result belong together: the first tells the driver,
    // the second stops a Next::Ready row from moving on.
    study.wait();
    return Ran::Waited;
}

// Used where taps should not get through while the step waits; plain waitFor adds no blocker.
Ran StudySteps::blockAndWait(StudyMediator& study) {
    study.fullBlocker();
    return waitFor(study);
}

Ran StudySteps::highlight(StudyMediator& study, const std::shared_ptr<rt::DisplayObject>& target,
                          const YoungGuideVOPtr& step, bool masked) {
    // change1 giving false means the step's next must not be looked at, which HandedOver ensures
    // under any row.
    return study.change1(target, step, masked) ? Ran::Acted : Ran::HandedOver;
}

std::shared_ptr<rt::DisplayObject> StudySteps::itemOf(const char* screen, const std::string& ids) {
    auto views = rt::find<GuideItemViews>(screen);
    if (!views) return nullptr;
    // The ids are tried in order and the first with a view wins: for "12,15" with no view for 12,
    // the view of 15 is returned. Null means that the screen or all of the items are missing.
    for (const std::string& id : StringTool::split(ids, ","))
        if (auto cell = views->guideItemView(number(id))) return cell;
    return nullptr;
}

std::shared_ptr<rt::DisplayObject> StudySteps::gateNote(uint32_t gateId) {
    auto map = rt::find<MapGateMediator>();
    return map ? map->getNoteComponentByID(gateId) : nullptr;
}

// ---------------------------------------------------------------- highlights

Ran StudySteps::common(StudyMediator& study, const YoungGuideVOPtr& step) {
    // A step with talk text is a dialogue and needs no target, so it is settled before the lookup
    // and cannot end up waiting.
    if (!step->talk.empty()) {
        study.talk(step);
        return Ran::Acted;
    }
    auto target = StudyMediator::accepted(study.getTargetDisplayObjectArr(*step), *step);
    if (!target) return waitFor(study);
    return highlight(study, target, step, step->isMask);
}

// In the hometown guide, checks first whether the drag can and need be done, then plays as a
// common highlight. In other guides it is the common highlight straight away.
Ran StudySteps::formationDrag(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto g = guide();
    if (g && g->currentGuideID() == StudyMediator::HOMETOWN_GUIDE) {
        auto generals = rt::find<GeneralInfosProxy>();
        // A missing proxy or list counts as a team of 0 and so ends in the hand-over below.
        const size_t team = generals && generals->teamGeneralArr() ? generals->teamGeneralArr()->size() : 0;
        if (team < HOMETOWN_DRAG_TEAM) return Ran::HandedOver;  // nothing to drag: nothing at all
        auto hometown = rt::find<GeneralHometownMediator>();
        if (hometown && hometown->hasComponent()) {
            const auto rows = hometown->rows();
            // Index 2 needs at least three rows. With fewer the seat cannot be checked, and the
            // highlight is played.
            if (rows.size() > size_t(HOMETOWN_DRAG_SEAT)) {
                const auto& cell = rows[HOMETOWN_DRAG_SEAT];
                // The seat already holds one of the player's generals, so no highlight is drawn
                // and next is not looked at.
                if (cell && cell->general() && owned(coreOf(*cell->general()).id)) return Ran::HandedOver;
            }
        } else {
            // Marks the driver as waiting but does not return: common still runs, and its result
            // is the one reported.
            study.wait();  // the board is not built yet; the step goes on
        }
    }
    return common(study, step);
}

Ran StudySteps::walkArrow(StudyMediator& study, const YoungGuideVOPtr& step) {
    // An empty mediator stands for the field, which also must not be covered by the gate map. A
    // scene given by name is tested for readiness alone.
    const bool ready =
        step->mediator.empty() ? sceneReady(StudyMediator::FIELD) && !gateMapShows() : sceneReady(step->mediator);
    if (!ready) return blockAndWait(study);
    auto arrow = rt::createSkin(StudyMediator::LIBRARY, "MoveArrow");
    if (!arrow) {
        rt::trace("StudyMediator: no MoveArrow in", StudyMediator::LIBRARY, "; an empty one stands in");
        // Keeps the arrow non-null for the position, listener and highlight below.
        arrow = rt::make<rt::Sprite>();
    }
    arrow->setPosition(step->x, step->y);
    if (study.container) study.container->addChild(arrow);
    study.moveArrow = arrow;
    // The walk goes first, then the completion takes the arrow away.
    study.attach(arrow).listen(*arrow, rt::MouseEvent::CLICK, [&study](rt::Event& e) {
        auto* mouse = dynamic_cast<rt::MouseEvent*>(&e);
        if (!mouse) return;
        // The tap is sent on as a walk target in scaled stage coordinates: with a pointScale of 2,
        // a tap at (100, 50) goes out as (200, 100).
        study.send(EventConst::CHAT_BORDER_CLICK_EVENT,
                   rt::Point{mouse->stageX * IosTool::pointScale, mouse->stageY * IosTool::pointScale});
    });
    return highlight(study, arrow, step, step->isMask);
}

Ran StudySteps::gateMarker(StudyMediator& study, const YoungGuideVOPtr& step) {
    // The marker may exist while the gate map is off the stage, where it could not be tapped, so
    // the map is checked first.
    auto note = gateMapShows() ? gateNote(step->noteID) : nullptr;
    if (!note) return waitFor(study);
    note->setVisible(step->visible);
    return highlight(study, note, step, step->isMask);
}

Ran StudySteps::gateMarkerInFront(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto note = gateMapShows() ? gateNote(step->noteID) : nullptr;
    if (!note) return waitFor(study);
    // Written into the step itself, so the flag stays off if this step object is played again. It
    // has to come before highlight, which is given the step.
    step->isFlick = false;
    // Adding a child again to its own parent moves it to the top of that parent, above the other
    // markers.
    if (auto* parent = note->parent()) parent->addChild(note);
    const Ran ran = highlight(study, note, step, step->isMask);
    // Sent after highlight, so that a mask put up by then is taken down again. The result is kept
    // aside because it must still be returned.
    study.send(EventConst::HIDE_MASK);
    return ran;
}

Ran StudySteps::bagItem(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto item = itemOf(StudyMediator::BAG, step->target);
    if (!item) return waitFor(study);
    // The item is there but the general list is not built yet, so taps are blocked meanwhile. A
    // missing item waits without a blocker.
    if (!bound(GENERAL_LIST)) return blockAndWait(study);
    return highlight(study, item, step, step->isMask);
}

Ran StudySteps::cityNpc(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto city = rt::find<CityMediator>();
    auto npc = city ? city->getNpcById(int32_t(step->npcID)) : nullptr;
    if (!npc) return waitFor(study);
    // The mask is on whatever the step's isMask says.
    return highlight(study, npc, step, true);
}

Ran StudySteps::npcTask(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto board = rt::find<NpcBoardMediator>();
    // Task ids are tried in order and the first one listed on the board is highlighted. If none is
    // listed, or the board is not built, the step waits.
    if (board && board->hasComponent())
        for (const std::string& id : step->taskID)
            if (auto entry = board->getTaskItemById(number(id))) return highlight(study, entry, step, step->isMask);
    return waitFor(study);
}

Ran StudySteps::npcTaskDialog(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto dialog = rt::find<rt::Mediator>(StudyMediator::NPC_TASK_DIALOG);
    if (!dialog || !onStage(StudyMediator::NPC_TASK_DIALOG)) return waitFor(study);
    // The list is reached by its member name, so renaming that member in the dialog would leave
    // this step waiting.
    auto* list = rt::resolvePathAs<rt::DisplayObject>(dialog.get(), "funCombList");
    if (!list) return waitFor(study);
    // The mask is hidden 200 ms later. The callback goes through the facade and captures nothing,
    // so it does not depend on the driver or dialog still being there.
    rt::setTimeout([] { rt::Facade::getInstance().send(EventConst::HIDE_MASK); }, TASK_DIALOG_MASK_MS);
    // The lookup gives a raw pointer while highlight takes shared ownership, so the owning pointer
    // is recovered from the object itself.
    const Ran ran = highlight(study, list->weak_from_this().lock(), step, false);
    // Comes last, so it also drops anything highlight has stored there.
    study.taskGuide_.reset();
    return ran;
}

namespace {
// The NPC function board's entry for the function, while the board is on
// the stage (or, with `bound`, only bound to its skin).
std::shared_ptr<rt::DisplayObject> functionEntry(uint32_t funID, bool bound) {
    auto board = rt::find<NpcBoardMediator>();
    if (!board || !(bound ? board->hasComponent() : board->isStage())) return nullptr;
    return board->getFunItemById(int32_t(funID));
}
}  // namespace

Ran StudySteps::npcFunction(StudyMediator& study, const YoungGuideVOPtr& step) {
    // The board must be on the stage here; npcFunctionAnywhere is content with a board that is
    // merely built.
    auto entry = functionEntry(step->funID, false);
    if (!entry) return waitFor(study);
    const Ran ran = highlight(study, entry, step, false);
    study.taskGuide_.reset();
    return ran;
}

Ran StudySteps::npcFunctionAnywhere(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto entry = functionEntry(step->funID, true);
    if (!entry) return waitFor(study);
    return highlight(study, entry, step, step->isMask);
}

Ran StudySteps::tolerant(StudyMediator& study, const YoungGuideVOPtr& step) {
    // Follows the same path as common, but with the other target lookup and without the dialogue
    // case.
    auto target = StudyMediator::accepted(study.getTargetDisplayObjectArr1(*step), *step);
    if (!target) return waitFor(study);
    return highlight(study, target, step, step->isMask);
}

Ran StudySteps::mine(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto mines = rt::find<GuideMines>(MINES);
    auto current = mines ? mines->getCurrentMine() : nullptr;
    // Taps are blocked until there is a current mine to point at.
    if (!current) return blockAndWait(study);
    return highlight(study, current, step, step->isMask);
}

Ran StudySteps::equipmentItem(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto item = itemOf(EQUIPMENT_BAG, step->target);
    if (!item) return waitFor(study);
    return highlight(study, item, step, step->isMask);
}

Ran StudySteps::alertButton(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto layers = rt::find<MainMediator>();
    auto alert = layers ? layers->alert() : nullptr;
    // The alert object can be held while it is not displayed, so its stage is tested as well as
    // its button.
    if (!alert || !alert->stage() || !alert->yesBtn) return waitFor(study);
    return highlight(study, alert->yesBtn, step, step->isMask);
}

Ran StudySteps::chipItem(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto item = itemOf(CHIP_BOARD, step->target);
    if (!item) return waitFor(study);
    // pointTarget1 reports nothing back, so reaching it counts as acted, and the Next::Ready row
    // then looks at next.
    study.pointTarget1(item, step);
    return Ran::Acted;
}

// Both rows that use this are Next::No, so pointing at the target never moves the guide through
// next.
Ran StudySteps::point(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto target = StudyMediator::accepted(study.getTargetDisplayObjectArr(*step), *step);
    if (!target) return waitFor(study);
    study.pointTarget(target, step);
    return Ran::Acted;
}

Ran StudySteps::dimmedPoint(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto target = StudyMediator::accepted(study.getTargetDisplayObjectArr1(*step), *step);
    if (!target) return waitFor(study);
    study.pointTarget1(target, step);
    return Ran::Acted;
}

Ran StudySteps::reward(StudyMediator& study, const YoungGuideVOPtr& step) {
    study.change(step);
    return Ran::Acted;
}

// ---------------------------------------------------------------- conditions

namespace {
// A condition that holds clears the blocker and advances; one that does not
// draws the full blocker and waits.
Ran condition(StudyMediator& study, bool holds) {
    // Waited and Acted make no difference to the caller here, as the rows that use this are
    // Next::No.
    if (!holds) {
        study.fullBlocker();
        study.wait();
        return Ran::Waited;
    }
    study.clearBlocker();
    // The guide moves on from here, after the blocker is cleared, so the next step starts without
    // this one's blocker.
    if (auto g = guide()) g->doNextStep();
    return Ran::Acted;
}
}  // namespace

Ran StudySteps::fieldReady(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto field = rt::find<FieldMediator>();
    // A noteID of 0 accepts any field. Otherwise the field's data must be loaded and match: with
    // noteID 12, standing in field 7 keeps the step waiting.
    const bool holds = field && sceneReady(StudyMediator::FIELD) && !gateMapShows() &&
                       (step->noteID == 0 || (field->fieldVo() && field->fieldVo()->id == step->noteID));
    return condition(study, holds);
}

Ran StudySteps::cityReady(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto city = rt::find<CityMediator>();
    // The same rule as for the field, with 0 for any city, but the gate map is not looked at.
    const bool holds = city && sceneReady(StudyMediator::CITY) &&
                       (step->noteID == 0 || (city->cityVo && uint32_t(city->cityVo->id) == step->noteID));
    return condition(study, holds);
}

Ran StudySteps::roomReady(StudyMediator& study, const YoungGuideVOPtr&) {
    // Rooms are not told apart by noteID: any ready room will do, as long as the gate map does not
    // cover it.
    return condition(study, sceneReady(StudyMediator::ROOM) && !gateMapShows());
}

Ran StudySteps::screenShows(StudyMediator& study, const YoungGuideVOPtr& step) {
    return condition(study, onStage(step->mediator));
}

Ran StudySteps::taskState(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto tasks = rt::find<TaskProxy>();
    // Only the first task id counts. An empty list gives an empty string, which is looked up as
    // task 0.
    const std::string first = step->taskID.empty() ? "" : step->taskID.front();
    auto task = tasks ? tasks->getTaskById(number(first)) : nullptr;
    // dir holds the wanted state as text: "3" waits until the task's state is 3. Unlike the
    // conditions above, this wait draws no blocker.
    if (!task || task->mState() != number(step->dir)) return waitFor(study);
    study.advance();
    return Ran::Acted;
}

Ran StudySteps::cardDay(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto board = rt::find<GuideCardDays>(CARD_DAYS);
    if (!board || !board->guideReady()) return waitFor(study);
    // The card is set before the guide advances, so the following step finds the board already on
    // that day.
    board->setCardToDay(number(step->index));
    study.advance();
    return Ran::Acted;
}

Ran StudySteps::watch(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto target = StudyMediator::accepted(study.getTargetDisplayObjectArr(*step), *step);
    if (!target) return waitFor(study);
    // The step to go back to is stored before the watch starts, so it is in place from the first
    // moment the target is watched.
    if (auto g = guide()) g->saveStep = step->backStep;
    study.watchTarget(target);
    return Ran::Acted;
}

Ran StudySteps::unwatch(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto target = StudyMediator::accepted(study.getTargetDisplayObjectArr(*step), *step);
    if (!target) return waitFor(study);
    // The target is found afresh from the step, so it has to resolve to the same object that watch
    // was given.
    study.unwatchTarget(target.get());
    return Ran::Acted;
}
