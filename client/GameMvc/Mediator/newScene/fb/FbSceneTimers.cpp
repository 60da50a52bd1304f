// The room scene's mode countdowns and info panels (and the right arrow's
// frame script, set with them at the binding): the countdown panels of
// the timed modes with the running countdown (each redraw is the room
// mode's countdownRedraw) and the start countdown, the resource info panel of room type 2, and the free-for-all
// and gathering info panels with their visibility.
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
constexpr const char* MESS_START_SKIN = "MessFightStartTimeSkin";
constexpr const char* MESS_DIGITS = "MessFightArtText";
constexpr int MESS_CELL_WIDTH = 100, MESS_CELL_HEIGHT = 125;
constexpr const char* MESS_ORDER = "012345";
constexpr rt::Point MESS_DIGITS_AT{575, 262.5};

double stageW() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

double stageH() {
    return GameConst::STAGE_HEIGHT ? double(GameConst::STAGE_HEIGHT) : double(GameConst::BASE_STAGE_HEIGHT);
}

template <class Panel>
std::shared_ptr<Panel> countdownPanel(const char* skin, rt::Point digitsAt) {
    auto clip = rt::createSkin(FbBaseSceneMediator::SKIN_LIBRARY, skin);
    if (!clip) return nullptr;
    auto panel = rt::make<Panel>(clip);
    panel->setName(skin);
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);
    panel->countDownTxt()->setPosition(digitsAt.x, digitsAt.y);
    return panel;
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
    messFightTimeComp = countdownPanel<FbOverTimeComponent>("MessFightTimeSkin", {113, 3});
    armyJunkTimeComp = countdownPanel<FbOverTimeComponent>("ArmyJunkTimeSkin", {113, 3});
    armyJunkUpdateTimeComp = countdownPanel<FbOverTimeComponent>("ArmyJunkUpdateTimeSkin", {38, 3});
    armyFightStartTimeComp = countdownPanel<FbOverTimeComponent>("ArmyFightStartTimeSkin", {303, 3});
    armyFightEndTimeComp = countdownPanel<ArmyFightEndTimeComponent>("ArmyFightEndTimeSkin", {295, 3});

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
    for (const auto& panel :
         {messFightTimeComp, messFightStartTimeComp, armyJunkTimeComp, armyJunkUpdateTimeComp, armyFightStartTimeComp})
        takeOff(panel);
    takeOff(armyFightEndTimeComp);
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
    auto* view = viewContainer();
    auto info = rt::find<ResouceInfoMediator>();
    if (!view || !info || !info->viewComponent()) return;
    auto roster = rt::find<TeamMemberProxy>();
    const auto& panel = info->viewComponent();
    if (roomVo && roomVo->roomType == RoomVO::PVP_RESOURCE_FIGHT && roster && roster->gameStart) {
        info->updataFlagNum();
        if (!panel->parent()) {
            // The goal arrives with the start: the resource lines show it at once.
            info->updataResource();
            view->addChild(panel);
        }
    } else {
        takeOff(panel);
    }
}

// ---------------------------------------------------------------- start countdowns

void FbSceneMediator::setWaitStartTime() {
    waitStartTimeId.start(COUNTDOWN_MS, [this] { waitStartDisplayUpdata(); });
}

void FbSceneMediator::waitStartDisplayUpdata() {
    auto* view = viewContainer();
    auto roster = rt::find<TeamMemberProxy>();
    if (!view || !roomVo || !roster) return;
    if (roomVo->roomType == RoomVO::ARMY_FIGHT) {
        if (!armyFightStartTimeComp) return;
        armyFightStartTimeComp->setText(roster->getWaitStartTimeStr());
        showCentred(armyFightStartTimeComp, TIME_PANEL_Y);
    } else if (roomVo->roomType == RoomVO::MESS_FIGHT) {
        // The free-for-all library comes with its sign-up board; the panel is
        // made once it is there.
        if (!messFightStartTimeComp) {
            auto lib = rt::skinLibrary(MESS_LIBRARY);
            if (!lib) return;
            if (!lib->hasClass(MESS_START_SKIN) || !lib->hasClass(MESS_DIGITS)) {
                if (!messStartMissing_)
                    rt::trace(getMediatorName() + ":", MESS_LIBRARY, "has no", MESS_START_SKIN, "or", MESS_DIGITS,
                              "; the free-for-all start wait is not shown");
                messStartMissing_ = true;
                return;
            }
            auto clip = lib->create(MESS_START_SKIN);
            auto glyphs = lib->getClass(MESS_DIGITS).picture();
            if (!clip || !glyphs) return;
            auto digits = std::make_shared<BitmapText>(glyphs, MESS_CELL_WIDTH, MESS_CELL_HEIGHT, 0, MESS_ORDER);
            messFightStartTimeComp = rt::make<FbOverTimeComponent>(clip, digits);
            messFightStartTimeComp->setMouseEnabled(false);
            messFightStartTimeComp->setMouseChildren(false);
            digits->setPosition(MESS_DIGITS_AT.x, MESS_DIGITS_AT.y);
        }
        messFightStartTimeComp->setText(roster->getWaitStartTimeStr1());
        messFightStartTimeComp->setPosition(std::trunc((stageW() - messFightStartTimeComp->width()) / 2),
                                            std::trunc((stageH() - messFightStartTimeComp->height()) / 2));
        if (!messFightStartTimeComp->parent()) view->addChild(messFightStartTimeComp);
    }
}

void FbSceneMediator::endWaitStratTime() {
    waitStartTimeId.stop();
    if (auto roster = rt::find<TeamMemberProxy>()) roster->waitStartTime = 0;
    takeOff(armyFightStartTimeComp);
    takeOff(messFightStartTimeComp);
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
