/*
 * Drives the board for sweeping a gate (TYPE_ONE) or a fortress (TYPE_TWO) several times over. The
 * controls settle a count and a time estimate, startHandle sends them, and the board turns to
 * running when sweepStarted is called; runEnded then logs one run and starts the next or closes
 * the sweep. Run state, waiting rewards, type and target are kept in the mediator and not in the
 * skin, so initBoardUI can draw a newly built skin from them. A change of type has to come before
 * the target id, since both the name and the time depend on it.
 */
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"

#include <algorithm>
#include <charconv>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Event.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/VScrollBar.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/JackalCfgUtild.h"

namespace {

using boardkit::text;

// Client text `id` with its first `key` replaced by the number.
std::string textWith(uint32_t id, std::string_view key, int64_t value) {
    return StringTool::replace(text(id), key, std::to_string(value));
}

void setText(const std::shared_ptr<rt::TextField>& field, const std::string& html) {
    if (field) field->setHtmlText(html);
}

// The pointer is borrowed from the proxy and is null until there is an own general, so it is
// fetched for each use. The helpers below turn null into 0, which means no runs and no VIP rights.
const PlayerVO* self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral().get() : nullptr;
}

int32_t physicalPower() { return self() ? valuesOf(*self()).physicalPower : 0; }
int32_t vipLevel() { return self() ? coreOf(*self()).vipLevel : 0; }
int32_t ticket() { return self() ? valuesOf(*self()).ticket : 0; }

// Runs the physical power pays for, cut.
int32_t powerRuns() { return std::max(0, physicalPower() / MopupBoardMediator::POWER_PER_RUN); }

void enable(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) ButtonTool::setBtnEnadled1(*part, on);
}

void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

}  // namespace

MopupBoardMediator::MopupBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = BOARD_WIDTH;
    // The timer belongs to the mediator and not to the skin, so it is wired once here and not in
    // initBoardUI.
    listeners_.listen(countdown_, "timer", [this](rt::Event&) { tick(); });
}

MopupBoardMediator::~MopupBoardMediator() {
    // Listeners go first, so that destroying the controls cannot call back into an object being
    // torn down.
    listeners_.clear();
    if (selecteBox1) selecteBox1->destroy();
    if (selecteBox2) selecteBox2->destroy();
    if (scrollBar) scrollBar->destroy();
}

std::vector<std::string> MopupBoardMediator::listNotificationInterests() const {
    return {EventConst::MOPUP_TYPE_SET, PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S};
}

void MopupBoardMediator::handleNotification(const rt::Notification& note) {
    if (const auto* target = note.body(EventConst::MOPUP_TYPE_SET)) {
        // A short list is dropped whole, since both elements are read below.
        if (target->size() < 2) {
            rt::trace("MopupBoardMediator: MOPUP_TYPE_SET wants [type, id], got", target->size(), "numbers");
            return;
        }
        // The type goes first: setGateId uses it to choose the name table and the way the time is
        // worked out.
        setType((*target)[0]);
        setGateId((*target)[1]);
    } else if (const int32_t* index = note.body(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S)) {
        // Kept until startHandle sends it as the target of a fortress sweep.
        _jackalIndex = *index;
    }
}

// ---------------------------------------------------------------- state

void MopupBoardMediator::setRun(bool run) {
    isRun_ = run;
    showPart(minBtn, run);
    if (startBtn) ButtonTool::addLabel(*startBtn, text(run ? TEXT_FINISH_NOW : TEXT_START));
    // The text fields are cast up because a braced list needs one element type. A null pointer
    // stays null and is skipped by enable.
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(countText), inputBoarder,
                             std::static_pointer_cast<rt::DisplayObject>(costText), upBtn, downBtn})
        enable(part, !run);
    for (const auto& box : {selecteBox1, selecteBox2})
        if (box) enable(box->skin(), !run);
    // Comes last because it reads isRun_ and has the final word on whether the start button is
    // greyed.
    setQuickVip();
}

