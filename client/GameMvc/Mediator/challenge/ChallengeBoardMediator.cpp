/*
 * Draws an arena board from the state held by ChallengeProxy and turns clicks into packets and
 * notifications. initBoardUI finds the parts and hooks the listeners; init starts the timer and
 * calls updataDisplay, which redraws the sections when dataUpdata is set. The section methods read
 * the proxy afresh, so the timer and figureChanged can also call them singly. Flags such as
 * kingTaps_ and streakEnabled_ carry the last drawn state to the click handlers. slideOut moves
 * the board away before running a callback, and the next init puts it back.
 */
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"

#include <algorithm>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/NextMapSystemMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/challenge/ChallengeInfoRead.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/challenge/ChallengePlayerComponent.h"
#include "view/challenge/ChallengeReportComponent.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ComboListTool.h"
#include "view/comm/RewardView.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// These values travel as link text: registerMenu attaches them to the entries and menuChosen
// compares against them, so both must use the same constants.
constexpr const char* MENU_CARD = "card";
constexpr const char* MENU_FRIEND = "friend";
constexpr const char* MENU_CHAT = "chat";

std::shared_ptr<ChallengeProxy> arena() { return rt::find<ChallengeProxy>(); }

// Null both without a GeneralInfosProxy and when that proxy has no own general, so callers need a
// single test.
PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

void writeHtml(const std::shared_ptr<rt::TextField>& field, const std::string& html) {
    if (field) field->setHtmlText(html);
}

// A part that is interactive but not a sprite gets the mouse switch without the button mode.
void reacts(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (auto* target = dynamic_cast<rt::InteractiveObject*>(part.get())) target->setMouseEnabled(on);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(part)) sprite->setButtonMode(on);
}

std::string bold(const std::string& text) { return "<b>" + text + "</b>"; }

// An empty list becomes nullopt, so the reward view is told that there is nothing to show instead
// of keeping its former reward.
std::optional<RewardVo> first(const std::vector<RewardVo>& list) {
    if (list.empty()) return std::nullopt;
    return list.front();
}

void showReward(const std::shared_ptr<RewardView>& view, const std::vector<RewardVo>& list) {
    if (view) view->setData(first(list));
}

}  // namespace

ChallengeBoardMediator::ChallengeBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::CentredView);
    // The tutorial's targets: the first challenger cell (its "img" is the
    // portrait that challenges) and the frame's close button.
    expose("firstPlayer", [this]() -> rt::Exposable* { return players[0] ? players[0]->skin.get() : nullptr; });
    // Both targets are looked up when asked for, because the cells are not built yet while the
    // constructor runs; until a target exists the answer is null.
    expose("closeButton", [this]() -> rt::Exposable* { return closeBtn.get(); });
}

// The slide's completion callbacks capture this, so its tweens are stopped before the object goes.
ChallengeBoardMediator::~ChallengeBoardMediator() {
    for (const auto& part : {bgSp0, bgSp1, rightSp})
        if (part) rt::Tween::killTweensOf(part);
}

std::vector<std::string> ChallengeBoardMediator::listNotificationInterests() const {
    return {EventConst::CHALLENGE_SLIDE_ACTION, EventConst::SELF_CREATE_ID_UPDATE};
}

void ChallengeBoardMediator::handleNotification(const rt::Notification& note) {
    if (const auto* callback = note.body(EventConst::CHALLENGE_SLIDE_ACTION)) {
        slideOut(*callback);
    } else if (const auto* looks = note.body(EventConst::SELF_CREATE_ID_UPDATE)) {
        // The body is a pointer that can itself be null, hence the test and the double
        // dereference.
        if (*looks) figureChanged(**looks);
    }
}

void ChallengeBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setHelpID(int(TEXT_HELP));
    bgSp0 = rt::skinPart(board, "bgSp0", NAME);
    bgSp1 = rt::skinPart(board, "bgSp1", NAME);
    rightSp = rt::skinPart(board, "rightSp", NAME);
    // The right panel holds every other part.
    const rt::DisplayObject* panel = rightSp ? rightSp.get() : board;
    // Without a rightSp the names are looked up in the whole board instead.
    const boardkit::Parts parts(panel, NAME);
    image0 = parts.child("image0");
    image1 = parts.child("image1");
    selectSp = parts.child("selectSp");
    noStreakSp = parts.child("noStreakSp");
    noStreakMc = parts.as<rt::MovieClip>("noStreakMc");
    rankBg = parts.child("rankBg");
    koAwardLabel = parts.child("koAwardLabel");
    rankAwardBtn = parts.child("rankAwardBtn");
    streakAwardBtn = parts.child("streakAwardBtn");
    hasChallengeCountSp = parts.child("hasChallengeCountSp");
    vipCountSp = parts.child("vipCountSp");
    noChallengeCountSp = parts.child("noChallengeCountSp");
    clearCdBtn = parts.child("clearCdBtn");
    noReportSp = parts.child("noReportSp");
    selfNameText = parts.text("selfNameText");
    selfRankText = parts.text("selfRankText");
    selfStreakText = parts.text("selfStreakText");
    streakWinnerText = parts.text("streakWinnerText");
    streakWinnerRankText = parts.text("streakWinnerRankText");
    streakCountText = parts.text("streakCountText");
    rankAwardCdText = parts.text("rankAwardCdText");
    streakAwardCdText = parts.text("streakAwardCdText");
    challengeCdText = parts.text("challengeCdText");
    // These fields sit inside boxes of their own. A missing box gives a null field, which
    // writeHtml passes over.
    auto inPanel = [&](const std::shared_ptr<rt::DisplayObject>& box, const char* name) {
        return box ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box.get(), name, NAME)) : nullptr;
    };
    challengeCountText = inPanel(hasChallengeCountSp, "challengeCountText");
    vipCountText = inPanel(vipCountSp, "vipCountText");
    vipLevelText = inPanel(noChallengeCountSp, "vipLevelText");
    addCountText = inPanel(noChallengeCountSp, "addCountText");
    // The fields start blank, so text that came with the skin is not on view before the first
    // redraw writes them.
    for (const auto& field : {selfNameText, selfRankText, selfStreakText, streakWinnerText, streakWinnerRankText,
                              streakCountText, rankAwardCdText, streakAwardCdText, challengeCdText, challengeCountText,
                              vipCountText, vipLevelText, addCountText})
        writeHtml(field, "");
    for (const auto& part : {noStreakSp, vipCountSp, noChallengeCountSp, selectSp, rankAwardBtn, clearCdBtn})
        showPart(part, false);
    // The highlight is shown on rolling over image0; if it took the mouse itself, it could end the
    // very roll-over that showed it.
    if (auto* highlight = dynamic_cast<rt::InteractiveObject*>(selectSp.get())) highlight->setMouseEnabled(false);
    if (noStreakMc) noStreakMc->gotoAndStop(1);
    // A missing skin gives a null view, which showReward accepts.
    auto reward = [&](const char* name) {
        auto skin = parts.as<rt::DisplayObjectContainer>(name);
        if (!skin) return std::shared_ptr<RewardView>();
        auto view = RewardView::create(skin);
        view->setShowType(2);
        view->showNullData = true;
        return view;
    };
    koRewardView = reward("koRewardText");
    rankAwardView = reward("rankAwardText");
    streakAwardView = reward("streakAwardText");
    if (rankAwardBtn) {
        ButtonTool::addLabel(*rankAwardBtn, ClientText::get(TEXT_CLAIM));
        listeners_.listen(*rankAwardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { claimRankReward(); });
    }
    if (streakAwardBtn) {
        ButtonTool::addLabel(*streakAwardBtn, ClientText::get(TEXT_CLAIM));
        ToolTip::register_(*streakAwardBtn, ClientText::get(TEXT_STREAK_TIP), false);
        listeners_.listen(*streakAwardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { claimStreakReward(); });
    }
    if (koAwardLabel) ToolTip::register_(*koAwardLabel, ClientText::get(TEXT_KO_TIP));
    if (clearCdBtn) listeners_.listen(*clearCdBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { clearCd(); });
    selfPortrait.bind(image1);
    kingPortrait.bind(image0);
    if (image0) {
        listeners_.listen(*image0, rt::MouseEvent::CLICK, [this](rt::Event&) { challengeKing(); });
        // Reads kingTaps_ at the moment of the roll-over, so the highlight appears only while
        // there is a winner to challenge.
        listeners_.listen(*image0, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { showPart(selectSp, kingTaps_); });
        listeners_.listen(*image0, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { showPart(selectSp, false); });
        // The portrait can leave the stage under a resting pointer, when no roll-out need follow;
        // without this the highlight could still be on at the next showing.
        listeners_.listen(*image0, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { showPart(selectSp, false); });
    }
    for (int i = 0; i < PLAYERS; ++i) {
        auto skin =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parts.child(("player" + std::to_string(i)).c_str()));
        // A cell is made even when its skin is missing, so after the build the entries of players
        // are not null and only their parts need testing.
        players[size_t(i)] = std::make_unique<ChallengePlayerComponent>(skin);
        ChallengePlayerComponent* cell = players[size_t(i)].get();
        if (cell->img)
            listeners_.listen(*cell->img, rt::MouseEvent::CLICK, [this, cell](rt::Event&) {
                // The cell's data is read at the click, so a redraw with another challenger needs
                // no new listener. The fight is asked for by rank.
                if (cell->data()) send(PacketConst::ARENA_FIGHT_S, cell->data()->rank);
            });
    }
    for (int i = 0; i < REPORTS; ++i) {
        auto skin =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parts.child(("report" + std::to_string(i)).c_str()));
        reports[size_t(i)] = std::make_unique<ChallengeReportComponent>(skin);
        ChallengeReportComponent* row = reports[size_t(i)].get();
        if (row->examineText)
            listeners_.listen(*row->examineText, rt::TextEvent::LINK, [this, row](rt::Event& e) {
                auto* link = dynamic_cast<rt::TextEvent*>(&e);
                // The row's text can carry other links; only the replay link, on a row that holds
                // a report, asks for a recording.
                if (link && link->text == ChallengeReportComponent::REPLAY_EVENT && row->data())
                    send(PacketConst::ARENA_BATTLEREPORT_WATCH_S, row->data()->reportId);
            });
    }
    // The resting places must be taken before a slide moves the parts, since setActionVisible puts
    // them back here. A missing part gets a default spot that goes unused.
    bg0Spot_ = bgSp0 ? Spot{bgSp0->x(), bgSp0->y()} : Spot{};
    bg1Spot_ = bgSp1 ? Spot{bgSp1->x(), bgSp1->y()} : Spot{};
    rightSpot_ = rightSp ? Spot{rightSp->x(), rightSp->y()} : Spot{};
}

