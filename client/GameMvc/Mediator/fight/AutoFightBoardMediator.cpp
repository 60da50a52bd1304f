/*
 * Shows the running field auto-fight and turns its two buttons into calls on AutoFightProxy. The
 * build reads the fights left and the VIP level once; afterwards notifications change the stop
 * button's label, its enabled state and the layout. A stop goes to the proxy first and then out as
 * AUTO_FIGHT_MOVE_STOP, which this board also listens to for its label. A quick finish goes
 * straight to the proxy or through two alerts, depending on the VIP level.
 */
#include "GameMvc/Mediator/fight/AutoFightBoardMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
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

// The search resumes behind the inserted value, so a value that itself contains the key is not
// replaced again. The key must not be empty, as an empty one matches at every position.
std::string replaceAll(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

std::string replaceFirst(std::string text, const std::string& key, const std::string& value) {
    if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

// Without the generals proxy the level counts as 0, the same as a player without VIP.
int32_t ownVipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

}  // namespace

AutoFightBoardMediator::AutoFightBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
}

std::vector<std::string> AutoFightBoardMediator::listNotificationInterests() const {
    return {EventConst::AUTO_FIGHT_MOVE_START, EventConst::AUTO_FIGHT_MOVE_STOP, EventConst::READY_TO_FIHGT,
            EventConst::AUTO_FIGHT_BTN_ENABLED, EventConst::UPDATA_SCENE_SELF_VIP};
}

void AutoFightBoardMediator::handleNotification(const rt::Notification& note) {
    // Notes that arrive before the board is built are dropped; initBoardUI sets the label and the
    // layout itself.
    if (!hasComponent() || !btn) return;
    if (note.is(EventConst::AUTO_FIGHT_MOVE_START)) {
        ButtonTool::addLabel(*btn, ClientText::get(TEXT_RUNNING));
    } else if (note.is(EventConst::AUTO_FIGHT_MOVE_STOP)) {
        ButtonTool::addLabel(*btn, ClientText::get(TEXT_STOP));
    } else if (note.is(EventConst::READY_TO_FIHGT)) {
        setStopEnabled(false);
    } else if (note.body(EventConst::AUTO_FIGHT_BTN_ENABLED)) {
        setStopEnabled(true);
    } else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        setBtn(ownVipLevel());
    }
}

void AutoFightBoardMediator::initBoardUI() {
    setTitle(TITLE);
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    descLabel = parts.text("descLabel");
    btn = parts.child("btn");
    quickBtn = parts.child("quickBtn");
    if (btn) {
        // The skin's own x must be read before setBtn moves the button, or the place beside the
        // quick button is lost. The other place centres it: a board 300 wide and a button 80 wide
        // give (300 - 80) / 2 = 110.
        besideX_ = btn->x();
        aloneX_ = (board->width() - btn->width()) / 2;
        listeners_.listen(*btn, rt::MouseEvent::CLICK, [this](rt::Event&) { stopHandle(); });
    }
    if (quickBtn) {
        ButtonTool::addLabel(*quickBtn, QUICK_LABEL);
        listeners_.listen(*quickBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { quickHandle(); });
    }
    auto proxy = rt::find<AutoFightProxy>();
    setDesc(uint32_t(proxy ? proxy->autoFightNum : 0));
    if (btn) ButtonTool::addLabel(*btn, ClientText::get(TEXT_RUNNING));
    setBtn(ownVipLevel());
}

void AutoFightBoardMediator::setDesc(uint32_t count) {
    leftTimes = count;
    if (descLabel) descLabel->setHtmlText(replaceAll(ClientText::get(TEXT_DESC), "{p}", std::to_string(count)));
}

void AutoFightBoardMediator::setBtn(int32_t vipLevel) {
    const bool quick = vipLevel >= GameConfigUtild::quickAutoFightVipLv();
    if (quickBtn) quickBtn->setVisible(quick);
    if (btn) btn->setX(quick ? besideX_ : aloneX_);
}

// The enabled state is read back from the button's mouseChildren flag instead of being kept in a
// field. A missing button, or one that is no container, counts as disabled.
bool AutoFightBoardMediator::stopEnabled() const {
    const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(btn.get());
    return box && box->mouseChildren();
}

void AutoFightBoardMediator::setStopEnabled(bool enabled) {
    // The tip goes first: a tip on screen puts the button's input back as
    // it was when the tip showed.
    if (enabled) ToolTip::unregister(*btn);
    ButtonTool::setBtnEnadled(*btn, enabled);
    if (!enabled) ToolTip::register_(*btn, ClientText::get(TIP_IN_FIGHT));
}

void AutoFightBoardMediator::stopHandle() {
    // A disabled button still delivers clicks, so the state has to be tested here.
    if (!stopEnabled()) return;
    auto proxy = rt::find<AutoFightProxy>();
    if (!proxy) return;
    proxy->pauseAutoFight();
    // isRun is tested before the note goes out, because the walk's manager answers
    // AUTO_FIGHT_MOVE_STOP by clearing it.
    if (proxy->isRun) {
        send(EventConst::AUTO_FIGHT_MOVE_STOP);
        proxy->autoFightNum = -1;
    }
}

int32_t AutoFightBoardMediator::autoFightGold() { return GameConfigUtild::autoFightGold(); }

int32_t AutoFightBoardMediator::quickGroups() const {
    auto fields = rt::find<FieldSceneProxy>();
    const int32_t perRun = fields && fields->currentField ? int32_t(fields->currentField->monsterNum1) : 0;
    auto field = scenes::field();
    const int32_t at = field ? field->curGroupId() : 0;
    // The extra perRun stands for the run in progress, from which the groups already reached are
    // taken off. With 5 groups a run, 2 runs left and the role at group 3, that is 5 * 2 + 5 - 3 =
    // 12. Without a current field perRun is 0 and the result is 0.
    return std::max(0, perRun * int32_t(leftTimes) + perRun - at);
}

void AutoFightBoardMediator::quickHandle() {
    auto proxy = rt::find<AutoFightProxy>();
    if (!proxy) return;
    if (ownVipLevel() >= GameConfigUtild::autoFightFreeVipLv()) {
        proxy->quickAutoFight();
        return;
    }
    // Cost and times are taken once and copied into the action, so the confirmation names the same
    // cost that the recharge request carries, even if the walk has gone on meanwhile.
    const int32_t cost = quickCost();
    const uint32_t times = leftTimes;
    RechargeAlertRequest recharge;
    recharge.needed = cost;
    recharge.message = ClientText::get(TEXT_RECHARGE);
    recharge.action = [times, cost] {
        std::string text = ClientText::get(TEXT_CONFIRM);
        text = replaceFirst(text, "{p0}", std::to_string(times));
        text = replaceFirst(text, "{p1}", std::to_string(cost));
        AlertOptions ask;
        ask.desc = text;
        ask.isMask = true;
        ask.hasNoBtn = true;
        ask.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[SKIP_ALERT_KEY];
        // The proxy is looked up when the player agrees and the board is not captured, so the
        // answer does not depend on this board still existing.
        ask.yesFun = [] {
            if (auto autoFight = rt::find<AutoFightProxy>()) autoFight->quickAutoFight();
        };
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, ask);
    };
    send(EventConst::SHOW_RECHARGE_ALERT, recharge);
}

GAME_MEDIATOR(AutoFightBoardMediator)
