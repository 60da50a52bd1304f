/*
 * Runs a trace as a state machine driven by a timer. start rejects or accepts the request, stores
 * the target in type, id and task, then steps once at once and again on every tick. step picks
 * npcStep, gateStep or boardStep by type; each moves the shared `state` as far as the screens on
 * show allow and returns to wait for the next tick. Those three begin with leaving, and the NPC
 * and gate machines share worldMapStep for the way to another city. stop halts the timer, and
 * isSeach reads that same timer, so type and id mean something only while it runs.
 */
#include "GameMvc/Mediator/task/TaskSearchForMediator.h"

#include <cstdlib>
#include <string>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/TraceTargets.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "tool/ClientTextSeam.h"
#include "view/mapGate/NoteComponent.h"
#include "view/newScene/NpcRole.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MapPageXmlUtild.h"

namespace {

std::shared_ptr<WorldMapTrace> worldMap() { return rt::find<WorldMapTrace>("WorldMapMediator"); }

bool worldMapShown() {
    auto map = worldMap();
    return map && map->worldMapOnStage();
}

int32_t maxArea() {
    auto gates = rt::find<MapGateProxy>();
    return gates ? gates->maxArea : 0;
}

// Areas count from 1. Without a MapGateProxy maxArea is 0 and no area is open.
bool areaOpen(int32_t area) { return area >= 1 && area <= maxArea(); }

// The room scene when it is the active one.
std::shared_ptr<FbSceneMediator> activeRoom() {
    auto room = rt::find<FbSceneMediator>();
    return room && room->inScene() ? room : nullptr;
}

// fatherNote as one whole number; a list or any other text reads as 0.
int32_t parentGate(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be used up: "120" gives 120, while "120,121" stops at the comma and
    // gives 0.
    return end && *end == '\0' ? int32_t(value) : 0;
}

// What the commander finds on arriving at the traced NPC: the task dialog
// for a task to accept or hand in (the scientist's event for its task), the
// NPC's function board for any other; then the trace ends.
void arriveAtNpc(const GeneralVOPtr& npc, const TaskVOPtr& task) {
    auto& f = rt::Facade::getInstance();
    if (task && (task->state == 0 || task->state == 2)) {
        if (task->id == TaskSearchForMediator::MEET_MORVANE_TASK_ID) {
            f.sendWithoutBody(EventConst::BEIGIN_MEET_MORVANE_EVENT);
        } else {
            // The board of the other kind is hidden before this one shows; the branch for other
            // tasks does the same the other way round.
            f.send(EventConst::HIDE_UI, std::string("NpcBoardMediator"));
            UIConstWrapper board(&GameConst::TASK_NPC_BOARD_CONST, EventConst::INIT_TASK_NPC_BOARD,
                                 NpcTaskBoardBody{npc, task});
            board.autoRemove = false;
            f.send(EventConst::SHOW_UI, board);
        }
    } else {
        f.send(EventConst::HIDE_UI, std::string("NpcTaskMediator"));
        UIConstWrapper board(&GameConst::NPC_BOARD_CONST, EventConst::NPC_BOARD_INIT, npc);
        board.autoRemove = false;
        f.send(EventConst::SHOW_UI, board);
    }
    // A free function cannot call stop itself, so the end comes back to the mediator through
    // handleNotification. It follows the board messages on all three paths.
    f.send(EventConst::TASK_SEARCH_FOR_STOP);
}

}  // namespace

TaskSearchForMediator::~TaskSearchForMediator() = default;

void TaskSearchForMediator::initView(const std::shared_ptr<rt::DisplayObject>& clip) {
    // Both pointers are set before the null test, so a call without a clip also drops an earlier
    // one, and showClip and hideClip then return at once.
    view_ = clip;
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(clip);
    if (!clip) {
        rt::trace("TaskSearchForMediator: no searching clip; traces run without it");
        return;
    }
    setViewComponent(clip);
    if (auto layers = rt::find<MainMediator>()) layers->addEffect(clip);
    if (clip_) clip_->gotoAndStop(1);
    clip->setVisible(false);
    if (auto target = std::dynamic_pointer_cast<rt::InteractiveObject>(clip)) target->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip)) box->setMouseChildren(false);
}