// Restores a board that an earlier slide moved away, then starts the clocks. The direct tick draws
// them at once instead of one interval later, and is needed because updataDisplay does nothing
// when no new data is marked.
void ChallengeBoardMediator::init() {
    BaseBoardMediator::init();
    if (!actionVisible_) setActionVisible(true);
    if (!timer_.running()) {
        timer_.every(TICK_MS, [this] { tick(); });
        tick();
    }
    updataDisplay();
}

// The buttons hidden here are not shown again directly: unInit sends state notifications for them
// and turns only the hint back on itself.
void ChallengeBoardMediator::initAfterShow() {
    if (auto hud = rt::find<MainUIMediator>()) {
        if (hud->openWelfareBtn) hud->openWelfareBtn->setVisible(false);
        if (hud->firstRechargeBtn) hud->firstRechargeBtn->setVisible(false);
    }
    if (auto hint = rt::find<NextMapSystemMediator>(); hint && hint->hasComponent) hint->setVisible(false);
}

void ChallengeBoardMediator::unInit() {
    // The countdowns need no redraw once the board closes; init starts the timer again because it
    // then finds it stopped.
    timer_.stop();
    send(EventConst::UPDATE_OPENWELFARE_BTN_STATE);
    send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
    if (auto hint = rt::find<NextMapSystemMediator>(); hint && hint->hasComponent) hint->setVisible(true);
}

void ChallengeBoardMediator::tick() {
    updataRankRewardCd();
    updataChallengeCd();
}

// While there is no component the mark stays set, so data that came early is drawn by the first
// call that has a skin. Clearing it last keeps later showings from redrawing unchanged data.
void ChallengeBoardMediator::updataDisplay() {
    if (!dataUpdata || !hasComponent()) return;
    updataStreakWinner();
    updataSelfInfo();
    updataRankRewardInfo();
    updataRankRewardCd();
    updataStreakRewardInfo();
    updataChallengeCount();
    updataChallengeCd();
    updataChallengeTarget();
    updataReport();
    updataRank();
    dataUpdata = false;
}