// Waiting rewards put the award button in place of start and stop, so no new sweep can be started
// from the board until they are collected.
void MopupBoardMediator::setHasReward(bool waiting) {
    hasReward_ = waiting;
    showPart(awardBtn, waiting);
    showPart(startBtn, !waiting);
    showPart(stopBtn, !waiting);
}

MopupBoardMediator::Phase MopupBoardMediator::phase() const {
    // Running wins over waiting, as rewards gather while the sweep still goes on.
    if (isRun_) return Phase::Running;
    return hasReward_ ? Phase::Waiting : Phase::Idle;
}

void MopupBoardMediator::setType(int32_t type) {
    type_ = type;
    drawType();
}

// A fortress has no count, cost or all-power choice, so those parts are hidden. Kept apart from
// setType so that initBoardUI can apply a type that arrived before the skin.
void MopupBoardMediator::drawType() {
    const bool gate = type_ == TYPE_ONE;
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(countText), inputBoarder, upBtn, downBtn,
                             std::static_pointer_cast<rt::DisplayObject>(costText)})
        showPart(part, gate);
    if (selecteBox2) selecteBox2->setVisible(gate);
    setText(gateTitle, text(gate ? TEXT_GATE : TEXT_FORTRESS));
    if (selecteBox1) selecteBox1->setLabel(text(gate ? TEXT_TITLE : TEXT_ALL_ROOMS));
    setHelpID(int(gate ? TEXT_HELP_GATE : TEXT_HELP_FORTRESS));
}

void MopupBoardMediator::setGateId(int32_t id) {
    gateId_ = id;
    drawTarget();
    preTime();
}

void MopupBoardMediator::drawTarget() {
    if (!gateText) return;
    // An id that is not found leaves the name empty, which clears the previous target's name.
    std::string name;
    if (type_ == TYPE_ONE) {
        if (auto gate = FieldXmlUtild::createFieldById(uint32_t(gateId_))) name = gate->name;
    } else if (auto map = JackalCfgUtild::getNameById(gateId_)) {
        name = *map;
    }
    gateText->setText(name);
}

// ---------------------------------------------------------------- replies

void MopupBoardMediator::sweepStarted(int32_t type, const std::string& roomName) {
    // The end is kept in milliseconds of the running clock: at 5000 with an estimate of 120
    // seconds it is 125000. The product is widened first so that a long estimate cannot overflow
    // 32 bits.
    endTime = rt::getTimer() + int64_t(_preTime) * 1000;
    if (!hasComponent()) return;
    setRun(true);
    startTimer();
    if (type == TYPE_ONE) startRound();
    else startRound1(roomName);
}

void MopupBoardMediator::runEnded(int32_t type, const std::vector<RewardVo>& run, std::vector<RewardVo> total,
                                  bool more, const std::string& nextRoom) {
    // The list passed in is the whole sum so far and replaces the old one; run is used for the log
    // alone.
    totalAward = std::move(total);
    if (type == TYPE_ONE) endRound();
    else endRound1();
    addInfoMsg("<font color='#00ff00'>" + getAwardStr(run) + "</font>");
    totalAwardUpdata();
    // startRound has already counted the run that ended: 3 of 3 is the last, while 2 of 3 goes on
    // to the third. A fortress has no such count here and relies on the caller's flag.
    const bool last = type == TYPE_ONE ? currentCount >= totalCount : !more;
    if (last) {
        endOfSweep();
        return;
    }
    if (type == TYPE_ONE) startRound();
    else startRound1(nextRoom);
    // Comes after the next round has started, so an open question shows the lower number of runs
    // left.
    updataAlert();
}

void MopupBoardMediator::endOfSweep() {
    setRun(false);
    endTimer();
    endTotalRound();
    if (isAlertShow) {
        isAlertShow = false;
        send(EventConst::HIDE_ALERT);
    }
}

// Unlike endOfSweep this announces no finished sweep, but rewards already earned still wait to be
// collected.
void MopupBoardMediator::sweepCancelled() {
    setRun(false);
    endTimer();
    cancel();
}

