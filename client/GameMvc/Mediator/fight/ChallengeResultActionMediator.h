#pragma once
// The big win or defeat caption over the whole screen after an arena
// challenge or a life-island fight ("CHALLENGE_RESULT_ACTION_TEXT_SHOW"
// with the end type: above 0 the win text, 0 and below the defeat text).
// Two clips of the library "textEffectSwf", "WinTextActionSkin" and
// "FailTextActionSkin", in a container that takes no input; the first
// caption loads the library when it is not loaded yet.
//
// A caption stands at the stage centre on the effect layer and plays its
// clip once from frame 1, holding the last frame; after 100 ticks of 30 ms
// (3 s) the clip fades by 0.03 a tick until its opacity is 0.1 or less,
// then the container leaves the layer. A new caption during a run restarts
// the chosen clip at full opacity with a new 3 s wait.
#include <cstdint>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

namespace rt {
class Sprite;
class MovieClip;
}  // namespace rt

class ChallengeResultActionMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "ChallengeResultActionMediator";
    static constexpr const char* LIBRARY = "textEffectSwf";
    static constexpr const char* WIN_CLASS = "WinTextActionSkin";
    static constexpr const char* FAIL_CLASS = "FailTextActionSkin";
    static constexpr double TICK_MS = 30, FADE_STEP = 0.03, FADE_END = 0.1;
    static constexpr int HOLD_TICKS = 100;

    explicit ChallengeResultActionMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ChallengeResultActionMediator() override;

    void show(int32_t endType);

    const std::shared_ptr<rt::Sprite>& container() const { return container_; }
    // The clip of the running caption, or null.
    const std::shared_ptr<rt::MovieClip>& shown() const { return shown_; }
    int index() const { return index_; }
    bool running() const { return interval_.running(); }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    bool build();
    void tick();
    void stopInterval();

    int32_t endType_ = 0;
    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<rt::MovieClip> win_, fail_, shown_;
    rt::TimerScope interval_;
    int index_ = 0;
    bool loading_ = false;
    rt::ListenerScope loadListeners_;
};
