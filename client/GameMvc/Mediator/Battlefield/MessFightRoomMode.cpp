/*
 * Runs the two countdown panels of the room scene and slides the sign-up board away on entry. The
 * time panel is made when the room's record is set and gets its text and place on each countdown
 * redraw; the start panel is put together on the first start-wait redraw that finds its library
 * and both skins. Both take their text from TeamMemberProxy. Teardown keeps the pointers, so a
 * later redraw can use the same panels again.
 */
#include "GameMvc/Mediator/Battlefield/MessFightRoomMode.h"

#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/RoomCountdownPanel.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/core/Trace.h"
#include "view/newScene/RoomCountdowns.h"

namespace {

constexpr const char* START_SKIN = "MessFightStartTimeSkin";
constexpr const char* DIGITS = "MessFightArtText";
constexpr int CELL_WIDTH = 100, CELL_HEIGHT = 125;
constexpr const char* ORDER = "012345";
constexpr rt::Point DIGITS_AT{575, 262.5};

// The base width stands in while STAGE_WIDTH is 0, so the centring below has a real size to work
// with; stageH does the same for the height.
double stageW() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

double stageH() {
    return GameConst::STAGE_HEIGHT ? double(GameConst::STAGE_HEIGHT) : double(GameConst::BASE_STAGE_HEIGHT);
}

}  // namespace

void MessFightRoomMode::entering() {
    if (auto signUp = rt::find<MessFightSearchBoardMediator>(); signUp && signUp->isStage())
        signUp->setActionVisible(false);
}

void MessFightRoomMode::recordSet(FbSceneMediator&) {
    if (!timePanel_) timePanel_ = roomcountdown::make<FbOverTimeComponent>("MessFightTimeSkin", {113, 3});
}

void MessFightRoomMode::cleared(FbSceneMediator&) {
    FbSceneMediator::takeOff(timePanel_);
    FbSceneMediator::takeOff(startPanel_);
}

void MessFightRoomMode::countdownRedraw(FbSceneMediator& scene) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!scene.allowMove || !timePanel_ || !roster) return;
    timePanel_->setText(roster->getlastTimeStr1());
    scene.showCentred(timePanel_, FbSceneMediator::TIME_PANEL_Y);
}

void MessFightRoomMode::startWaitRedraw(FbSceneMediator& scene) {
    auto* view = scene.viewContainer();
    auto roster = rt::find<TeamMemberProxy>();
    if (!view || !roster) return;
    if (!startPanel_) {
        // A library that is not there yet is no error: this redraw gives up quietly and the next
        // one tries again.
        auto lib = rt::skinLibrary(MESS_LIBRARY);
        if (!lib) return;
        if (!lib->hasClass(START_SKIN) || !lib->hasClass(DIGITS)) {
            if (!startMissing_)
                rt::trace(scene.getMediatorName() + ":", MESS_LIBRARY, "has no", START_SKIN, "or", DIGITS,
                          "; the free-for-all start wait is not shown");
            startMissing_ = true;
            return;
        }
        auto clip = lib->create(START_SKIN);
        auto glyphs = lib->getClass(DIGITS).picture();
        if (!clip || !glyphs) return;
        auto digits = std::make_shared<BitmapText>(glyphs, CELL_WIDTH, CELL_HEIGHT, 0, ORDER);
        startPanel_ = rt::make<FbOverTimeComponent>(clip, digits);
        startPanel_->setMouseEnabled(false);
        startPanel_->setMouseChildren(false);
        digits->setPosition(DIGITS_AT.x, DIGITS_AT.y);
    }
    // The text goes in before the placing, because the width can change with it; hence the
    // centring on each redraw. Truncation keeps whole pixels: a stage of 1001 and a panel of 300
    // give 350.5, so x is 350.
    startPanel_->setText(roster->getWaitStartTimeStr1());
    startPanel_->setPosition(std::trunc((stageW() - startPanel_->width()) / 2),
                             std::trunc((stageH() - startPanel_->height()) / 2));
    if (!startPanel_->parent()) view->addChild(startPanel_);
}

void MessFightRoomMode::startWaitEnded(FbSceneMediator&) { FbSceneMediator::takeOff(startPanel_); }

GAME_ROOM_MODE(MessFightRoomMode)