void MopupBoardMediator::rewardsCollected() {
    totalAward.clear();
    setHasReward(false);
    totalAwardUpdata();
    // A gate's time follows from count and power, which may have changed, so it is worked out
    // again. A fortress keeps the estimate it was given.
    if (type_ == TYPE_ONE) preTime();
    setInfoText("");
}

void MopupBoardMediator::estimateReceived(int32_t seconds) {
    // Stored before setGateId, because preTime reads it from there.
    tPreTime = seconds;
    if (isStage() && type_ == TYPE_TWO) {
        // The estimate is for the map asked last: the board names it too.
        setGateId(tempGateId);
        return;
    }
    // Sent before the show request, so that it cannot close the board about to open.
    sendWithoutBody(EventConst::REMOVE_ALLBOARD);
    UIConstWrapper show(&GameConst::MOPUP_CONST, EventConst::MOPUP_TYPE_SET,
                        std::vector<int32_t>{TYPE_TWO, tempGateId});
    show.autoRemove = false;
    send(EventConst::SHOW_UI, show);
}

// ---------------------------------------------------------------- board operations

void MopupBoardMediator::preTime() {
    if (type_ == TYPE_ONE) tPreTime = PER_GATE_SECOND * (allPower_ ? powerRuns() : countValue);
    _preTime = std::max(tPreTime, 0);
    writeTime(_preTime);
}

void MopupBoardMediator::writeTime(int32_t seconds) { setText(timeText, TimeTool::getTimeStr(seconds)); }

// Raises the count before writing, so the log line and the price both speak of the run now
// starting.
void MopupBoardMediator::startRound() {
    ++currentCount;
    addInfoMsg(textWith(TEXT_ROUND_START, "{p}", currentCount));
    setText(timeDescText, textWith(TEXT_PRICE, "{x}", int64_t(finishRuns()) * GameConfigUtild::autoFightGold()));
}

void MopupBoardMediator::startRound1(const std::string& roomName) {
    // Remembered because endRound1 is not told which room has ended.
    roomName_ = roomName;
    addInfoMsg(StringTool::replace(text(TEXT_ROOM_START), "{p}", roomName));
    setText(timeDescText, textWith(TEXT_PRICE, "{x}", jackalCompleteGold));
}

void MopupBoardMediator::endRound() {
    // The count still names the run that just ended, as startRound raises it later.
    addInfoMsg(textWith(TEXT_ROUND_END, "{p}", currentCount));
    setText(timeDescText, "");
}

void MopupBoardMediator::endRound1() {
    setText(timeDescText, "");
    addInfoMsg(StringTool::replace(text(TEXT_ROOM_END), "{p}", roomName_));
}

void MopupBoardMediator::endTotalRound() {
    addInfoMsg(ClientText::get(TEXT_FINISHED));
    // Rewards decide what the board shows next: with none, start and stop stay and a new sweep can
    // begin at once.
    setHasReward(!totalAward.empty());
    send(EventConst::HIDE_ALERT);
    send(EventConst::SHOWMOPUPTIP);
}

void MopupBoardMediator::cancel() {
    addInfoMsg(ClientText::get(TEXT_CANCELLED));
    setHasReward(!totalAward.empty());
}

void MopupBoardMediator::totalAwardUpdata() { setText(awardText, getAwardStr(totalAward)); }

// The run under way counts as unfinished: in run 2 of 5 there are 5 - 2 + 1 = 4 left to pay for. A
// fortress is finished as one piece.
int32_t MopupBoardMediator::finishRuns() const {
    return type_ == TYPE_ONE ? std::max(0, totalCount - currentCount + 1) : 1;
}

// For a gate each run left has the same price, so 4 runs at 10 cost 40. A fortress has one price
// for the whole.
int32_t MopupBoardMediator::finishPrice() const {
    if (type_ != TYPE_ONE) return jackalCompleteGold;
    return finishRuns() * GameConfigUtild::autoFightGold();
}

