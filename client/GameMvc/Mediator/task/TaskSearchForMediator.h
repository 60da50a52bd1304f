#pragma once
// Task tracing ("TaskSearchForMediator", registered at start, lives for the
// whole run): takes the commander to a task's target without further input.
// Out of the field or dungeon room, across the world map into the right
// city, then up to an NPC whose dialog or function board it opens, to the
// gate map turned to the target gate's page with the gate marked, or to a
// board opened through the HUD's link router.
//
// "TASK_SEARCH_FOR_START" (TaskSearchBody) starts a trace, "_STOP" ends it,
// "_PAUSE" (bool) pauses it (the leave confirmations of fields and rooms).
// A running trace steps every 1000 ms (one repeating interval, never two)
// and once at its start; the searching clip the HUD hands over by initView
// plays in the middle of the screen meanwhile.
//
// Start refusals (a floating notice, the running trace unchanged): a sweep
// runs (client text 6021), auto-fight runs (379), the field or the room
// lines up for a fight or fights (4501). A start for the target being
// traced is ignored. A gate id the gate table lacks is refused with one
// diagnostic line; a start of an NPC or board kind for a task the store
// lacks ends a running trace, as a stop does, with one diagnostic line.
//
// The gate machine waits on the gate map for the target's note. The map
// draws notes of difficulty 1 and 3 only, so a copy (difficulty 2 or 6,
// traced by its own id) has none: after `noteWaitSteps` steps without the
// note on the shown map the trace ends with one diagnostic line.
//
// The map screens are reached only through TraceTargets.h (WorldMapTrace
// under "WorldMapMediator", GateMapTrace under "MapGateMediator"); a
// missing one counts as not on the stage.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Event/TaskBodies.h"
#include "VO/CityVO.h"
#include "VO/task/TaskVO.h"
#include "rt/core/Limits.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

namespace rt {
class MovieClip;
}
class CityMediator;

class TaskSearchForMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "TaskSearchForMediator";
    // Trace kinds (the searchType of a task target).
    static constexpr int32_t SEARCH_NPC = 1, SEARCH_GATE = 2, SEARCH_ARMY_TASK_BOARD = 3, SEARCH_BOARD = 4;
    static constexpr double STEP_MS = 1000;
    static constexpr double CLIP_Y = 150;
    static constexpr uint32_t TEXT_SWEEP_RUNS = 6021, TEXT_AUTO_FIGHT_RUNS = 379, TEXT_FIGHTING = 4501,
                              TEXT_ON_TARGET_GATE = 4502;
    static constexpr int32_t MEET_MORVANE_TASK_ID = 160101000;
    // Steps the gate machine looks for a note missing from the shown map.
    static inline rt::Limit noteWaitSteps{"task.traceNoteWaitSteps", 5};

    explicit TaskSearchForMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}
    ~TaskSearchForMediator() override;

    // ---- state of the running trace
    int32_t type = 0;      // trace kind; 0 when none
    int32_t id = 0;        // target id (a gate after its remapping)
    int32_t gateType = 0;  // gate face: 0 none, 1 normal, other positive hero
    TaskVOPtr task;        // set by every start but of a gate, kept by a gate start
    int32_t state = 0;     // 0, 1, 2, 3, 4, 6 or 7
    CityVOPtr city;        // the target city the machine chose

    bool pause() const { return pause_; }
    // How many traces were started: each restart counts one more.
    uint32_t traceStarts() const { return traceStarts_; }
    // True while a trace runs, paused or not (the field reads it).
    bool isSeach() const { return stepTimer_.running(); }

    // Takes the HUD's searching clip: on top of the effect layer, stopped,
    // hidden, taking no input. A plain sprite serves as well (it only shows
    // and hides).
    virtual void initView(const std::shared_ptr<rt::DisplayObject>& clip);

    void start(const TaskSearchBody& body);
    void stop();
    void setPause(bool paused);
    // One step of the machine of the running kind (nothing while paused).
    void step();

    // The gate a gate trace goes to: difficulty 2, 5 and 6 by their parent
    // (fatherNote as one integer, else 0), others capped at maxNote. Null
    // when the gate table lacks the id.
    static std::optional<int32_t> remapGate(int32_t gateId, int32_t maxNote);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void showClip();
    void hideClip();
    void notice(uint32_t text);
    // State 0: leave the field or room; false when the step ends here.
    bool leaving();
    void npcStep();
    void gateStep();
    void boardStep();
    // States 6 and 7 of the NPC and gate machines.
    bool worldMapStep();
    void markGate();
    void configError(const char* what);
    // The city scene when it is active and shows `city` (or any city while
    // none is chosen).
    std::shared_ptr<CityMediator> cityReady() const;

    bool pause_ = false;
    rt::TimerScope stepTimer_;
    uint32_t traceStarts_ = 0;
    int noteMisses_ = 0;
    std::shared_ptr<rt::DisplayObject> view_;
    std::shared_ptr<rt::MovieClip> clip_;  // the view when it is a clip (it then plays)
};
