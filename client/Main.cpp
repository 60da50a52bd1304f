#include "Main.h"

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

namespace {

std::shared_ptr<rt::Sprite> layer(const char* name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

Main::Main() {
    setName("Main");
    rt::Platform::get().keepAwake(true);
    GameKeyTool::getInstance().registerKeyDown();
    expose("sceneContainer", [this] { return sceneContainer.get(); });
    expose("movieContainer", [this] { return movieContainer.get(); });
    expose("boardContainer", [this] { return boardContainer.get(); });
    expose("interActiveContainer", [this] { return interActiveContainer.get(); });
    expose("effectContainer", [this] { return effectContainer.get(); });
    expose("guideContainer", [this] { return guideContainer.get(); });
    expose("talkContainer", [this] { return talkContainer.get(); });
    expose("loadBar", [this] { return loadBar.get(); });
    expose("loadBarMask", [this] { return loadBarMask.get(); });
    expose("loadBarMain", [this] { return loadBarMain.get(); });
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

    GameFacade::getInstance().startup(std::static_pointer_cast<Main>(self()));
    LogoTool::instance().hide();
}

void Main::addLayers() {
    sceneContainer = layer("sceneContainer");
    movieContainer = layer("movieContainer");
    boardContainer = layer("boardContainer");
    interActiveContainer = layer("interActiveContainer");
    effectContainer = layer("effectContainer");
    guideContainer = layer("guideContainer");
    talkContainer = layer("talkContainer");
    for (const auto& l : {sceneContainer, movieContainer, boardContainer, interActiveContainer, effectContainer,
                          guideContainer, talkContainer})
        addChild(l);
}