std::string MopupBoardMediator::confirmText() const {
    std::string out = StringTool::replace(text(TEXT_CONFIRM), "{p1}", std::to_string(finishPrice()));
    return StringTool::replace(out, "{p0}", std::to_string(finishRuns()));
}

void MopupBoardMediator::updataAlert() {
    // The flag says that the alert on top is this board's question; without it another alert's
    // text could be overwritten.
    if (!isAlertShow) return;
    auto alert = AlertLayer::last();
    if (alert && !alert->closed()) alert->updataDesc(confirmText());
}

void MopupBoardMediator::startTimer() {
    if (countdown_.running()) return;
    countdown_.start();
}

void MopupBoardMediator::endTimer() { countdown_.stop(); }

void MopupBoardMediator::tick() {
    // Whole seconds, cut toward zero: 2500 ms left shows 2, and up to 999 ms past the end still
    // shows 0. From a full second past the end the value is negative and the timer stops.
    const int64_t remaining = (endTime - rt::getTimer()) / 1000;
    if (remaining < 0) {
        writeTime(0);
        countdown_.stop();
        return;
    }
    // Limited before the cast, so a very distant end does not wrap to a negative number.
    writeTime(int32_t(std::min<int64_t>(remaining, INT32_MAX)));
}

// Decides whether finish now may be used. It first undoes the greying and the tooltip of an
// earlier call, so it can be called again after any change of state.
void MopupBoardMediator::setQuickVip() {
    quickDisabled_ = false;
    if (!startBtn) return;
    ToolTip::unregister(*startBtn);
    ButtonTool::setBtnEnadled(*startBtn, true);
    // Outside a run the button means start, which needs no VIP level.
    if (!isRun_) return;
    const int32_t need =
        type_ == TYPE_ONE ? GameConfigUtild::quickAutoFightVipLv() : GameConfigUtild::jackalPassNowNeedVipLevel();
    if (vipLevel() >= need) return;
    // Greyed; the button keeps its own tap input for the tooltip.
    quickDisabled_ = true;
    ButtonTool::setBtnEnadled(*startBtn, false);
    ToolTip::register_(*startBtn, textWith(TEXT_VIP_NEEDED, "{p}", need));
}

void MopupBoardMediator::addInfoMsg(const std::string& html) {
    const auto limit = size_t(logLimit.unsignedValue());
    if (infoLines_.size() >= limit) {
        logNotice_.passed(logLimit, "MopupBoardMediator: the run log is full; its oldest line goes");
        // Makes room for one more line: with a limit of 100 and 100 lines one goes; if the limit
        // has since dropped to 50, 51 go and the new line makes 50.
        infoLines_.erase(infoLines_.begin(), infoLines_.begin() + std::ptrdiff_t(infoLines_.size() - limit + 1));
    }
    infoLines_.push_back(html);
    drawInfo();
}

void MopupBoardMediator::setInfoText(const std::string& html) {
    infoLines_.clear();
    logNotice_.reset();
    if (!html.empty()) infoLines_.push_back(html);
    drawInfo();
}

void MopupBoardMediator::drawInfo() {
    // The log scrolls to its last line.
    const int lines = int(infoLines_.size());
    // The number of lines that do not fit: 3 more than INFO_LINES gives 3, so the first line shown
    // is the fourth.
    const int top = std::max(0, lines - INFO_LINES);
    // The range is widened before the scroll, so that the new last position is valid for the bar.
    if (scrollBar) scrollBar->setMaxScroll(top);
    scrollInfoTo(top + 1);
}

