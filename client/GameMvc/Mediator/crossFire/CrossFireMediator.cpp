/*
 * Draws the panel from the state held in CrossFireProxy and turns taps into proxy claims or facade
 * notes; the panel keeps no copy of the event's numbers. initBoardUI finds the skin parts and
 * wires the taps, then initAfterShow fills them through update and showCountDown. A countdown note
 * rewrites the time line alone, while update redraws both reward tracks and the auto-run part.
 * Leaving by the close button or because another room was built ends in closeHandler, which
 * differs only in whether the dungeon room is quit.
 */
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/HelpToolTip.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"

namespace {

std::shared_ptr<CrossFireProxy> proxy() { return rt::find<CrossFireProxy>(); }

// A part can be null when the skin lacks it or was never built, so this helper and the two below
// skip null and let update run without checks of its own.
void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

void enable(const std::shared_ptr<rt::DisplayObject>& button, bool on) {
    if (button) ButtonTool::setBtnEnadled1(*button, on);
}

void write(const std::shared_ptr<rt::TextField>& field, const std::string& html) {
    if (field) field->setHtmlText(html);
}

}  // namespace

CrossFireMediator::CrossFireMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

CrossFireMediator::~CrossFireMediator() = default;

std::vector<std::string> CrossFireMediator::listNotificationInterests() const {
    return {EventConst::CROSS_FIRE_COUNT_DOWN, EventConst::FB_RES_LOADED};
}

void CrossFireMediator::handleNotification(const rt::Notification& note) {
    // The typed body doubles as the test for the note's name: it is null for the other note, which
    // falls through to the check below.
    if (const int32_t* seconds = note.body(EventConst::CROSS_FIRE_COUNT_DOWN)) {
        // A count that arrives while the panel is hidden is dropped; initAfterShow reads the
        // current one from the proxy at the next showing.
        if (hasComponent() && isStage()) showCountDown(*seconds);
        return;
    }
    if (note.name == EventConst::FB_RES_LOADED.name) {
        // A room of another type is being built: the event ends, the new
        // room stays.
        auto room = rt::find<FbSceneMediator>();
        // A missing scene mediator or a missing roomVo counts as a room of another type, so the
        // panel closes in that case too.
        const bool crossFireRoom = room && room->roomVo && room->roomVo->roomType == RoomVO::CROSS_FIRE;
        if (!crossFireRoom && isStage()) closeHandler(false);
    }
}

void CrossFireMediator::initBoardUI() {
    const rt::DisplayObject* skin = viewComponent().get();
    if (!skin) return;
    const boardkit::Parts parts(skin, NAME);
    time_txt = parts.text("time_txt");
    award1_txt = parts.text("award1_txt");
    award2_txt = parts.text("award2_txt");
    getAwardBtn1 = parts.child("getAwardBtn1");
    getAwardBtn2 = parts.child("getAwardBtn2");
    gift1 = parts.child("gift1");
    gift2 = parts.child("gift2");
    hasGain1 = parts.child("hasGain1");
    hasGain2 = parts.child("hasGain2");
    autoBtn = parts.child("autoBtn");
    autoLabel = parts.child("autoLabel");
    shopLink_btn = parts.child("shopLink_btn");
    close_btn = parts.child("close_btn");
    helpMark = parts.child("helpBtn");

    if (auto label = std::dynamic_pointer_cast<rt::TextField>(autoLabel))
        label->setHtmlText(ClientText::get(TEXT_AUTO_LABEL));
    for (const auto& button : {getAwardBtn1, getAwardBtn2})
        if (button) ButtonTool::addLabel(*button, ClientText::get(TEXT_CLAIM));
    if (autoBtn) ButtonTool::addLabel(*autoBtn, ClientText::get(TEXT_AUTO));
    if (gift1) ToolTip::register_(*gift1, ClientText::get(TEXT_GIFT1));
    if (gift2) ToolTip::register_(*gift2, ClientText::get(TEXT_GIFT2));
    if (shopLink_btn) {
        ButtonTool::addLabel(*shopLink_btn, ClientText::get(TEXT_SHOP));
        ToolTip::register_(*shopLink_btn, ClientText::get(TEXT_SHOP_TIP), false);
    }
    if (helpMark) HelpToolTip::register_(*helpMark, ClientText::get(TEXT_HELP));

    // Takes the handler as a member pointer so that the four buttons share one null check. The
    // auto button has no handler method, only a note to send, and is wired on its own below.
    auto tap = [this](const std::shared_ptr<rt::DisplayObject>& button, void (CrossFireMediator::*handler)()) {
        if (button)
            listeners_.listen(*button, rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); });
    };
    tap(getAwardBtn1, &CrossFireMediator::claimTurns);
    tap(getAwardBtn2, &CrossFireMediator::claimFirst);
    tap(shopLink_btn, &CrossFireMediator::openShop);
    tap(close_btn, &CrossFireMediator::askClose);
    if (autoBtn)
        listeners_.listen(*autoBtn, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { send(EventConst::CROSS_FIRE_AUTO_RUN_START); });
}

// The countdown is taken from the proxy here so that the time line is filled at once instead of
// waiting for the next note.
void CrossFireMediator::initAfterShow() {
    update();
    if (auto state = proxy()) showCountDown(state->currentTurnCountDown());
}

void CrossFireMediator::showCountDown(int32_t seconds) {
    auto state = proxy();
    if (!state) return;
    // The started flag picks the running or the waiting text; the turn number and the time go into
    // either one. A count below zero is written as zero, so -3 reads like 0.
    const uint32_t id = state->currentTurnIsStarted ? TEXT_RUNNING : TEXT_WAITING;
    write(time_txt, StringTool::substitute(ClientText::get(id), std::to_string(state->currentTurn),
                                           TimeTool::getTimeStr(std::max(0, seconds))));
}