std::vector<std::string> TaskSearchForMediator::listNotificationInterests() const {
    return {EventConst::TASK_SEARCH_FOR_START, EventConst::TASK_SEARCH_FOR_STOP, EventConst::TASK_SEARCH_FOR_PAUSE};
}

void TaskSearchForMediator::handleNotification(const rt::Notification& note) {
    if (const auto* body = note.body(EventConst::TASK_SEARCH_FOR_START)) {
        start(*body);
    } else if (note.is(EventConst::TASK_SEARCH_FOR_STOP)) {
        stop();
    } else if (const auto* paused = note.body(EventConst::TASK_SEARCH_FOR_PAUSE)) {
        // The pointer was tested, not the value, so a body of false also arrives here and resumes
        // the trace.
        setPause(*paused);
    }
}

std::optional<int32_t> TaskSearchForMediator::remapGate(int32_t gateId, int32_t maxNote) {
    auto gate = gateId > 0 ? FieldXmlUtild::createFieldById(uint32_t(gateId)) : nullptr;
    if (!gate) return std::nullopt;
    const int32_t d = gate->diffcult;
    // With maxNote 120 and a parent of 110, difficulty 5 goes to 110 while 2 and 6 keep their own
    // id. A parent of 120 or more gives 120 for all three. Other difficulties look only at their
    // own id: 130 becomes 120, 90 stays 90.
    if (d == 2 || d == 5 || d == 6) {
        const int32_t parent = parentGate(gate->fatherNote);
        if (parent >= maxNote) return maxNote;
        return d == 5 ? parent : gateId;
    }
    return gateId > maxNote ? maxNote : gateId;
}

void TaskSearchForMediator::start(const TaskSearchBody& body) {
    // All refusals stand before the first write to type, id or task, so a refused request cannot
    // leave a running trace with half of a new target.
    if (auto sweep = rt::find<SweepState>("MopupBoardMediator"); sweep && sweep->isRun()) {
        notice(TEXT_SWEEP_RUNS);
        return;
    }
    if (auto autoFight = rt::find<AutoFightProxy>(); autoFight && autoFight->isRun) {
        notice(TEXT_AUTO_FIGHT_RUNS);
        return;
    }
    auto field = scenes::activeField();
    auto room = activeRoom();
    if ((field && (field->ready || field->sceneInFight())) || (room && (room->ready || room->inFight()))) {
        notice(TEXT_FIGHTING);
        return;
    }
    // A restart would set state back to 0 and repeat the way already made. The id compared is the
    // stored one, which for a gate is the result of remapGate.
    if (isSeach() && body.type == type && body.id == id) return;

    int32_t target = body.id;
    if (body.type == SEARCH_GATE) {
        auto gates = rt::find<MapGateProxy>();
        auto remapped = remapGate(body.id, gates ? gates->maxNote : 0);
        if (!remapped) {
            rt::trace("TaskSearchForMediator: gate", body.id, "is not in the gate table; no trace starts");
            return;
        }
        target = *remapped;
    } else {
        // Only the NPC machine reads `task`, on arrival. The gate machine never does, which is why
        // a gate start can skip this lookup.
        auto store = rt::find<TaskProxy>();
        auto found = store ? store->getTaskById(body.taskId) : nullptr;
        if (!found) {
            rt::trace("TaskSearchForMediator: task", body.taskId, "is not in the task store; the trace ends");
            stop();
            return;
        }
        task = found;
    }
    type = body.type;
    id = target;
    gateType = body.gateType;

    showClip();
    city = nullptr;
    pause_ = false;
    // The old interval ends before the state is reset and a new one begins, so the next tick comes
    // a full STEP_MS after this start.
    stepTimer_.stop();
    state = 0;
    noteMisses_ = 0;
    ++traceStarts_;
    stepTimer_.every(STEP_MS, [this] { step(); });
    // This first step can already finish the trace, for instance a board opened from the city. The
    // timer has to be running by then, because both step and stop return at once without it.
    step();
}

void TaskSearchForMediator::stop() {
    // A stop with no trace running does nothing. `state` and pause_ keep their last values after a
    // stop; start resets them.
    if (!isSeach()) return;
    stepTimer_.stop();
    type = id = gateType = 0;
    city = nullptr;
    hideClip();
}

