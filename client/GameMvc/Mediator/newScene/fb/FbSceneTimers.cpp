// The room scene's mode countdowns and info panels (and the right arrow's
// frame script, set at the binding): the running countdown and the start
// countdown, whose redraws are the room mode's (countdownRedraw,
// startWaitRedraw: the modes keep their panels), the resource info panel of
// the two-side flag battle, and the free-for-all and gathering info panels
// with their visibility.
//
// The scene keeps no resource text fields of its own: in no mode do they
// carry a text, so the "other rooms" case of the running countdown has
// nothing to empty.
#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/ResouceInfoMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapText.h"
#include "view/newScene/GoArrowScript.h"
#include "view/newScene/RoomCountdowns.h"

namespace {

constexpr const char* MESS_INFO_MEDIATOR = "MessFightInfoMediator";
constexpr const char* MESS_INFO_SKIN = "MessFightInfoSkin";

double stageW() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

}  // namespace

void FbSceneMediator::takeOff(const std::shared_ptr<rt::DisplayObject>& panel) {
    if (panel && panel->parent()) panel->parent()->removeChild(panel);
}

void FbSceneMediator::showCentred(const std::shared_ptr<rt::DisplayObject>& panel, double y) {
    auto* view = viewContainer();
    if (!view || !panel) return;
    panel->setPosition(std::trunc((stageW() - panel->width()) / 2), y);
    if (!panel->parent()) view->addChild(panel);
}

void FbSceneMediator::Interval::start(int ms, std::function<void()> tick) {
    timers_.stop();
    timers_.every(ms, std::move(tick));
}

// ---------------------------------------------------------------- binding

void FbSceneMediator::initChildUI() {
    FbBaseSceneMediator::initChildUI();
    goScript = GoArrowScript::install(goMC(), GO_LOOP_FRAME, GO_REST_FRAME);
    bindModePanels();
}

void FbSceneMediator::bindModePanels() {
    if (auto info = rt::find<ResouceInfoMediator>(); info && !info->hasComponent())
        if (auto clip = rt::createSkin(CITY_LIBRARY, ResouceInfoMediator::SKIN)) info->initUI(clip);

    // The free-for-all and gathering info panels lie under the result clip
    // and the arrows, hidden until their rooms.
    auto* view = viewContainer();
    if (!view) return;
    const auto underResult = [&](const std::shared_ptr<rt::DisplayObject>& panel) {
        panel->setVisible(false);
        if (fightResultMC() && fightResultMC()->parent() == view)
            view->addChildAt(panel, view->getChildIndex(fightResultMC().get()));
        else view->addChild(panel);
    };
    auto lib = rt::skinLibrary(SKIN_LIBRARY);
    if (auto mess = rt::find<DragUIMediator>(MESS_INFO_MEDIATOR);
        mess && !mess->hasComponent() && lib && lib->hasClass(MESS_INFO_SKIN)) {
        mess->initUI(lib->create(MESS_INFO_SKIN));
        if (mess->viewComponent()) underResult(mess->viewComponent());
    }
    if (auto junk = rt::find<ArmyJunkInfoMediator>(); junk && !junk->hasComponent()) {
        if (auto clip = rt::createSkin(SKIN_LIBRARY, ArmyJunkInfoMediator::SKIN)) {
            junk->initUI(clip);
            underResult(clip);
        }
    }
}

void FbSceneMediator::removeModePanels() {
    if (auto info = rt::find<ResouceInfoMediator>()) takeOff(info->viewComponent());
}

// ---------------------------------------------------------------- running countdowns

void FbSceneMediator::resourceUpdata() {
    if (viewContainer() && roomVo) mode().countdownRedraw(*this);
}

void FbSceneMediator::startLastTime() {
    resouceTimeId.start(COUNTDOWN_MS, [this] { resourceUpdata(); });
}

void FbSceneMediator::endLastTime() { resouceTimeId.stop(); }

// ---------------------------------------------------------------- the flag count panel

void FbSceneMediator::updataResouceFlagNum() {
    auto info = rt::find<ResouceInfoMediator>();
    if (!viewContainer() || !info || !info->viewComponent()) return;
    if (!mode().flagCountRedraw(*this)) takeOff(info->viewComponent());
}

// ---------------------------------------------------------------- start countdowns

void FbSceneMediator::setWaitStartTime() {
    waitStartTimeId.start(COUNTDOWN_MS, [this] { waitStartDisplayUpdata(); });
}

void FbSceneMediator::waitStartDisplayUpdata() {
    if (viewContainer() && roomVo) mode().startWaitRedraw(*this);
}

void FbSceneMediator::endWaitStratTime() {
    waitStartTimeId.stop();
    if (auto roster = rt::find<TeamMemberProxy>()) roster->waitStartTime = 0;
    if (roomVo) mode().startWaitEnded(*this);
}

// ---------------------------------------------------------------- info panels

void FbBaseSceneMediator::messFightInfoVisible() {
    if (auto mess = rt::find<rt::Mediator>(MESS_INFO_MEDIATOR); mess && mess->viewComponent())
        mess->viewComponent()->setVisible(messFightInfoShown());
}

void FbBaseSceneMediator::armyJunkInfoVisible() {
    if (auto junk = rt::find<ArmyJunkInfoMediator>(); junk && junk->viewComponent())
        junk->viewComponent()->setVisible(armyJunkInfoShown());
}