// Lines count from 1 here and from 0 on the bar. A position past either end is pulled back, and an
// empty log settles on 1.
void MopupBoardMediator::scrollInfoTo(int firstLine) {
    const int lines = int(infoLines_.size());
    infoFirst_ = std::clamp(firstLine, 1, std::max(1, lines - INFO_LINES + 1));
    // Setting the bar can raise SCROLL_CHANGE, which calls this method again; writing only a
    // different value ends that circle.
    if (scrollBar && scrollBar->currentScroll() != infoFirst_ - 1) scrollBar->setCurrentScroll(infoFirst_ - 1);
    if (!infoText) return;
    std::string shown;
    for (int i = infoFirst_ - 1; i < std::min(lines, infoFirst_ - 1 + INFO_LINES); ++i) {
        // The index is tested as well as the text, so that a break still follows a first line that
        // is empty.
        if (!shown.empty() || i > infoFirst_ - 1) shown += "<br>";
        shown += infoLines_[size_t(i)];
    }
    infoText->setHtmlText(shown);
}

std::string MopupBoardMediator::getAwardStr(const std::vector<RewardVo>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        const RewardVo& r = list[i];
        const std::string count = std::to_string(r.count);
        out += r.name() + " +" + count;
        // Two rewards share a row, so the break follows the odd index, except after the last
        // reward.
        if (i % 2 == 1) {
            if (i + 1 < list.size()) out += "<br>";
        } else {
            // Pads the left column by the length of the count: "25" is followed by 12 spaces, and
            // a count of 14 or more characters by none.
            out += std::string(size_t(std::max(0, 14 - int(count.size()))), ' ');
        }
    }
    return out;
}

// ---------------------------------------------------------------- screen

void MopupBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(text(TEXT_TITLE));
    auto part = [&](const char* name) { return rt::skinPart(board, name, NAME); };
    auto field = [&](const char* name) { return std::dynamic_pointer_cast<rt::TextField>(part(name)); };
    auto box = [&](const char* name) {
        auto skin = part(name);
        // A skin without the part gives a null box, which the rest of the class checks for before
        // use.
        if (!skin) return std::shared_ptr<CheckBox>();
        auto check = std::make_shared<CheckBox>(skin, true);
        check->setAllowCancel(false);
        return check;
    };
    gateTitle = field("gateTitle");
    countTitle = field("countTitle");
    timeTitle = field("timeTitle");
    awardTitle = field("awardTitle");
    infoTitle = field("infoTitle");
    gateText = field("gateText");
    countText = field("countText");
    costText = field("costText");
    timeText = field("timeText");
    timeDescText = field("timeDescText");
    awardText = field("awardText");
    infoText = field("infoText");
    inputBoarder = part("inputBoarder");
    upBtn = part("upBtn");
    downBtn = part("downBtn");
    startBtn = part("startBtn");
    stopBtn = part("stopBtn");
    awardBtn = part("awardBtn");
    minBtn = part("minBtn");
    selecteBox1 = box("selecteBox1");
    selecteBox2 = box("selecteBox2");
    if (auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("scrollBar")))
        scrollBar = std::make_shared<VScrollBar>(bar);

    // 1. Captions and labels.
    setText(countTitle, text(TEXT_COUNT_TITLE));
    setText(timeTitle, text(TEXT_TIME_TITLE));
    setText(awardTitle, text(TEXT_AWARD_TITLE));
    setText(infoTitle, text(TEXT_INFO_TITLE));
    if (selecteBox2) selecteBox2->setLabel(text(TEXT_ALL_POWER));
    if (stopBtn) ButtonTool::addLabel(*stopBtn, text(TEXT_CANCELLED));
    // 2. The count field: digits only, at most two.
    if (countText) {
        countText->setType("input");
        countText->setRestrict("0-9");
        countText->setMaxChars(MAX_DIGITS);
        listeners_.listen(*countText, rt::Event::CHANGE, [this](rt::Event&) {
            if (!writingCount_) countChange();
        });
        listeners_.listen(*countText, rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { countFocusOut(); });
    }
    // 3. Minimize hidden; cost, rewards and log empty.
    showPart(minBtn, false);
    setText(costText, "");
    setText(awardText, "");
    setText(infoText, "");
    // 4. The choice boxes and the log's bar.
    if (selecteBox1) listeners_.listen(*selecteBox1, "select", [this](rt::Event&) { selectAllPower(false); });
    if (selecteBox2) listeners_.listen(*selecteBox2, "select", [this](rt::Event&) { selectAllPower(true); });
    if (scrollBar)
        listeners_.listen(*scrollBar, "SCROLL_CHANGE",
                          [this](rt::Event&) { scrollInfoTo(scrollBar->currentScroll() + 1); });
    auto tap = [&](const std::shared_ptr<rt::DisplayObject>& button, void (MopupBoardMediator::*handler)()) {
        if (button)
            listeners_.listen(*button, rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); });
    };
    tap(upBtn, &MopupBoardMediator::upHandle);
    tap(downBtn, &MopupBoardMediator::downHandle);
    tap(startBtn, &MopupBoardMediator::startHandle);
    tap(stopBtn, &MopupBoardMediator::stopHandle);
    tap(awardBtn, &MopupBoardMediator::awardHandle);
    tap(minBtn, &MopupBoardMediator::minHandle);
    // 5. Rewards gathered before (at login).
    setHasReward(!totalAward.empty());
    if (hasReward_) totalAwardUpdata();
    drawType();
    drawTarget();
    // Comes after the other parts are set, so that a skin built during a sweep gets its running
    // label, its locked inputs and its minimize button.
    setRun(isRun_);
}

