/*
 * Drives a small board that starts and pauses an automatic fight and offers to pass the selected
 * map at once. The buttons do not change the board themselves: they send a start or stop
 * notification, and handleNotification() answers it with refresh(), which reads isRun from
 * AutoFightProxy and swaps the two buttons. The pass-now button depends on the map selected in
 * FortressMapChoice and on the own VIP level. Its visibility in turn decides where the other
 * buttons stand, so each check of it ends in place(). Closing the board sends a stop as well.
 */
#include "GameMvc/Mediator/fight/UnderGroundAutoFightBoardMediator.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/jackal/FortressMapChoice.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// Counts as level 0 while the proxy is missing.
int32_t ownVipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

// The tip goes first: a tip on screen puts the button's input back as it
// was when the tip showed.
void enable(rt::DisplayObject& button, bool on, uint32_t tip) {
    if (on) ToolTip::unregister(button);
    ButtonTool::setBtnEnadled(button, on);
    if (!on) ToolTip::register_(button, ClientText::get(tip));
}

}  // namespace

UnderGroundAutoFightBoardMediator::UnderGroundAutoFightBoardMediator(std::string name,
                                                                     std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
}

std::vector<std::string> UnderGroundAutoFightBoardMediator::listNotificationInterests() const {
    return {EventConst::UNDERGOUNRD_AUTO_FIGHT_START, EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP,
            EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, EventConst::JACKAL_AUTOFIGHT_START,
            EventConst::UPDATA_SCENE_SELF_VIP};
}

void UnderGroundAutoFightBoardMediator::handleNotification(const rt::Notification& note) {
    // The notes can come before the view has been made, when there are no buttons to change yet.
    if (!hasComponent()) return;
    if (note.is(EventConst::UNDERGOUNRD_AUTO_FIGHT_START) || note.is(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP)) {
        // Start and stop share one path because the state is read from the proxy, not from the
        // note.
        refresh();
    } else if (const auto* on = note.body(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED)) {
        setEnabled(*on);
    } else if (note.is(EventConst::JACKAL_AUTOFIGHT_START)) {
        // The flag is cleared before the start is tried, so it is also gone when startHandle()
        // refuses because the button is disabled.
        if (auto list = rt::find<FortressMapChoice>()) list->isClickAutoBtn = false;
        startHandle();
    } else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        // A hidden board can skip this, since initAfterShow() checks the VIP level again at the
        // next showing.
        if (isStage()) checkPassNowIsOpen();
    }
}

void UnderGroundAutoFightBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    title1 = parts.text("title1");
    descLabel = parts.text("descLabel");
    startBtn = parts.child("startBtn");
    pauseBtn = parts.child("pauseBtn");
    passNowBtn = parts.child("passNowBtn");
    if (title1) title1->setText(ClientText::get(TEXT_TITLE));
    // The table holds pointers to the members, so the loop sees the children just bound and passes
    // over those the skin lacks.
    const std::pair<std::shared_ptr<rt::DisplayObject>*, uint32_t> labels[] = {
        {&startBtn, TEXT_START}, {&pauseBtn, TEXT_PAUSE}, {&passNowBtn, TEXT_PASS_NOW}};
    for (auto [button, text] : labels)
        if (*button) ButtonTool::addLabel(**button, ClientText::get(text));
    if (startBtn) {
        // Both positions have to be taken before refresh() below, which ends in place() and moves
        // the button. The first is the skin's own place beside the pass-now button, the second
        // centres the button alone: a board 300 wide with a button of 80 gives 110.
        withPassX_ = startBtn->x();
        aloneX_ = (board->width() - startBtn->width()) / 2;
        listeners_.listen(*startBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { startHandle(); });
    }
    if (pauseBtn) {
        pauseBtn->setVisible(false);
        listeners_.listen(*pauseBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { pauseHandle(); });
    }
    if (passNowBtn) listeners_.listen(*passNowBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { passNowHandle(); });
    refresh();
}

void UnderGroundAutoFightBoardMediator::initAfterShow() {
    auto room = rt::find<FbSceneMediator>();
    // Notes switch the buttons while the board is there; this test sets them right for a board
    // opened when the room is already ready or in a fight.
    const bool busy = room && (room->ready || room->inFight());
    for (const auto& button : {startBtn, pauseBtn})
        if (button) enable(*button, !busy, TIP_IN_FIGHT);
    checkPassNowIsOpen();
}

void UnderGroundAutoFightBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    // Goes out at every closing, whether a run is on or not, so its listeners must accept a stop
    // without a run.
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
}

