#pragma once
// The auto-fight driver ("AutoFightSceceManagerMediator", no view, for the
// whole run). It walks the own role forward once a second so that the
// scene's own contact test starts the next fight; fights are never started
// here. Four modes share the one interval:
//
//   | mode       | start / stop                                | tick           |
//   | field      | "AUTO_FIGHT_MOVE_START" / "_STOP"            | walk forward   |
//   | fortress   | "UNDERGOUNRD_AUTO_FIGHT_START" / "_STOP"     | walk, then door|
//   | world boss | "WORLD_BOSS_AUTO_FIGHT" true / false         | walk, then door|
//   | cross fire | "CROSS_FIRE_AUTO_RUN_START" / "_STOP"        | door only      |
//
// A start replaces whatever interval runs without stopping that mode (a
// field target replaced by a room mode keeps its saved key flag until a
// field stop finds an interval to clear); the stop of any mode clears the
// interval whoever set it. The first tick of every start runs inside the
// start. AutoFightProxy.isRun follows the field and fortress notifications
// only, also when the scene was not active and nothing walks.
//
// The walk-forward search ends: one tick tries at most the candidates of
// one sweep of the screen (the target's column down to the bottom, then
// every 18 px column over rows 300 to 480); when none is accepted the tick
// walks nothing and the next tick searches again. A field tick that finds
// the field no longer active ends the field mode as a field stop does
// (interval cleared, key walk restored) without touching isRun, so that
// the next start on entry walks again.
//
// The room modes stop themselves when their room is not active; a room
// with no monsters left and no door on its background layer stops them
// too. With a door they click the first one once (the room walks there and
// asks to pass it); ticks that find monsters again clear that mark. The
// cross-fire panel ("CrossFireMediator", CrossFireAutoPanel) shows the auto
// state anew at every cross-fire start and stop while it is on screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/mvc/Facade.h"

class FieldMediator;

class AutoFightSceceManagerMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "AutoFightSceceManagerMediator";
    static constexpr double TICK_MS = 1000;
    static constexpr int32_t AHEAD = 250, STEP = 18, SWEEP_TOP = 300;

    enum class Mode { None, Field, Fortress, WorldBoss, CrossFireRoom, CrossFireCity };

    explicit AutoFightSceceManagerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(std::move(name), std::move(view)) {}
    ~AutoFightSceceManagerMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The search of one tick: the role at scene (rx, ry), the camera's left
    // edge at cx; `accept` walks to a screen point or refuses it. The
    // accepted point, or none after the bound.
    static std::optional<rt::Point> walkForward(double rx, double ry, double cx,
                                                const std::function<bool(int32_t, int32_t)>& accept);
    // The most candidates one tick tries.
    static int32_t searchBound();

    void fieldStart();
    void fieldStop();
    void fortressStart();
    void fortressStop();
    void worldBossStart();
    void worldBossStop();
    void crossFireStart();
    void crossFireStop();

    // The running mode (None when no interval runs).
    Mode mode() const { return ticker.running() ? mode_ : Mode::None; }

    rt::TimerScope ticker;
    std::weak_ptr<FieldMediator> targetMed;
    bool remberAllowKey = true;
    bool clickDoor = false;
    // Room defeats since the last win or draw.
    int32_t failCount = 0;
    // Draws in a row.
    int32_t dwarCount = 0;
    // Room defeats.
    int32_t dieCount = 0;

private:
    void run(Mode mode);
    void clearTimer();
    void tick();
    void fieldTick();
    void roomTick(bool walks, bool worldBoss);
    void crossFireCityTick();

    Mode mode_ = Mode::None;
};