void TaskSearchForMediator::setPause(bool paused) {
    // The timer ticks on during a pause and step returns at once, so isSeach stays true and the
    // machine resumes from the state it had.
    pause_ = paused;
    if (paused) {
        hideClip();
    } else if (isSeach()) {
        showClip();
    }
}

void TaskSearchForMediator::step() {
    if (pause_ || !isSeach()) return;
    switch (type) {
    case SEARCH_NPC: npcStep(); break;
    case SEARCH_GATE: gateStep(); break;
    case SEARCH_ARMY_TASK_BOARD: stop(); break;
    case SEARCH_BOARD: boardStep(); break;
    default: break;
    }
}

// True means there was nothing to leave and the caller can go on in the same step. False means an
// exit was requested or the trace has ended.
bool TaskSearchForMediator::leaving() {
    if (type == SEARCH_GATE) {
        auto room = activeRoom();
        // Inside a maze room currentField is not consulted: the trace leaves the room even if that
        // field has the target's id.
        const bool maze = room && room->roomVo && room->roomVo->roomType == RoomVO::ARMT_MAZE;
        auto fields = rt::find<FieldSceneProxy>();
        if (!maze && fields && fields->currentField && int32_t(fields->currentField->id) == id) {
            notice(TEXT_ON_TARGET_GATE);
            stop();
            return false;
        }
    }
    // Set before the exit is sent, so the exit is requested once. Later ticks wait in state 1 for
    // a city instead of asking again.
    state = 1;
    if (scenes::activeField()) {
        sendWithoutBody(EventConst::OUT_FIELD);
        return false;
    }
    if (activeRoom()) {
        sendWithoutBody(EventConst::QUIT_FB_OUT_EVENT);
        return false;
    }
    return true;
}

std::shared_ptr<CityMediator> TaskSearchForMediator::cityReady() const {
    auto scene = scenes::activeCity();
    if (!scene) return nullptr;
    // Once a city is chosen, the one the commander came from may still be on the stage. Comparing
    // ids keeps it from passing for the target.
    if (city && (!scene->cityVo || scene->cityVo->id != city->id)) return nullptr;
    return scene;
}

bool TaskSearchForMediator::worldMapStep() {
    if (state == 6) {
        if (!worldMapShown()) return false;
        // A target without a city in the table is reported in the same way as one in a closed
        // area, and the test keeps `city` from being null in state 7.
        if (!city || !areaOpen(city->areaID)) {
            configError("城镇");
            return false;
        }
        state = 7;
    }
    if (state == 7) {
        auto map = worldMap();
        if (!map || !map->worldMapOnStage()) return false;
        map->enterCity(city->areaID, city->id);
        // Back to waiting: state 1 holds until cityReady sees the new city, then looks for the
        // target there.
        state = 1;
    }
    return false;
}

// The states run 0, 1, 3 when the NPC is in the present city, and 0, 1, 2, 6, 7, 1, 3 when it is
// elsewhere. The tests are separate ifs, so one tick can pass through several states.
void TaskSearchForMediator::npcStep() {
    if (state == 0 && !leaving()) return;
    if (state == 1) {
        auto scene = cityReady();
        if (!scene) return;
        state = scene->getNpcById(id) ? 3 : 2;
    }
    if (state == 2) {
        if (auto scene = scenes::activeCity()) scene->openWorldMap();
        state = 6;
        return;
    }
    if (state == 3) {
        auto scene = scenes::activeCity();
        auto npc = scene ? scene->getNpcById(id) : nullptr;
        // The NPC was found in state 1 but may be gone by a later tick; state 1 then searches
        // again.
        if (!npc) {
            state = 1;
            return;
        }
        // The callback holds its own record and task, so a later start that replaces the member
        // does not change what this arrival opens. State stays 3, and each tick calls openNpc
        // again until the trace stops.
        GeneralVOPtr record = npc->role();
        TaskVOPtr traced = task;
        scene->openNpc(npc, [record, traced] { arriveAtNpc(record, traced); });
        return;
    }
    if (state == 6 || state == 7) {
        if (state == 6 && worldMapShown()) city = CityXmlUtild::getCityByNpcId(id);
        worldMapStep();
    }
}

