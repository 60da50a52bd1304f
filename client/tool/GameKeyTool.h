#pragma once
// The device keys and the mute while the application is in the background.
// Back asks whether to quit; the keys' own default actions (leaving the
// application) are suppressed.
#include <cstdint>

#include "rt/core/EventDispatcher.h"

class GameKeyTool {
public:
    static constexpr uint32_t KEY_ESCAPE = 27;

    static GameKeyTool& getInstance();

    // Listens to the application's key-down and deactivate events. Calling it
    // again changes nothing.
    void registerKeyDown();

    // The music switch as it stood when the application was last deactivated.
    bool isPlay = false;
    // True while the application is in the background.
    bool deactivated() const { return deactivated_; }

    // The quit question's yes: leaves the application, then opens the
    // channel's forum when a wrapper is set.
    static void quit();

    // Drops the listeners and the state (tests).
    void reset();

private:
    GameKeyTool() = default;
    void onKeyDown(rt::Event& e);
    void onDeactivate();
    void onActivate();

    void listenForDeactivation();
    void listenForActivation();

    rt::EventDispatcher* app_ = nullptr;  // where the listeners are
    bool deactivated_ = false;
    rt::ListenerScope keyListener_;
    rt::ListenerScope lifeListener_;  // deactivate while running, activate while deactivated
};
