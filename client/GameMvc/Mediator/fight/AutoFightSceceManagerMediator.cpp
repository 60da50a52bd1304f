/*
 * Plays the automatic walk for field, fortress, world boss and cross-fire by repeating a tick on a
 * single ticker. Notifications start and stop a mode; run() records it, arms the ticker and ticks
 * at once, and tick() passes control to the routine of that mode. Since the modes share the
 * ticker, mode_ and clickDoor, starting one replaces the one before. A room or city tick that
 * finds nothing left to do sends the stop notification, which comes back through
 * handleNotification and ends the mode there.
 */
#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireAutoPanel.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"

namespace {

// A room that is registered but not on show counts as no room, so callers need one null test for
// both cases.
std::shared_ptr<FbSceneMediator> activeRoom() {
    auto room = rt::find<FbSceneMediator>();
    return room && room->sceneActive() ? room : nullptr;
}

void setRun(bool run) {
    if (auto proxy = rt::find<AutoFightProxy>()) proxy->isRun = run;
}

// The first door on the room's background layer (doors stand there in the
// order the room placed them), or none.
std::shared_ptr<rt::DisplayObject> oneDoor(const FbSceneMediator& room) {
    const auto& layer = room.roleBgContainer();
    if (!layer) return nullptr;
    for (const auto& child : layer->children())
        for (const auto& door : room.doors)
            if (door && door == child) return door;
    return nullptr;
}

// The cross-fire panel shows the auto state anew while it is on screen.
void showCrossFireAutoState() {
    auto panel = rt::find<BaseUIMediator>(CrossFireAutoPanel::NAME);
    if (!panel || !panel->isStage()) return;
    if (auto autoPanel = rt::find<CrossFireAutoPanel>()) autoPanel->changeAutoState();
}

}  // namespace

// The ticker's callback holds a bare this, so it must be stopped before the object goes.
AutoFightSceceManagerMediator::~AutoFightSceceManagerMediator() { clearTimer(); }

std::vector<std::string> AutoFightSceceManagerMediator::listNotificationInterests() const {
    return {EventConst::AUTO_FIGHT_MOVE_START,        EventConst::AUTO_FIGHT_MOVE_STOP,
            EventConst::UNDERGOUNRD_AUTO_FIGHT_START, EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP,
            EventConst::WORLD_BOSS_AUTO_FIGHT,        EventConst::CROSS_FIRE_AUTO_RUN_START,
            EventConst::CROSS_FIRE_AUTO_RUN_STOP};
}

// Field and fortress walks mirror their state in AutoFightProxy::isRun, which the auto-fight board
// reads. The cross-fire methods keep theirs in CrossFireProxy::isAuto instead.
void AutoFightSceceManagerMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::AUTO_FIGHT_MOVE_START)) {
        fieldStart();
        setRun(true);
    } else if (note.is(EventConst::AUTO_FIGHT_MOVE_STOP)) {
        fieldStop();
        setRun(false);
    } else if (note.is(EventConst::UNDERGOUNRD_AUTO_FIGHT_START)) {
        fortressStart();
        setRun(true);
    } else if (note.is(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP)) {
        fortressStop();
        setRun(false);
    } else if (const auto* on = note.body(EventConst::WORLD_BOSS_AUTO_FIGHT)) {
        if (*on) worldBossStart();
        else worldBossStop();
    } else if (note.is(EventConst::CROSS_FIRE_AUTO_RUN_START)) {
        crossFireStart();
    } else if (note.is(EventConst::CROSS_FIRE_AUTO_RUN_STOP)) {
        crossFireStop();
    }
}

// ---------------------------------------------------------------- search

