#pragma once
// The root of the game proper. Created by the launcher when a server is
// chosen. It keeps the device awake and installs the device keys at once;
// when it reaches the stage it measures the screen, scales itself, builds
// the screen layers with the load bars and tooltips above them, and starts
// the facade.
//
// Children, bottom to top: sceneContainer, movieContainer, boardContainer,
// interActiveContainer, effectContainer, guideContainer, talkContainer,
// the load-bar children (the small load bar, an empty container, its mask,
// the start-up load bar), then the tooltips (ToolTip, TimeTip, ItemTip,
// GeneralToolTip, HelpToolTip).
#include <functional>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

class Main : public rt::Sprite {
public:
    Main();
    ~Main() override;

    std::shared_ptr<rt::Sprite> sceneContainer;
    std::shared_ptr<rt::Sprite> movieContainer;
    std::shared_ptr<rt::Sprite> boardContainer;
    std::shared_ptr<rt::Sprite> interActiveContainer;
    std::shared_ptr<rt::Sprite> effectContainer;
    std::shared_ptr<rt::Sprite> guideContainer;
    std::shared_ptr<rt::Sprite> talkContainer;
    // Set by the load-bar installer.
    std::shared_ptr<rt::DisplayObject> loadBar;
    std::shared_ptr<rt::DisplayObject> loadBarMask;
    std::shared_ptr<rt::DisplayObject> loadBarMain;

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
    void addLayers();

    bool started_ = false;
    rt::ListenerScope stageListeners_;
};
