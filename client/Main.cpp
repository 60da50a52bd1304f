#include "Main.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "rt/core/Event.h"
#include "rt/display/Stage.h"
#include "rt/platform/Platform.h"
#include "tool/GameKeyTool.h"
#include "tool/IosTool.h"
#include "tool/LogoTool.h"
#include "tool/PointTool.h"
#include "view/ToolTip/ToolTips.h"
#include "view/loadBar/LoadBarInstaller.h"

Main::Main() {
    setName("Main");
    rt::Platform::get().keepAwake(true);
    GameKeyTool::getInstance().registerKeyDown();
}

Main::~Main() {
    if (GameConst::root == this) GameConst::root = nullptr;
}

void Main::onAddedToStage() {
    rt::Sprite::onAddedToStage();
    // Everything below runs once, the first time the root reaches a stage;
    // children added here are announced to the stage by addChild itself.
    if (started_) return;
    started_ = true;
    start();
}

void Main::start() {
    rt::Stage* st = stage();
    // The stage shows its content unscaled from the top-left corner; the
    // runtime's stage always does, so there is nothing to set.
    IosTool::stage = st;
    IosTool::getScreenSize();
    PointTool::initPoints();
    setScale(IosTool::scale);
    GameConst::stage = st;
    GameConst::root = this;

    // Focus rule: when focus leaves an object, the stage takes the keyboard
    // focus back unless the focus now lies on an input text field, so the
    // stage's key handlers keep hearing keys while nothing is typed.
    stageListeners_.listen(*st, rt::FocusEvent::FOCUS_OUT, [st](rt::Event&) {
        if (!st->focusIsTextInput()) st->setFocus(st);
    });

    addLayers();
    if (installLoadBars) installLoadBars(*this);
    else ::installLoadBars(*this);
    if (installTooltips) installTooltips(*this);
    else initToolTips(*this);

    GameFacade::getInstance().startup(std::static_pointer_cast<GameRoot>(self()));
    LogoTool::instance().hide();
}

// Hooks that tests install for the whole run.
GAME_CLASS_RESET(Main, Program) {
    Main::installLoadBars = nullptr;
    Main::installTooltips = nullptr;
}