void ChallengeBoardMediator::updataStreakWinner() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    // A winner record without a player counts as no winner. The pointer leads into the proxy's
    // state and is used only within this call.
    const ChallengeWinnerVo* king =
        state->streakWinner && state->streakWinner->player ? &*state->streakWinner : nullptr;
    kingTaps_ = king != nullptr;
    reacts(image0, kingTaps_);
    if (king) {
        writeHtml(streakCountText, bold(std::to_string(state->streakCount)));
        writeHtml(streakWinnerText, bold(colorNameOf(*king->player)));
        writeHtml(streakWinnerRankText, std::to_string(king->rank));
        showReward(koRewardView, state->koReward);
        showPart(noStreakSp, false);
        kingPortrait.show(king->player.get());
        if (noStreakMc) noStreakMc->gotoAndStop(2);
        showPart(rankBg, true);
        return;
    }
    // Undoes what the branch above may have drawn for an earlier winner, including a highlight
    // that is still on under the pointer.
    for (const auto& field : {streakCountText, streakWinnerText, streakWinnerRankText}) writeHtml(field, "");
    if (koRewardView) koRewardView->setData(std::nullopt);
    kingPortrait.clear();
    showPart(selectSp, false);
    showPart(noStreakSp, true);
    if (noStreakMc) noStreakMc->gotoAndStop(1);
    showPart(rankBg, false);
}

// The winner is tested again at the click, because the proxy's state may have changed since the
// portrait was drawn.
void ChallengeBoardMediator::challengeKing() {
    auto state = arena();
    if (!state || !state->streakWinner || !state->streakWinner->player || !kingTaps_) return;
    auto me = self();
    // Players are told apart by name. The own portrait brings a message instead of a fight.
    if (me && coreOf(*me).name == coreOf(*state->streakWinner->player).name) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SELF));
        return;
    }
    send(PacketConst::ARENA_FIGHT_S, state->streakWinner->rank);
}

void ChallengeBoardMediator::updataSelfInfo() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    // Without an own general the name field keeps its text, while the rank and streak, which come
    // from the arena state, are still written.
    auto me = self();
    if (me)
        writeHtml(selfNameText,
                  bold(colorNameOf(*me)) + "  <font size='12'>Lv." + std::to_string(coreOf(*me).lv) + "</font>");
    writeHtml(selfRankText, std::to_string(state->selfRank));
    writeHtml(selfStreakText, std::to_string(state->selfStreak));
    selfPortrait.show(asGeneral(me).get());
}

void ChallengeBoardMediator::updataRankRewardInfo() {
    if (auto state = arena(); state && hasComponent()) showReward(rankAwardView, state->rankAward);
}

void ChallengeBoardMediator::updataRankRewardCd() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    const int64_t now = ChallengeProxy::nowSeconds();
    // rankAwardCd is a point in time in seconds, not a duration: with now at 1000 and the cooldown
    // at 4600, 3600 seconds are shown. When the two are equal the wait is over.
    if (now < state->rankAwardCd) {
        writeHtml(rankAwardCdText, bold(TimeTool::getTimeStr(int32_t(state->rankAwardCd - now))));
        showPart(rankAwardBtn, false);
        return;
    }
    writeHtml(rankAwardCdText, "");
    // The end of the wait alone does not show the button; there must also be a reward to claim.
    showPart(rankAwardBtn, !state->rankAward.empty());
}

void ChallengeBoardMediator::claimRankReward() {
    // The button's visibility doubles as the record that the reward is ready, kept up to date by
    // updataRankRewardCd.
    if (!rankAwardBtn || !rankAwardBtn->visible()) return;
    if (auto pending = rt::find<OnlineAwardProxy>()) pending->getAward(RANK_AWARD_TYPE);
}