// Puts the choices back to one run and an empty log at each showing, while the run state itself is
// left alone.
void MopupBoardMediator::initAfterShow() {
    writeCount(1);
    writeCost();
    setInfoText("");
    if (selecteBox1) selecteBox1->setSelected1(true);
    if (selecteBox2) selecteBox2->setSelected1(false);
    // When the choice changes, selectAllPower works out the time itself; otherwise it has to be
    // asked for here.
    if (allPower_) selectAllPower(false);
    else preTime();
    // The lines above wrote the full estimate into the time field, so a running sweep puts its
    // remaining time back at once.
    if (isRun_) tick();
    // Cleared so that a later close is not taken for a minimize, which would leave the sweep
    // running.
    isMinClick = false;
}

// ---------------------------------------------------------------- controls

void MopupBoardMediator::writeCount(int32_t count) {
    countValue = count;
    if (!countText) return;
    // Writing the text can raise CHANGE just as typing does. The flag keeps that from running
    // countChange in the middle of this write.
    writingCount_ = true;
    countText->setText(std::to_string(count));
    writingCount_ = false;
}

void MopupBoardMediator::writeCost() {
    setText(costText, textWith(TEXT_COST, "{p}", int64_t(countValue) * POWER_PER_RUN));
}

// Takes over what the player typed, capped by what the physical power pays for.
void MopupBoardMediator::countChange() {
    if (type_ == TYPE_ONE) {
        int32_t typed = 0;
        if (countText) {
            const std::string digits = countText->text();
            // Empty text leaves typed at 0, which is allowed while typing; countFocusOut mends it
            // later.
            std::from_chars(digits.data(), digits.data() + digits.size(), typed);
        } else {
            typed = countValue;
        }
        const int32_t most = powerRuns();
        // With power for 12 runs a typed 50 becomes 12. A number within the limit is not written
        // back, so the field is not disturbed during typing.
        if (typed > most) writeCount(most);
        else countValue = typed;
        writeCost();
    }
    preTime();
}

void MopupBoardMediator::upHandle() {
    writeCount(countValue + 1);
    // Reads the number back and caps it: at 12 of 12 the field gets 13 for a moment and then
    // returns to 12.
    countChange();
}

void MopupBoardMediator::downHandle() {
    if (countValue <= 1) return;
    writeCount(countValue - 1);
    countChange();
}

void MopupBoardMediator::countFocusOut() {
    // An empty or zero count becomes 1 when the field is left and not sooner, so that the player
    // can clear it and type anew.
    if (countValue >= 1 && countText && !countText->text().empty()) return;
    writeCount(1);
    writeCost();
    preTime();
}

