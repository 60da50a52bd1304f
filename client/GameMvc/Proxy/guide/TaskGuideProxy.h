#pragma once
// The tutorial's sequencer and the feature-open string, registered as
// "TaskGuideProxy".
//
// A guide is the list of steps of one id of "config/youngguidecfg.xml"
// (YoungGuideXMLUtil, a fresh list per start). The steps play in order, one
// at a time: a step whose movieID is above 0 goes to the movie player
// ("PLAY_MOVIE_EVENT", which calls doNextStep when the movie ends; movie 2
// gets no call, so the guide stays on its step), any other to the step
// driver ("DO_STUDY" with the step). Playing is synchronous: an advance the
// driver makes from inside ("DO_STUDY" of a step that goes on at once) runs
// to its end before the outer advance sends its save.
//
// Progress goes to the server as SAVE_GUIDE (op 293, int32 guide id) when
// an advance reaches a step marked isSave and when the guide ends (then
// "OVER_STUDY" follows). A save while currentGuideID is 0 (the formation
// screens set it so when they finish a drag step themselves) sends guide 7
// and keeps 7.
//
// A step that is not ready asks for a replay (startWait): one one-shot
// 200 ms timer, restarted at every request, sends "DO_STUDY" again. After
// 4000 replays of one step the next request gives up: the timer stops,
// isRun reads false and one diagnostic line names the step; what the step
// drew stays, and a handler it left can still advance the guide. Every
// step played starts its count at 0.
//
// A guide whose steps animate scene figures (type 33) and that has no
// preload step of its own (type 61) gets one, right after its first field
// or room wait (type 10 or 51) or else in front, so that the figures'
// sheets are cut before they show.
//
// An advance or a replay before any guide has started does nothing; a
// start with an id that has no steps starts nothing and leaves isRun as it
// was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/YoungGuideVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

class TaskGuideProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TaskGuideProxy";
    static constexpr double WAIT_MS = 200;
    static constexpr int32_t MAX_REPLAYS = 4000;
    static constexpr int32_t DEFAULT_SAVE_ID = 7;  // saved when currentGuideID is 0
    static constexpr int32_t SILENT_MOVIE = 2;     // a movie that does not advance the guide
    // Step types the sequencer looks at.
    static constexpr int32_t WAIT_FIELD = 10;
    static constexpr int32_t WAIT_ROOM = 51;
    static constexpr int32_t ADD_FIGURE = 31;
    static constexpr int32_t PLAY_FIGURE = 33;
    static constexpr int32_t PRELOAD = 61;

    explicit TaskGuideProxy(std::string name = NAME);
    ~TaskGuideProxy() override;

    // ---- the sequencer
    // Starts that guide, replacing any running guide.
    virtual void startStudyGuide(int32_t id);
    // The current step is done: plays the next one or ends the guide.
    void doNextStep();
    // The current step cannot run yet: replays it after 200 ms.
    void startWait();
    // Stops the wait timer; index and steps stay.
    void stop();
    // Moves the index past the current run of talk steps (the current step
    // whatever its talk); the caller then calls doNextStep.
    void skipTalk();
    // Inserts a step before `at`, or with a negative `at` at the current
    // index (it becomes the current step). The caller plays it.
    void addStep(YoungGuideVOPtr step, int32_t at = -1);
    // The asset paths of the figure skins of the guide's type-31 steps, each
    // once, in first-seen order.
    std::vector<std::string> getUrls() const;
    // REQUEST_GUIDE (op 280), empty.
    void requestGuide();
    // Index += n; inside the list, plays that step to the driver and saves
    // when it is marked.
    void skipStep(int32_t n);

    // ---- its state
    bool isRun() const { return isRun_; }
    // For the screens that end a guide themselves and for tests.
    void setRun(bool run) { isRun_ = run; }
    int32_t taskStep() const { return taskStep_; }
    void setTaskStep(int32_t index) { taskStep_ = index; }
    int32_t totalStep() const { return int32_t(guideStepArr_.size()); }
    int32_t currentGuideID() const { return currentGuideID_; }
    void setCurrentGuideID(int32_t id) { currentGuideID_ = id; }
    const std::vector<YoungGuideVOPtr>& guideStepArr() const { return guideStepArr_; }
    // The replays made for the current step.
    int32_t retries() const { return num_; }
    bool waiting() const { return waitTimer_.running(); }

    // True while a tutorial dialogue shows (the step driver sets it).
    bool isTalk = false;
    // Mediator names the running guide uses; emptied at the start and the
    // end of a guide, absent before the first guide. The step driver
    // appends to it.
    std::optional<std::vector<std::string>> excludesCloseMediator;
    // The back index of the current watch step (type 21).
    int32_t saveStep = 0;

    // ---- the feature-open string
    // One "0" or "1" per open index; "0" (every feature closed) until the
    // enter snapshot arrives. Written by the enter snapshot, "OPEN_LV_R"
    // and "SELF_OPEN_LV" only.
    std::string openStr = "0";
    // Stored from the enter snapshot and the pushed player values; read by
    // nothing yet.
    bool passBtnFlag = false;
    // The open test of an open index on openStr.
    bool hasOpen(uint32_t openIndex) const;
    // The open test of a row of GameConst::OPEN_LV_ARR (its openIndex, 0
    // when it has none); false for a row number outside the table.
    bool hasOpenRow(std::size_t row) const;
    // The same on the registered proxy; false when none is registered.
    static bool rowOpen(std::size_t row);

private:
    bool inList(int32_t index) const { return index >= 0 && index < totalStep(); }
    void play(const YoungGuideVOPtr& step);
    void replay();
    void save();

    std::vector<YoungGuideVOPtr> guideStepArr_;
    int32_t taskStep_ = 0;
    int32_t currentGuideID_ = 0;
    int32_t num_ = 0;
    bool isRun_ = false;
    bool started_ = false;  // some guide has started
    rt::Timer waitTimer_{WAIT_MS, 1};
    rt::ListenerScope listeners_;
};