// Three cases: without a reward the button reads as claimable but is disabled; with a reward and
// state 0 it is enabled; with a reward and another state it reads as claimed and is disabled.
void ChallengeBoardMediator::updataStreakRewardInfo() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    showReward(streakAwardView, state->streakAward);
    const bool claimed = !state->streakAward.empty() && state->streakAwardState != 0;
    // Set before the button is tested, because claimStreakReward relies on this flag rather than
    // on the button.
    streakEnabled_ = !state->streakAward.empty() && state->streakAwardState == 0;
    if (!streakAwardBtn) return;
    ButtonTool::addLabel(*streakAwardBtn, ClientText::get(claimed ? TEXT_CLAIMED : TEXT_CLAIM));
    ButtonTool::setBtnEnadled(*streakAwardBtn, streakEnabled_);
}

void ChallengeBoardMediator::claimStreakReward() {
    auto state = arena();
    if (!state || !streakEnabled_) return;
    // A streak under CONFIRM_BELOW opens a board first and draws nothing yet; a streak equal to it
    // or above draws at once.
    if (state->selfStreak < CONFIRM_BELOW)
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHALLENGE_STREAK_REWARD_BOARD_CONST));
    else send(PacketConst::ARENA_REWARD_CW_DRAW_S);
}

// Shows one of three boxes and hides the other two. For box 2 the count is a VIP level and extra
// is the number of challenges that level adds; the other boxes ignore extra.
void ChallengeBoardMediator::showPanel(int which, const std::string& count, const std::string& extra) {
    showPart(hasChallengeCountSp, which == 0);
    showPart(vipCountSp, which == 1);
    showPart(noChallengeCountSp, which == 2);
    if (which == 0) writeHtml(challengeCountText, bold(count));
    if (which == 1) writeHtml(vipCountText, bold(count));
    if (which == 2) {
        writeHtml(vipLevelText, bold(count));
        writeHtml(addCountText, bold(extra));
    }
}

// Remaining challenges come first, then the VIP ones. With neither left, the nearest higher level
// that grants more is shown.
void ChallengeBoardMediator::updataChallengeCount() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    if (state->challengeCount > 0) return showPanel(0, std::to_string(state->challengeCount));
    if (state->vipCount > 0) return showPanel(1, std::to_string(state->vipCount));
    auto me = self();
    const int32_t vip = me ? coreOf(*me).vipLevel : 0;
    const int32_t base = GameConfigUtild::getChallengeCount(vip);
    // If levels 2, 3 and 4 grant 5, 5 and 8 challenges, a level 2 player sees level 4 with 3 more,
    // as level 3 adds nothing.
    for (int32_t level = vip + 1; level <= MAX_VIP; ++level) {
        const int32_t extra = GameConfigUtild::getChallengeCount(level) - base;
        if (extra > 0) return showPanel(2, std::to_string(level), std::to_string(extra));
    }
    // Reached when no higher level grants more, for instance at MAX_VIP, where the loop does not
    // run; a plain 0 is shown, in the VIP box for VIP players.
    showPanel(vip > 0 ? 1 : 0, "0");
}

void ChallengeBoardMediator::updataChallengeCd() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    const int64_t now = ChallengeProxy::nowSeconds();
    // isInCd keeps the cooldown on view even after its time has passed, so the remainder is
    // clamped at 0. The text is red while isInCd is set, and green while time is merely running
    // down.
    if (now < state->challengeCd || state->isInCd) {
        const int32_t left = int32_t(std::max<int64_t>(0, state->challengeCd - now));
        writeHtml(challengeCdText, "<font color='" + std::string(state->isInCd ? "#ff0000" : "#00ff00") + "'>" +
                                       ClientText::get(TEXT_CD) + TimeTool::getTimeStr3(left) + "</font>");
        const int32_t steps = state->clearSteps(now);
        // The tick comes here again and again, so the tooltip and button state are rebuilt only
        // when the step count differs from the one last drawn.
        if (steps != nowClearTime && clearCdBtn) {
            // A negative clearCdGold means that clearing is not offered: the button is disabled
            // and its tooltip says so. clearCd makes the same test.
            clearEnabled_ = state->clearCdGold >= 0;
            clearTip_ = clearEnabled_ ? StringTool::replace(ClientText::get(TEXT_CLEAR_COST), "{x}",
                                                            std::to_string(state->clearCost(now)))
                                      : ClientText::get(TEXT_NO_CLEAR);
            ToolTip::register_(*clearCdBtn, clearTip_, false);
            ButtonTool::setBtnEnadled(*clearCdBtn, clearEnabled_);
            nowClearTime = steps;
        }
        if (clearCdBtn && !clearCdBtn->visible()) clearCdBtn->setVisible(true);
        return;
    }
    // A visible button marks a cooldown that was drawn, so the cleanup below runs once when it
    // ends and later ticks stop here.
    if (!clearCdBtn || !clearCdBtn->visible()) return;
    writeHtml(challengeCdText, "");
    clearCdBtn->setVisible(false);
    ToolTip::unregister(*clearCdBtn);
    clearTip_.clear();
    // Back to 0, so that the next cooldown with steps to clear builds its tooltip again even if
    // the count equals the last one.
    nowClearTime = 0;
    // An alert still asking about a cooldown that has just ended is closed with it.
    if (isShowClearAlert) {
        send(EventConst::HIDE_ALERT);
        isShowClearAlert = false;
    }
}