void UnderGroundAutoFightBoardMediator::refresh() {
    auto proxy = rt::find<AutoFightProxy>();
    // A missing proxy counts as not running, which shows the idle text and the start button.
    const bool running = proxy && proxy->isRun;
    if (descLabel) descLabel->setHtmlText(ClientText::get(running ? TEXT_RUNNING : TEXT_IDLE));
    if (pauseBtn) pauseBtn->setVisible(running);
    if (startBtn) startBtn->setVisible(!running);
    checkPassNowIsOpen();
}

void UnderGroundAutoFightBoardMediator::checkPassNowIsOpen() {
    if (!passNowBtn) return;
    // Hidden first, so the button stays away unless the map and the VIP level both bring it back.
    // Two levels apply: if the config gave 3 for visible and 5 for needed, level 2 sees nothing,
    // level 4 sees a disabled button whose tip names 5, and level 5 can press it.
    passNowBtn->setVisible(false);
    if (passableMap()) {
        const int32_t vip = ownVipLevel();
        passNowBtn->setVisible(vip >= GameConfigUtild::jackalPassNowVisibleVipLevel());
        const int32_t open = GameConfigUtild::jackalPassNowNeedVipLevel();
        // Same order as in enable(): the tip goes before the input is switched on and comes back
        // only after it is switched off.
        if (vip >= open) ToolTip::unregister(*passNowBtn);
        ButtonTool::setBtnEnadled1(*passNowBtn, vip >= open);
        if (vip < open) {
            std::string tip = ClientText::get(TIP_PASS_NOW_VIP);
            if (const size_t at = tip.find("{p0}"); at != std::string::npos) tip.replace(at, 4, std::to_string(open));
            ToolTip::register_(*passNowBtn, tip);
        }
    }
    // Runs whichever way the tests went, as the visibility may have changed in both directions.
    place();
}

// Empty without a list board, without a selection or when the map is not open for auto. The index
// serves both to show the pass-now button and to ask for its price.
std::optional<int32_t> UnderGroundAutoFightBoardMediator::passableMap() {
    auto list = rt::find<FortressMapChoice>();
    if (!list) return std::nullopt;
    const auto map = list->selectedMap();
    if (!map || !map->isOpenAuto) return std::nullopt;
    return map->index;
}

void UnderGroundAutoFightBoardMediator::place() {
    // Start and pause get the same x because refresh() shows just one of them at a time.
    const double x = passNowBtn && passNowBtn->visible() ? withPassX_ : aloneX_;
    for (const auto& button : {startBtn, pauseBtn})
        if (button) button->setX(x);
}

void UnderGroundAutoFightBoardMediator::setEnabled(bool on) {
    for (const auto& button : {startBtn, pauseBtn})
        if (button) enable(*button, on, TIP_IN_FIGHT);
    if (closeBtn) closeBtn->setVisible(on);
    if (!passNowBtn) return;
    // Switching on goes through the full check, since the map or the VIP level may still forbid
    // passing. Switching off only disables the button and leaves it visible, so the other buttons
    // do not jump.
    if (on) checkPassNowIsOpen();
    else ButtonTool::setBtnEnadled1(*passNowBtn, false);
}

// Reads the state back from the button's mouseChildren instead of keeping a flag. A missing
// button, or one that is not a container, counts as disabled.
bool UnderGroundAutoFightBoardMediator::enabled(const std::shared_ptr<rt::DisplayObject>& button) {
    const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(button.get());
    return box && box->mouseChildren();
}

void UnderGroundAutoFightBoardMediator::startHandle() {
    // The test is needed here because a notification also leads to this method, not just a tap on
    // the button.
    if (enabled(startBtn)) send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START);
}

void UnderGroundAutoFightBoardMediator::pauseHandle() {
    if (enabled(pauseBtn)) send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
}

void UnderGroundAutoFightBoardMediator::passNowHandle() {
    if (!enabled(passNowBtn) || !passNowBtn->visible()) return;
    // The stop goes out even when no price can be asked for afterwards. The map is looked up only
    // after it, so the price is for the map selected at that point.
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    // The price reply asks for the gold and a confirmation, then passes the
    // map (op 763); a list board gone meanwhile leaves nothing to price.
    const auto map = passableMap();
    auto fortress = rt::find<JackalProxy>();
    if (map && fortress) fortress->getSecondPassCost(*map);
}

GAME_MEDIATOR(UnderGroundAutoFightBoardMediator)