int32_t AutoFightSceceManagerMediator::searchBound() {
    const int32_t height = int32_t(GameConst::STAGE_HEIGHT ? GameConst::STAGE_HEIGHT : GameConst::BASE_STAGE_HEIGHT);
    const int32_t width = int32_t(GameConst::STAGE_WIDTH ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH);
    // The first column from the top, then every column over the sweep rows.
    const int32_t firstColumn = height / STEP + 1;
    const int32_t rows = (height - SWEEP_TOP) / STEP + 1;
    const int32_t columns = width / STEP + 2;
    // An upper limit on the points walkForward tries. If STEP were 50 and SWEEP_TOP 100, a stage
    // 1000 wide and 600 high would give 13 + 22 * 11 = 255.
    return firstColumn + columns * rows;
}

std::optional<rt::Point> AutoFightSceceManagerMediator::walkForward(
    double rx, double ry, double cx, const std::function<bool(int32_t, int32_t)>& accept) {
    const int32_t height = int32_t(GameConst::STAGE_HEIGHT ? GameConst::STAGE_HEIGHT : GameConst::BASE_STAGE_HEIGHT);
    const int32_t width = int32_t(GameConst::STAGE_WIDTH ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH);
    // The search starts AHEAD to the right of the role, with the camera's offset taken off x: were
    // AHEAD 100, a role at 700 under a camera at 200 would start at 600. It goes down in steps,
    // then moves one column left and restarts at SWEEP_TOP; past the left edge it jumps to the
    // right one. Callers pass myRoleMove as accept and ignore the returned point, so the accepted
    // test is itself the move.
    int32_t x = int32_t(rx + AHEAD - cx);
    int32_t y = int32_t(ry);
    // The bound ends the search when no point is accepted, since the sweep would otherwise wrap
    // round for ever.
    for (int32_t tried = 0, bound = searchBound(); tried < bound; ++tried) {
        if (accept(x, y)) return rt::Point{double(x), double(y)};
        y += STEP;
        if (y > height) {
            y = SWEEP_TOP;
            x -= STEP;
            if (x < 0) x = width;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- interval

void AutoFightSceceManagerMediator::clearTimer() { ticker.stop(); }

// The ticker must be armed before the first tick: the stop methods return early unless it is
// running, so with the order reversed a stop from that tick would be ignored and the interval
// would start anyway. clearTimer leaves mode_ as it was, so ticker.running() is what tells whether
// a mode is active.
void AutoFightSceceManagerMediator::run(Mode mode) {
    mode_ = mode;
    clearTimer();
    // The first tick runs inside the start; it may stop the mode itself.
    ticker.every(TICK_MS, [this] { tick(); });
    tick();
}

void AutoFightSceceManagerMediator::tick() {
    switch (mode_) {
    case Mode::Field: fieldTick(); break;
    case Mode::Fortress: roomTick(true, false); break;
    case Mode::WorldBoss: roomTick(true, true); break;
    case Mode::CrossFireRoom: roomTick(false, false); break;
    case Mode::CrossFireCity: crossFireCityTick(); break;
    case Mode::None: break;
    }
}

// ---------------------------------------------------------------- field

void AutoFightSceceManagerMediator::fieldStart() {
    auto field = scenes::activeField();
    if (!field) return;
    targetMed = field;
    // The keyboard setting is saved before it is switched off, so that fieldStop can give back
    // what was there.
    remberAllowKey = field->allowKeyBoard();
    field->setAllowKeyBoard(false);
    run(Mode::Field);
}

void AutoFightSceceManagerMediator::fieldStop() {
    // The running test keeps a stop without a start from writing a stale keyboard setting into the
    // field.
    if (!ticker.running()) return;
    clearTimer();
    if (auto field = targetMed.lock()) field->setAllowKeyBoard(remberAllowKey);
    targetMed.reset();
}

void AutoFightSceceManagerMediator::fieldTick() {
    auto field = targetMed.lock();
    if (!field || !field->sceneActive()) {
        fieldStop();
        return;
    }
    // These states only skip the tick; the interval goes on and the walk resumes by itself after a
    // fight.
    if (field->ready || field->sceneInFight() || !field->myRole) return;
    const auto camera = field->scrollRect();
    walkForward(field->myRole->x(), field->myRole->y(), camera.x,
                [&](int32_t x, int32_t y) { return field->myRoleMove(x, y); });
}

// ---------------------------------------------------------------- rooms

void AutoFightSceceManagerMediator::fortressStart() {
    if (!activeRoom()) return;
    clickDoor = false;
    run(Mode::Fortress);
}

void AutoFightSceceManagerMediator::fortressStop() {
    if (!ticker.running()) return;
    clearTimer();
    if (auto room = activeRoom()) room->standMyRole();
}

void AutoFightSceceManagerMediator::worldBossStart() {
    if (!activeRoom()) return;
    clickDoor = false;
    run(Mode::WorldBoss);
}

void AutoFightSceceManagerMediator::worldBossStop() {
    if (!ticker.running()) return;
    clearTimer();
    if (auto room = activeRoom()) room->standMyRole();
}

void AutoFightSceceManagerMediator::roomTick(bool walks, bool worldBoss) {
    // The end is announced by notification instead of by calling the stop method, so other
    // listeners hear of it too.
    const auto stop = [&] {
        if (!walks) send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
        else if (worldBoss) send(EventConst::WORLD_BOSS_AUTO_FIGHT, false);
        else send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    };
    auto room = activeRoom();
    if (!room) return stop();
    if (room->ready || room->inFight()) return;
    if (worldBoss) {
        auto boss = rt::find<FBWorldBossProxy>();
        // While a punishment or countdown runs, neither the walk nor the door is tried.
        if (boss && (boss->punishTime() > 0 || boss->countDownTime() > 0)) return;
    }
    // With monsters left, the role walks towards them and the door mark is cleared. Once the count
    // is 0, the first tick clicks a door and later ticks wait at the mark; a room without a door
    // ends the mode. With walks false the monster count is ignored and the door comes first.
    if (walks && room->monsterNum() > 0) {
        clickDoor = false;
        if (room->myRole) {
            const auto camera = room->scrollRect();
            walkForward(room->myRole->x(), room->myRole->y(), camera.x,
                        [&](int32_t x, int32_t y) { return room->myRoleMove(x, y); });
        }
        return;
    }
    if (clickDoor) return;
    if (auto door = oneDoor(*room)) {
        // The room walks the role to the door and asks the server to pass
        // it, as for a tap on the door; the mark holds until monsters show.
        clickDoor = true;
        send(EventConst::FB_PORT_DOOR_CLICK_EVENT, door);
    } else {
        stop();
    }
}

// ---------------------------------------------------------------- cross fire

void AutoFightSceceManagerMediator::crossFireStart() {
    // The flag is set before the scene is looked at, so it holds even when neither a room nor a
    // city is active and no interval starts.
    if (auto cross = rt::find<CrossFireProxy>()) cross->isAuto = true;
    if (activeRoom()) {
        clickDoor = false;
        run(Mode::CrossFireRoom);
    } else if (scenes::activeCity()) {
        clickDoor = false;
        run(Mode::CrossFireCity);
    }
    showCrossFireAutoState();
    send(PacketConst::CROSS_FIRE_HOOKING_STATE_S, true);
}

void AutoFightSceceManagerMediator::crossFireStop() {
    // The flags are cleared outside the running test for the same reason: cross-fire may be on
    // without an interval.
    if (auto cross = rt::find<CrossFireProxy>()) {
        cross->needNotice = false;
        cross->isAuto = false;
    }
    if (ticker.running()) {
        clearTimer();
        if (auto room = activeRoom()) room->standMyRole();
        else if (auto city = scenes::activeCity()) city->standMyRole();
    }
    showCrossFireAutoState();
    send(PacketConst::CROSS_FIRE_HOOKING_STATE_S, false);
}

// The city mode does no walking of its own; it waits and ends the automatic run once the city is
// no longer active.
void AutoFightSceceManagerMediator::crossFireCityTick() {
    if (!scenes::activeCity()) send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
}

GAME_MEDIATOR(AutoFightSceceManagerMediator)