void ChallengeBoardMediator::clearCd() {
    auto state = arena();
    if (!state || state->clearCdGold < 0) return;
    // Only an answer of Confirm sets the flag, which lets updataChallengeCd withdraw the question
    // once the cooldown ends.
    if (state->askClearCd() == ChallengeProxy::ClearAsked::Confirm) isShowClearAlert = true;
}

void ChallengeBoardMediator::flickerCdText() {
    // A filter already on the text blocks a new flicker, so repeated calls do not stack effects.
    if (!challengeCdText || !challengeCdText->filters().empty()) return;
    EffectUtils::startRepeatFlicker1(challengeCdText, 3);
}

// The name is handed back to menuChosen as the player the entry applies to. Callers unregister the
// field first, since cells and rows are reused for other players.
void ChallengeBoardMediator::registerMenu(const std::shared_ptr<rt::TextField>& field, const std::string& name) {
    if (!field) return;
    ComboListTool::registerLink(
        field,
        {ComboEntry(ClientText::get(TEXT_MENU_CARD), MENU_CARD),
         ComboEntry(ClientText::get(TEXT_MENU_FRIEND), MENU_FRIEND),
         ComboEntry(ClientText::get(TEXT_MENU_CHAT), MENU_CHAT)},
        [this](rt::TextEvent& link, const std::string& who) { menuChosen(link.text, who); }, name);
}

// The entry decides the message. For private chat the name becomes a prefix: "Fox" gives "/Fox "
// with a closing space, ready for the text to follow.
void ChallengeBoardMediator::menuChosen(const std::string& entry, const std::string& name) {
    if (entry == MENU_CARD) send(PacketConst::CARD_INFO_S, name);
    else if (entry == MENU_FRIEND) send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::FRIENDS});
    else if (entry == MENU_CHAT)
        send(EventConst::CHAT_CHANGECHANNEL, ChatChannelSwitch{CHAT_PRIVATE, "/" + name + " "});
}

void ChallengeBoardMediator::updataChallengeTarget() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    for (size_t i = 0; i < players.size(); ++i) {
        ChallengePlayerComponent* cell = players[i].get();
        if (!cell) continue;
        // The former link goes before either branch, so a cell that is now empty or holds someone
        // else does not keep the previous player's menu.
        if (cell->playerText) ComboListTool::unregisterLink(*cell->playerText);
        // The proxy may hold fewer challengers than there are cells, or an entry without a player;
        // both cases clear the cell.
        if (i < state->players.size() && state->players[i].player) {
            cell->setData(state->players[i]);
            registerMenu(cell->playerText, coreOf(*state->players[i].player).name);
        } else {
            cell->setData(std::nullopt);
        }
    }
}

void ChallengeBoardMediator::updataReport() {
    auto state = arena();
    if (!state || !hasComponent()) return;
    showPart(noReportSp, state->reports.empty());
    for (size_t i = 0; i < reports.size(); ++i) {
        ChallengeReportComponent* row = reports[i].get();
        if (!row) continue;
        if (row->descText) ComboListTool::unregisterLink(*row->descText);
        if (i < state->reports.size()) {
            row->setData(state->reports[i]);
            // A report without a target player is still shown; it just gets no menu, since that
            // needs a name.
            if (state->reports[i].targetPlayer)
                registerMenu(row->descText, coreOf(*state->reports[i].targetPlayer).name);
        } else {
            row->setData(std::nullopt);
        }
    }
}

