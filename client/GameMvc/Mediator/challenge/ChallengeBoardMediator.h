#pragma once
// The arena board ("ChallengeBoardMediator", GameConst::CHALLENGE_MAIN_BOARD_CONST,
// skin "ChallengeBoardSkin" of "challengeswf"; centred frame with the close
// button at the right, help client text 4853). It draws ChallengeProxy and
// sends the arena's requests; opening it sends nothing.
//
// Skin children: bgSp0, bgSp1 (the two halves of the background), rightSp
// (the right panel) holding selfNameText, selfRankText, selfStreakText,
// image1 (own portrait holder), streakWinnerText, streakWinnerRankText,
// streakCountText, image0 (the streak king's portrait holder), selectSp,
// noStreakSp, noStreakMc (frame 1 no king, frame 2 a king), rankBg,
// koAwardLabel, koRewardText, rankAwardText, rankAwardCdText, rankAwardBtn,
// streakAwardText, streakAwardBtn, streakAwardCdText, hasChallengeCountSp
// (challengeCountText), vipCountSp (vipCountText), noChallengeCountSp
// (vipLevelText, addCountText), challengeCdText, clearCdBtn, player0 ..
// player4 (ChallengePlayerComponent), report0 .. report3
// (ChallengeReportComponent), noReportSp. The three reward slots
// (koRewardText, rankAwardText, streakAwardText) are reward skins (icon,
// numText, labelText).
//
// The whole redraw runs at a showing (and on the full state) while
// `dataUpdata` is set; the replies redraw their parts while the board is on
// the stage. A one-second timer runs from each showing to leaving the
// stage: the rank reward countdown, then the cool-down.
//
// Before an arena fight the fight screen sends "CHALLENGE_SLIDE_ACTION"
// with the callback that starts the playback: the right panel leaves to
// x 1300 in 1 s, then the halves to y -380 and 700 in 0.6 s; then the three
// are hidden and the callback runs once. A board that is not on the stage
// (its skin never bound, or closed) runs the callback at once (the fight
// would never start otherwise), and a slide-back that cuts a slide short
// runs it too. The fight's end, the
// fight screen's back button and the next showing slide it back.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "view/challenge/ChallengePortrait.h"

namespace rt {
class TextField;
class MovieClip;
}  // namespace rt
class ChallengePlayerComponent;
class ChallengeReportComponent;
class ChallengeProxy;
class GeneralVO;
class RewardView;

class ChallengeBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ChallengeBoardMediator";
    static constexpr uint32_t TEXT_HELP = 4853, TEXT_CD = 4842, TEXT_CLAIM = 4851, TEXT_CLAIMED = 4847,
                              TEXT_STREAK_TIP = 4870, TEXT_KO_TIP = 4875, TEXT_NO_CLEAR = 4878, TEXT_CLEAR_COST = 4855,
                              TEXT_SELF = 4879, TEXT_MENU_CARD = 200, TEXT_MENU_FRIEND = 201, TEXT_MENU_CHAT = 202;
    static constexpr int PLAYERS = 5, REPORTS = 4;
    static constexpr int32_t RANK_AWARD_TYPE = 3;  // the pending reward type of the rank reward
    static constexpr int32_t CONFIRM_BELOW = 15;   // a shorter streak asks before claiming
    static constexpr int32_t MAX_VIP = 10;
    static constexpr int32_t CHAT_PRIVATE = 3;  // the private chat channel
    static constexpr uint32_t BLOCKING = 0xff0000, RUNNING = 0x00ff00;
    static constexpr double TICK_MS = 1000;
    static constexpr double OUT_X = 1300, OUT_TOP_Y = -380, OUT_BOTTOM_Y = 700;
    static constexpr double PANEL_SECONDS = 1, HALVES_SECONDS = 0.6;

    explicit ChallengeBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ChallengeBoardMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The board redraws everything at its next showing.
    bool dataUpdata = true;
    // The clearing steps the clear button's tooltip was written for; -1
    // rewrites it.
    int32_t nowClearTime = 0;
    // A clearing confirmation is open: the cool-down's end closes it.
    bool isShowClearAlert = false;

    // The whole redraw, while dataUpdata is set.
    void updataDisplay();
    void updataStreakWinner();
    void updataSelfInfo();
    void updataRankRewardInfo();
    void updataRankRewardCd();
    void updataStreakRewardInfo();
    void updataChallengeCount();
    // Shows the cool-down and the clear price.
    virtual void updataChallengeCd();
    void updataChallengeTarget();
    void updataReport();
    // The ladder has no view on this board (its records serve the fight
    // backgrounds); nothing to draw.
    void updataRank() {}
    // Three red pulses on the cool-down text, unless it pulses already.
    void flickerCdText();

    // True slides the board back (panels in place, close and help buttons
    // shown); false only marks it as slid out.
    virtual void setActionVisible(bool v);
    bool actionVisible() const { return actionVisible_; }

    // For the tutorial: the first challenger cell and the frame's close button.
    ChallengePlayerComponent* firstPlayer() const;
    const std::shared_ptr<rt::DisplayObject>& closeButton() const { return closeBtn; }

    // The taps.
    void challengeKing();
    void claimRankReward();
    void claimStreakReward();
    void clearCd();

    // ---- skin parts (absent until the skin is bound)
    std::shared_ptr<rt::DisplayObject> bgSp0, bgSp1, rightSp, image0, image1, selectSp, noStreakSp, rankBg,
        koAwardLabel, rankAwardBtn, streakAwardBtn, hasChallengeCountSp, vipCountSp, noChallengeCountSp, clearCdBtn,
        noReportSp;
    std::shared_ptr<rt::MovieClip> noStreakMc;
    std::shared_ptr<rt::TextField> selfNameText, selfRankText, selfStreakText, streakWinnerText, streakWinnerRankText,
        streakCountText, rankAwardCdText, streakAwardCdText, challengeCountText, vipCountText, vipLevelText,
        addCountText, challengeCdText;
    std::shared_ptr<RewardView> koRewardView, rankAwardView, streakAwardView;
    std::array<std::unique_ptr<ChallengePlayerComponent>, PLAYERS> players;
    std::array<std::unique_ptr<ChallengeReportComponent>, REPORTS> reports;
    ChallengePortrait selfPortrait, kingPortrait;
    bool streakAwardEnabled() const { return streakEnabled_; }
    bool clearEnabled() const { return clearEnabled_; }
    const std::string& clearTip() const { return clearTip_; }

protected:
    void initBoardUI() override;
    void init() override;
    void initAfterShow() override;
    void unInit() override;

private:
    struct Spot {
        double x = 0, y = 0;
    };
    void slideOut(std::function<void()> callback);
    void runCallback();
    void tick();
    void figureChanged(const GeneralVO& looks);
    void registerMenu(const std::shared_ptr<rt::TextField>& field, const std::string& name);
    void menuChosen(const std::string& entry, const std::string& name);
    void showPanel(int which, const std::string& count, const std::string& extra = "");

    bool actionVisible_ = true;
    bool streakEnabled_ = false, clearEnabled_ = false, kingTaps_ = false;
    std::string clearTip_;
    std::function<void()> callback_;
    Spot bg0Spot_, bg1Spot_, rightSpot_;
    rt::TimerScope timer_;
    rt::ListenerScope listeners_;
};