void TaskSearchForMediator::gateStep() {
    if (state == 0 && !leaving()) return;
    const uint32_t gate = uint32_t(id);
    if (state == 1) {
        auto scene = cityReady();
        if (!scene) return;
        const int32_t area = FieldXmlUtild::getNoteAreaById(gate);
        auto gates = rt::find<MapGateProxy>();
        // A gate in the current area needs only the gate map, opened in this same step. For
        // another area the city is chosen first and reached over the world map; state 1 then makes
        // this comparison again.
        if (gates && area == gates->currentArea) {
            state = 2;
        } else {
            city = CityXmlUtild::getCityByArea(area);
            scene->openWorldMap();
            state = 6;
        }
    }
    if (state == 2) {
        if (auto scene = scenes::activeCity()) scene->openMap();
        // Moves on at once so that the map is opened a single time; markGate waits until it is on
        // the stage.
        state = 4;
    }
    if (state == 4) {
        markGate();
        return;
    }
    if (state == 6 || state == 7) worldMapStep();
}

void TaskSearchForMediator::markGate() {
    auto map = rt::find<GateMapTrace>("MapGateMediator");
    if (!map || !map->gateMapOnStage()) return;
    const uint32_t gate = uint32_t(id);
    const int32_t area = FieldXmlUtild::getNoteAreaById(gate);
    const int32_t page = FieldXmlUtild::getNotePageById(gate);
    if (map->shownArea() != area || map->shownPage() != page) {
        // An area or page out of range ends the trace here, before the map is asked to turn to it.
        if (!areaOpen(area) || page > int32_t(MapPageXmlUtild::getMaxPageByArea(area))) {
            configError("节点");
            return;
        }
        map->turnToPage(area, page);
    }
    // A note missing while the page loads proves nothing, so these ticks must not count as misses.
    if (map->pageLoading()) return;
    auto note = map->noteOfGate(gate);
    if (!note) {
        // Copies and other gates the map draws no note for: a bounded wait.
        if (++noteMisses_ >= noteWaitSteps.value()) {
            rt::trace("TaskSearchForMediator: gate", id, "has no note on the gate map after", noteMisses_,
                      "steps; the trace ends");
            stop();
        }
        return;
    }
    const auto& record = note->noteVo();
    // Only a note in state 2 with difficulty 1 or 5 has its face switched: gateType 1 sets mode 0,
    // any other positive value sets 1. The note is refreshed afterwards because the change is made
    // in its record.
    if (gateType > 0 && record && record->state == 2 && (record->diffcult == 1 || record->diffcult == 5)) {
        record->mode = gateType == 1 ? 0 : 1;
        note->updataNote();
    }
    map->markTaskNote(gate);
    stop();
}

void TaskSearchForMediator::boardStep() {
    if (state == 0 && !leaving()) return;
    // Without an active city the machine stays in state 1 and tries again on the next tick.
    if (state == 1 && scenes::activeCity()) {
        send(EventConst::OPEN_SECRETARY_OPENUI_CMD, OpenUiLink{int32_t(1), id});
        stop();
    }
}

void TaskSearchForMediator::configError(const char* what) {
    // The message has to be built before stop, which sets id to 0.
    send(EventConst::XML_READ_ERROR_CHAT_ADD,
         std::string("任务追踪的") + what + std::to_string(id) + "在未开放的地图区域");
    stop();
}

void TaskSearchForMediator::notice(uint32_t text) { send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(text)); }

void TaskSearchForMediator::showClip() {
    if (!view_) return;
    // The shift keeps x on a whole pixel: a difference of 699 gives 349.
    view_->setX(double((int32_t(GameConst::STAGE_WIDTH) - int32_t(view_->width())) >> 1));
    view_->setY(CLIP_Y);
    view_->setVisible(true);
    if (clip_) clip_->gotoAndPlay(1);
}

void TaskSearchForMediator::hideClip() {
    if (!view_) return;
    view_->setVisible(false);
    // A hidden clip is halted as well, and showClip plays it from frame 1 again.
    if (clip_) clip_->gotoAndStop(1);
}

GAME_MEDIATOR(TaskSearchForMediator)