// Null until initBoardUI has built the cells.
ChallengePlayerComponent* ChallengeBoardMediator::firstPlayer() const { return players[0].get(); }

// Carries a changed look into the proxy's own records, matched by name, so that the redraws below
// and later ones read the new figure. The winner and the ladder are searched separately, as a
// player can stand in both.
void ChallengeBoardMediator::figureChanged(const GeneralVO& looks) {
    auto state = arena();
    if (!state) return;
    auto copy = [&](GeneralVO& player) {
        lookOf(player).copyLook(lookOf(looks));
        coreOf(player).xmlId = coreOf(looks).xmlId;
    };
    bool king = false, ladder = false;
    if (state->streakWinner && state->streakWinner->player &&
        coreOf(*state->streakWinner->player).name == coreOf(looks).name) {
        copy(*state->streakWinner->player);
        king = true;
    }
    // The first three ranks at most are searched; the minimum keeps a shorter ladder within its
    // bounds.
    const size_t top = std::min<size_t>(3, state->ranks.size());
    for (size_t i = 0; i < top; ++i) {
        auto& player = state->ranks[i].player;
        if (player && coreOf(*player).name == coreOf(looks).name) {
            copy(*player);
            ladder = true;
            break;
        }
    }
    // Off stage nothing is drawn; the mark leaves the work to the next updataDisplay.
    if (!isStage()) {
        dataUpdata = true;
        return;
    }
    updataSelfInfo();
    if (king) updataStreakWinner();
    if (ladder) updataRank();
}

void ChallengeBoardMediator::runCallback() {
    // The callback is taken out of the member before it runs, so it runs once and may itself set a
    // new one through slideOut. The explicit null is needed because a moved-from std::function
    // need not be empty.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

void ChallengeBoardMediator::slideOut(std::function<void()> callback) {
    callback_ = std::move(callback);
    if (!isStage()) {
        // Never shown, or closed: nothing stands in the fight's way.
        runCallback();
        return;
    }
    // Tells the next init that the parts have been moved and must be put back.
    actionVisible_ = false;
    send(EventConst::HIDE_UI, std::string("TopMediator"));
    showPart(closeBtn, false);
    showPart(helpBtn, false);
    // The second stage of the slide, started when the right panel has gone, or at once if there is
    // no panel. It captures only this, so the tween can keep its copy after slideOut has returned.
    auto halves = [this] {
        if (bgSp0) rt::Tween::to(bgSp0, HALVES_SECONDS, {{"y", OUT_TOP_Y}});
        auto done = [this] {
            for (const auto& part : {bgSp0, bgSp1, rightSp}) showPart(part, false);
            runCallback();
        };
        // Both halves take the same time, so the end of the lower one stands for the end of the
        // slide. Without that half the callback runs at once, so a missing part cannot hold it
        // back.
        if (bgSp1) rt::Tween::to(bgSp1, HALVES_SECONDS, {{"y", OUT_BOTTOM_Y}}, {.onComplete = done});
        else done();
    };
    if (rightSp) rt::Tween::to(rightSp, PANEL_SECONDS, {{"x", OUT_X}}, {.onComplete = halves});
    else halves();
}

// False merely records the state; true also ends a slide and brings the parts back.
void ChallengeBoardMediator::setActionVisible(bool v) {
    actionVisible_ = v;
    if (!v) return;
    // The tweens must stop before the positions are set, or they would go on moving the parts
    // away.
    for (const auto& part : {bgSp0, bgSp1, rightSp})
        if (part) rt::Tween::killTweensOf(part);
    // A slide cut short still starts its fight.
    runCallback();
    const std::pair<const std::shared_ptr<rt::DisplayObject>*, const Spot*> spots[] = {
        {&bgSp0, &bg0Spot_}, {&bgSp1, &bg1Spot_}, {&rightSp, &rightSpot_}};
    // Each part goes back to the spot recorded in initBoardUI and is made visible again, since a
    // finished slide hides it.
    for (const auto& [part, spot] : spots) {
        if (!*part) continue;
        (*part)->setPosition(spot->x, spot->y);
        (*part)->setVisible(true);
    }
    showPart(closeBtn, true);
    showPart(helpBtn, true);
}

GAME_MEDIATOR(ChallengeBoardMediator)
