#pragma once
// The root of the game proper. Created by the launcher when a server is
// chosen. It keeps the device awake and installs the device keys at once;
// when it reaches the stage it measures the screen, scales itself, builds
// the screen layers with the load bars and tooltips above them, and starts
// the facade.
//
// Children, bottom to top: the seven layers of GameRoot, the load-bar
// children (the small load bar, an empty container, its mask, the start-up
// load bar), then the tooltips (ToolTip, TimeTip, ItemTip, GeneralToolTip,
// HelpToolTip).
//
// Main is at the top of the client: it includes the facade, and nothing
// below it includes Main (the screens see the root as GameRoot). Whoever
// replaces a Main that has run with a new one resets the game first
// (GameFacade::reset(ClassScope::Game), docs/state.md).
#include <functional>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "view/GameRoot.h"

class Main : public GameRoot {
public:
    Main();
    ~Main() override;

    // Installers run when the root reaches the stage, replacing the usual
    // ones (tests). The load-bar installer adds the load-bar children on top
    // of the root and sets the three fields; the tooltip installer has each
    // tooltip singleton add itself on top.
    static inline std::function<void(Main&)> installLoadBars;
    static inline std::function<void(Main&)> installTooltips;

    // True once the on-stage start-up has run.
    bool started() const { return started_; }

protected:
    void onAddedToStage() override;

private:
    void start();

    bool started_ = false;
    rt::ListenerScope stageListeners_;
};