void MopupBoardMediator::selectAllPower(bool all) {
    // The boxes are set even when the choice is unchanged, because a tap may have altered one of
    // them; the two stay opposite to each other.
    if (selecteBox1) selecteBox1->setSelected1(!all);
    if (selecteBox2) selecteBox2->setSelected1(all);
    if (all == allPower_) return;
    allPower_ = all;
    preTime();
}

void MopupBoardMediator::startHandle() {
    if (isRun_) {
        quickComplete();
        return;
    }
    // Fixed at the start, because runEnded compares against it and the power may change during the
    // sweep. The count stays at 0 until startRound makes it 1.
    totalCount = allPower_ ? powerRuns() : countValue;
    currentCount = 0;
    setInfoText("");
    // The start goes out whatever the count; the reply moves the board.
    if (type_ == TYPE_ONE) send(PacketConst::AUTOHANGUP_START_S, std::vector<int32_t>{TYPE_ONE, gateId_, totalCount});
    else send(PacketConst::AUTOHANGUP_START_S, std::vector<int32_t>{TYPE_TWO, _jackalIndex, countValue});
}

void MopupBoardMediator::quickComplete() {
    // The greyed button still receives taps for its tooltip, so the lock has to be enforced here.
    if (quickDisabled_) return;
    // From this VIP level a gate sweep is finished without a question; a fortress goes on to the
    // price check.
    if (type_ == TYPE_ONE && vipLevel() >= GameConfigUtild::autoFightFreeVipLv()) {
        send(PacketConst::AUTOHANGUP_SEC_END_S);
        return;
    }
    if (ticket() < finishPrice()) {
        // The server answers a balance that does not pay.
        send(PacketConst::AUTOHANGUP_SEC_END_S);
        return;
    }
    // Set before the alert opens, so that a run ending from now on updates the question or closes
    // it.
    isAlertShow = true;
    AlertOptions ask;
    ask.desc = confirmText();
    ask.isMask = true;
    ask.hasNoBtn = true;
    ask.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[SKIP_ALERT_KEY];
    // The alert may outlive the board, so the answers look the board up instead of capturing it.
    // If it is gone, yes sends nothing.
    ask.yesFun = [] {
        if (auto board = rt::find<MopupBoardMediator>()) {
            board->isAlertShow = false;
            rt::Facade::getInstance().send(PacketConst::AUTOHANGUP_SEC_END_S);
        }
    };
    ask.noFun = [] {
        if (auto board = rt::find<MopupBoardMediator>()) board->isAlertShow = false;
    };
    send(EventConst::SHOW_ALERT, ask);
}

void MopupBoardMediator::stopHandle() {
    // During a run the board stays as it is until sweepCancelled is called; otherwise the button
    // closes it.
    if (isRun_) send(PacketConst::AUTOHANGUP_CANCEL_S);
    else hide();
}

void MopupBoardMediator::awardHandle() { send(PacketConst::AUTOHANGUP_GAIN_REWARD_S); }

void MopupBoardMediator::minHandle() {
    // Set before hiding, because unInit reads it to tell a minimize from a close and would
    // otherwise cancel the sweep.
    isMinClick = true;
    hide();
    send(EventConst::HOOK_IS_MIN);
}

void MopupBoardMediator::closeHandle(rt::Event* e) {
    if (!isRun_) {
        BaseBoardMediator::closeHandle(e);
        return;
    }
    // Closing ends a running sweep, so it is asked first. A yes hides the board, and the cancel
    // packet then comes from unInit.
    boardkit::askYesNo(TEXT_CLOSE_ASK, [] {
        if (auto board = rt::find<MopupBoardMediator>()) board->hide();
    });
}

void MopupBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    // Covers the other ways the board can go away during a run too: unless it was minimized, the
    // sweep is cancelled.
    if (isRun_ && !isMinClick) send(PacketConst::AUTOHANGUP_CANCEL_S);
}

GAME_MEDIATOR(MopupBoardMediator)