// Walks the turn stages upwards and stops at the first unclaimed one, whether or not its goal is
// reached. With stage 1 claimed and 2 and 3 open it gives 2, so the stages are claimed in order.
int32_t CrossFireMediator::currentStage() const {
    auto state = proxy();
    if (!state || !state->awardsState) return 0;
    for (int32_t stage = 1; stage <= CrossFireProxy::TURN_STAGES; ++stage)
        if (!state->claimed(stage)) return stage;
    return 0;
}

void CrossFireMediator::update() {
    if (!hasComponent()) return;
    // Back to the unclaimed look first: the branches below only hide buttons and show the gained
    // marks, so without this reset an earlier update's choice would stay.
    showPart(getAwardBtn1, true);
    showPart(getAwardBtn2, true);
    showPart(hasGain1, false);
    showPart(hasGain2, false);
    changeAutoState();
    auto state = proxy();
    if (!state || !state->awardsState) {
        // No tracks from the server yet: they show empty.
        write(award1_txt, "");
        write(award2_txt, "");
        enable(getAwardBtn1, false);
        enable(getAwardBtn2, false);
        return;
    }
    if (const int32_t stage = currentStage(); stage > 0) {
        const int32_t goal = state->goal(stage);
        // The earlier stages write the count even beyond the goal, such as 12 of 10. The last
        // stage writes it only up to its goal; at 12 of 10 the field keeps the text it has.
        if (stage < CrossFireProxy::TURN_STAGES || state->passTurn <= goal)
            write(award1_txt, StringTool::substitute(ClientText::get(TEXT_TURNS), std::to_string(state->passTurn),
                                                     std::to_string(goal)));
        enable(getAwardBtn1, state->passTurn >= goal);
    } else {
        showPart(getAwardBtn1, false);
        showPart(hasGain1, true);
    }
    // The track for first places has one stage, numbered LAST_STAGE in the same claimed and goal
    // lookups as the turn stages.
    constexpr int32_t first = CrossFireProxy::LAST_STAGE;
    if (!state->claimed(first)) {
        const int32_t goal = state->goal(first);
        // At exactly the goal both tests hold: the full count is written and the button is
        // enabled.
        if (state->getNO1Count <= goal)
            write(award2_txt, StringTool::substitute(ClientText::get(TEXT_FIRSTS), std::to_string(state->getNO1Count),
                                                     std::to_string(goal)));
        enable(getAwardBtn2, state->getNO1Count >= goal);
    } else {
        showPart(getAwardBtn2, false);
        showPart(hasGain2, true);
    }
}

// Shows one of button and label, and a missing proxy counts as auto-run off. The shop link stands
// beside them, so it moves with the choice: x 139 next to the label, 199 next to the button.
void CrossFireMediator::changeAutoState() {
    auto state = proxy();
    const bool on = state && state->isAuto;
    showPart(autoBtn, !on);
    showPart(autoLabel, on);
    if (shopLink_btn) {
        shopLink_btn->setX(on ? SHOP_X_AUTO : SHOP_X_IDLE);
        shopLink_btn->setY(SHOP_Y);
    }
}

void CrossFireMediator::claimTurns() {
    auto state = proxy();
    // Worked out again at the tap, so the claim goes to the stage that is open now; 0 means there
    // is nothing to claim.
    const int32_t stage = currentStage();
    if (state && stage > 0 && getAwardBtn1 && getAwardBtn1->visible()) state->getAward(stage);
}

void CrossFireMediator::claimFirst() {
    auto state = proxy();
    // awardsState is tested before claimed is asked, the same order that currentStage keeps for
    // the other track.
    if (state && state->awardsState && !state->claimed(CrossFireProxy::LAST_STAGE) && getAwardBtn2 &&
        getAwardBtn2->visible())
        state->getAward(CrossFireProxy::LAST_STAGE);
}

void CrossFireMediator::openShop() {
    UIConstWrapper store(&GameConst::STOREVIEW_CONST, EventConst::STORE_SHWO, StoreShowBody{STORE_ID, -1});
    store.xScale = STORE_X_SCALE;
    store.autoRemove = false;
    send(EventConst::SHOW_UI, store);
}

void CrossFireMediator::askClose() {
    // Runs on a yes only, with leaveRoom at its default of true, so a dungeon room is quit as
    // well.
    boardkit::askYesNo(TEXT_LEAVE, [this] { closeHandler(); });
}

void CrossFireMediator::closeHandler(bool leaveRoom) {
    hide();
    // City, dungeon room and field are tried in that order and the first one active loses the
    // flag. The room is also asked whether it is in scene, because its mediator can be found
    // without being shown. leaveRoom matters in that branch only.
    if (auto city = scenes::activeCity()) {
        if (city->myRole) city->myRole->hideCrossfireFlag();
    } else if (auto room = rt::find<FbSceneMediator>(); room && room->inScene()) {
        if (room->myRole) room->myRole->hideCrossfireFlag();
        if (leaveRoom) send(EventConst::QUIT_FB_OUT_EVENT);
    } else if (auto field = scenes::activeField()) {
        if (field->myRole) field->myRole->hideCrossfireFlag();
    }
    send(EventConst::HIDE_UI, std::string(NAME));
    send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
    // -1 stands for no buff: CrossFireRoomMode puts a buff on a new own role only when the id is
    // above 0.
    if (auto state = proxy()) state->buffID = -1;
}

GAME_MEDIATOR(CrossFireMediator)
