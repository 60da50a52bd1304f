/*
 * Draws a knockout bracket of corps and the sign-up controls around it from the state held in
 * CorpsBattleProxy. initBoardUI() looks up the skin parts once and sets built_, which the drawing
 * methods test before they touch anything. Each showing runs redraw(), which fills the slots and
 * then calls showSignupTip() and showPeriod(), in that order because the phase overrides the
 * sign-up marks. Countdown notifications go to showTime() alone and change just one text. Skin
 * parts may be absent, so each is tested before use.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsFightListMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"

CorpsFightListMediator::CorpsFightListMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

CorpsFightListMediator::~CorpsFightListMediator() = default;

// Maps a turn to its inclusive range of one-based slot ids. The turn number counts down and each
// turn has half the slots of the one before: 16, 8, 4, then 2, which makes 30. The default range
// {0, -1} is empty, so a test of first <= id <= last fails for every id.
std::pair<int, int> CorpsFightListMediator::turnSlots(int32_t turn) {
    switch (turn) {
    case 4: return {1, 16};
    case 3: return {17, 24};
    case 2: return {25, 28};
    case 1: return {29, 30};
    default: return {0, -1};
    }
}

void CorpsFightListMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    setHelpID(int(HELP));
    const boardkit::Parts parts(board, NAME);
    auto in = [](const rt::DisplayObject* part) { return boardkit::Parts(part, NAME); };
    // The skin names its children from 1 while the array starts at 0, so slots[0] holds item1 and
    // line1.
    for (int i = 0; i < SLOTS; ++i) {
        Slot& s = slots[size_t(i)];
        s.item = parts.as<rt::MovieClip>("item" + std::to_string(i + 1));
        s.line = parts.as<rt::MovieClip>("line" + std::to_string(i + 1));
        if (s.item) {
            s.item->gotoAndStop(FRAME_PLAIN);
            s.label = in(s.item.get()).text("label");
            s.winflag = in(s.item.get()).child("winflag");
        }
        if (s.line) s.line->gotoAndStop(FRAME_PLAIN);
    }
    nextCountDown = parts.child("nextCountDown");
    if (auto* clock = dynamic_cast<rt::DisplayObjectContainer*>(nextCountDown.get())) {
        if (auto label = in(clock).text("label")) label->setHtmlText(ClientText::get(TEXT_NEXT));
        nextTime = in(clock).text("time");
    }
    signupInfoTxt = parts.text("signupInfoTxt");
    if (signupInfoTxt) signupInfoTxt->setHtmlText(ClientText::get(TEXT_SIGNUP_INFO));
    tip_mc = parts.child("tip_mc");
    if (auto* tip = dynamic_cast<rt::DisplayObjectContainer*>(tip_mc.get())) {
        listBox = in(tip).as<rt::DisplayObjectContainer>("listBox");
        tipBack = in(tip).child("back");
        // The tip starts hidden and takes no mouse input. It is placed right at the pointer, so if
        // it caught the mouse it could take the pointer off the text below and set off the
        // roll-out that hides it.
        tip->setVisible(false);
        tip->setMouseEnabled(false);
        tip->setMouseChildren(false);
    }
    signupBtn = parts.child("signupBtn");
    signupFlag = parts.child("signupFlag");
    signupTimeTxt = parts.text("signupTimeTxt");
    enterBtn = parts.child("enterBtn");
    winerName = parts.text("winerName");
    treasureBox = parts.as<rt::MovieClip>("treasureBox");
    if (treasureBox)
        if (auto hot = in(treasureBox.get()).child("hotArea_mc"))
            ToolTip::register_(*hot, ClientText::get(TEXT_REWARD));
    if (signupBtn)
        listeners_.listen(*signupBtn, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { sendWithoutBody(PacketConst::CORPS_BATTLE_SIGN_UP_S); });
    if (enterBtn)
        listeners_.listen(*enterBtn, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { sendWithoutBody(PacketConst::CORPS_BATTLE_JOIN_S); });
    // The handlers below use tip_mc without testing it, which holds because they are added only
    // when both parts were found.
    if (signupInfoTxt && tip_mc) {
        listeners_.listen(*signupInfoTxt, rt::MouseEvent::ROLL_OVER, [this](rt::Event& e) {
            // Moves the tip to the top of its parent's child list, so that no sibling is drawn
            // over it.
            if (auto* parent = tip_mc->parent()) parent->setChildIndex(tip_mc.get(), parent->numChildren() - 1);
            if (auto* m = e.as<rt::MouseEvent>()) moveTip(m->stageX, m->stageY);
        });
        listeners_.listen(*signupInfoTxt, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) {
            if (auto* m = e.as<rt::MouseEvent>()) moveTip(m->stageX, m->stageY);
        });
        listeners_.listen(*signupInfoTxt, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { tip_mc->setVisible(false); });
    }
    // Set last, after every part has been looked up. If the board has no container the method
    // returns early, built_ stays false and the drawing methods do nothing.
    built_ = true;
}

// Puts the tip above the pointer. The stage point is converted to the parent's coordinates, since
// a position is relative to the parent, and the tip's own height is then taken off: a local y of
// 300 and a height of 112 give 188. The height is read at each move, so a list refilled in the
// meantime is placed correctly.
void CorpsFightListMediator::moveTip(double stageX, double stageY) {
    auto* parent = tip_mc ? tip_mc->parent() : nullptr;
    if (!parent) return;
    const rt::Point local = parent->globalToLocal({stageX, stageY});
    const rt::Rect box = tip_mc->getBounds(tip_mc.get());
    tip_mc->setPosition(local.x, local.y - box.height);
    tip_mc->setVisible(true);
}

void CorpsFightListMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    redraw();
    if (treasureBox) {
        // Goes back to the first frame, so each showing starts the animation afresh and not where
        // unInit() stopped it.
        treasureBox->gotoAndStop(1);
        treasureBox->play();
    }
}

void CorpsFightListMediator::unInit() {
    BaseBoardMediator::unInit();
    if (treasureBox) treasureBox->stop();
}

// Clears all slots before filling them, because the list may name fewer slots than the last one
// did and old names or win marks would otherwise stay. Without a battle list the board is left as
// it is.
void CorpsFightListMediator::redraw() {
    auto battle = rt::find<CorpsBattleProxy>();
    if (!built_ || !battle || !battle->battleList) return;
    for (Slot& s : slots) {
        if (s.item) s.item->gotoAndStop(FRAME_PLAIN);
        if (s.label) s.label->setText("");
        if (s.winflag) s.winflag->setVisible(false);
        if (s.line) s.line->gotoAndStop(FRAME_PLAIN);
    }
    auto info = rt::find<CorpsInfoProxy>();
    // Stays empty when there is no corps record; the test in the loop then keeps slots with an
    // empty corps name from being marked as the player's own.
    const std::string own = info && info->vo ? info->vo->name : std::string();
    const auto [first, last] = turnSlots(battle->currentTurn);
    for (const CorpsBattleVo& entry : *battle->battleList) {
        // Ids are one-based, so 30 goes to slots[29]; this check keeps the index below inside the
        // array.
        if (entry.id < 1 || entry.id > SLOTS) continue;
        Slot& s = slots[size_t(entry.id - 1)];
        if (s.label) s.label->setText(entry.corpsName);
        if (entry.hasResult && entry.isWin) {
            if (s.line) s.line->gotoAndStop(LINE_WON);
            if (s.winflag) s.winflag->setVisible(true);
        }
        if (!own.empty() && entry.corpsName == own) {
            if (s.item) s.item->gotoAndStop(FRAME_OWN);
            // Written back to the proxy for showPeriod() to read, so this loop has to run before
            // it. When the own corps stands in several slots, the last such entry in list order
            // decides.
            battle->isFailed = !entry.isWin;
        }
        // Comes after the own mark so that the turn's frame wins. In turn 3 (slots 17 to 24) an
        // own corps in slot 20 shows FRAME_TURN, while its earlier slot 5 keeps FRAME_OWN.
        if (entry.id >= first && entry.id <= last && s.item) s.item->gotoAndStop(FRAME_TURN);
    }
    showSignupTip();
    showPeriod();
}

// Rebuilds the list of signed-up corps in two columns and sets the sign-up button and mark, of
// which one is shown and the other hidden. Without a list it changes neither.
void CorpsFightListMediator::showSignupTip() {
    auto battle = rt::find<CorpsBattleProxy>();
    if (!built_ || !battle || !battle->signupList) return;
    if (listBox) {
        listBox->removeChildren();
        const auto& list = *battle->signupList;
        double height = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(ITEM_LIBRARY, ITEM_CLASS));
            if (!row) break;
            if (auto name = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(row.get(), "name_txt", ITEM_CLASS)))
                name->setHtmlText(list[i].name);
            if (auto level = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(row.get(), "level_txt", ITEM_CLASS)))
                level->setHtmlText(list[i].level);
            // Even indexes go left and odd ones right, so entry 4 stands at x 0, y 48 and entry 5
            // beside it at x 150.
            row->setPosition(double(i % 2) * TIP_COLUMN, double(i / 2) * TIP_ROW);
            listBox->addChild(row);
            // The height covers the row just begun, even if it is half full: five entries need
            // three rows, 72, and the back becomes 112 with TIP_EXTRA. An empty list leaves 0 and
            // a back of 40.
            height = double(i / 2 + 1) * TIP_ROW;
        }
        if (tipBack) tipBack->setHeight(height + TIP_EXTRA);
    }
    if (signupFlag) signupFlag->setVisible(battle->isSignup);
    if (signupBtn) signupBtn->setVisible(!battle->isSignup);
}

// Shows the controls that fit the battle's phase. The enter button and the clock are hidden first,
// so only the running phase has to bring them back. The sign-up phases leave the button and mark
// as showSignupTip() set them; the other two named phases hide both.
void CorpsFightListMediator::showPeriod() {
    auto battle = rt::find<CorpsBattleProxy>();
    if (!built_ || !battle) return;
    if (enterBtn) enterBtn->setVisible(false);
    if (nextCountDown) nextCountDown->setVisible(false);
    auto show = [](const auto& part, bool v) {
        if (part) part->setVisible(v);
    };
    switch (battle->state) {
    case CorpsBattleProxy::SIGNUP_OPEN:
    case CorpsBattleProxy::SIGNUP_CLOSED: show(signupInfoTxt, true); break;
    case CorpsBattleProxy::RUNNING:
        show(enterBtn, true);
        // The clock is for a corps that signed up and is still in the battle. Turn 1 is the last
        // one, with no next turn to count down to.
        show(nextCountDown, battle->currentTurn != 1 && battle->isSignup && !battle->isFailed);
        show(signupFlag, false);
        show(signupBtn, false);
        show(signupInfoTxt, true);
        if (signupTimeTxt) signupTimeTxt->setHtmlText(ClientText::get(TEXT_RUNNING));
        break;
    case CorpsBattleProxy::SIGNUP_NOT_OPEN:
        show(signupFlag, false);
        show(signupBtn, false);
        show(signupInfoTxt, false);
        break;
    default: break;
    }
    if (winerName) winerName->setText(battle->winerName);
}

// Sends the seconds to the text that fits the phase. Outside the running phase they replace {p0}
// in the chosen client text; while the battle runs no text is chosen (0) and the bare time goes to
// the next-turn clock, since signupTimeTxt then holds the fixed line from showPeriod().
void CorpsFightListMediator::showTime(int32_t seconds) {
    auto battle = rt::find<CorpsBattleProxy>();
    if (!built_ || !battle) return;
    const uint32_t text = battle->state == CorpsBattleProxy::SIGNUP_OPEN       ? TEXT_SIGNUP_TIME
                          : battle->state == CorpsBattleProxy::SIGNUP_NOT_OPEN ? TEXT_NOT_OPEN
                          : battle->state == CorpsBattleProxy::SIGNUP_CLOSED   ? TEXT_TO_START
                                                                               : 0;
    if (text && signupTimeTxt)
        signupTimeTxt->setHtmlText(StringTool::replace(ClientText::get(text), "{p0}", TimeTool::getTimeStr(seconds)));
    else if (battle->state == CorpsBattleProxy::RUNNING && nextTime) nextTime->setText(TimeTool::getTimeStr7(seconds));
}

std::vector<std::string> CorpsFightListMediator::listNotificationInterests() const {
    return {std::string(EventConst::UPDATE_CORPS_BATTLE_TIME)};
}

void CorpsFightListMediator::handleNotification(const rt::Notification& note) {
    if (const auto* seconds = note.body(EventConst::UPDATE_CORPS_BATTLE_TIME)) showTime(*seconds);
}

GAME_MEDIATOR(CorpsFightListMediator)
