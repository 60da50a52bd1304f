#pragma once
// The sweep board ("MopupBoardMediator", GameConst::MOPUP_CONST, skin
// "MopupBoardSkin" of "mopupSwf") and the holder of the sweep's state. It is
// registered at start, so the state exists before the board is first shown
// and outlives every closing of it; other features look it up by name
// (`isRun`: the copy board and the city door refuse with client text 6021,
// every way of starting another sweep with 6022).
//
// States: idle (not running, no rewards waiting), waiting (not running,
// rewards waiting: only the collect button), running. The sweep replies of
// GameMvc/Command/mopup move the state through the operations below; only
// the server's replies end a sweep.
//
// The board leaving the screen while a sweep runs, in any way other than
// its minimize button (the close button, a "REMOVE_ALLBOARD" that does not
// keep it, a hide), sends "AUTOHANGUP_CANCEL_S".
//
// Tolerated: a run update or a cancel before the board was ever built
// moves the state all the same and draws nothing; a start reply without a
// built board changes nothing but the countdown's end. A fortress estimate
// while the board shows a fortress sweep takes the map the fortress board
// asked about (`gateId` = `tempGateId`), so the shown name and the swept
// index agree, and redraws the estimate.
//
// The board (frame type 2, 525 wide, title client text 6000). Skin
// children: the captions `gateTitle`, `countTitle`, `timeTitle`,
// `awardTitle`, `infoTitle`; `gateText`; the run count input `countText`
// with its frame `inputBoarder` and the buttons `upBtn`, `downBtn`;
// `costText`; the check boxes `selecteBox1` (the typed count) and
// `selecteBox2` (as many runs as the physical power pays); `timeText`,
// `timeDescText`, `awardText`; the log `infoText` with its bar
// `scrollBar`; the buttons `startBtn`, `stopBtn`, `awardBtn`, `minBtn`
// (each with a "label" text).
//
// The log shows INFO_LINES lines from its first visible one; the bar's
// position is that line - 1 and scrolling the bar moves the text. The
// finish-now confirmation (client text 357) fills "{p1}" with the price and
// "{p0}" with the runs it finishes: the gate runs not yet finished, the
// current one included, or 1 (the current room) for a fortress sweep.
#include <cstdint>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "VO/RewardVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Limits.h"
#include "rt/core/Timers.h"

namespace rt {
class TextField;
}
class CheckBox;
class VScrollBar;

class MopupBoardMediator : public BaseBoardMediator, public SweepState {
public:
    static constexpr const char* NAME = "MopupBoardMediator";

    static constexpr int32_t PER_GATE_SECOND = 120;  // seconds per gate run
    static constexpr int32_t TYPE_ONE = 1;           // gate sweep
    static constexpr int32_t TYPE_TWO = 2;           // fortress map sweep
    static constexpr int32_t SECRETARY_MAX_LEVEL = 11;

    // Client texts.
    static constexpr uint32_t TEXT_TITLE = 6000;  // also box 1's label of a gate sweep
    static constexpr uint32_t TEXT_GATE = 6001, TEXT_FORTRESS = 6012;
    static constexpr uint32_t TEXT_COUNT_TITLE = 6002, TEXT_TIME_TITLE = 6003, TEXT_AWARD_TITLE = 6004,
                              TEXT_INFO_TITLE = 6005;
    static constexpr uint32_t TEXT_START = 6006, TEXT_COST = 6008, TEXT_ALL_POWER = 6009, TEXT_ROUND_START = 6010,
                              TEXT_ROUND_END = 6011, TEXT_ALL_ROOMS = 6013, TEXT_FINISH_NOW = 6014,
                              TEXT_HELP_GATE = 6016, TEXT_CLOSE_ASK = 6017, TEXT_VIP_NEEDED = 6018,
                              TEXT_ROOM_START = 6019, TEXT_ROOM_END = 6020, TEXT_HELP_FORTRESS = 6023,
                              TEXT_PRICE = 6026, TEXT_CONFIRM = 357;
    static constexpr size_t SKIP_ALERT_KEY = 11;  // GameConst::ALERT_NOT_POINT_INDEX[11]: key 12
    static constexpr int32_t POWER_PER_RUN = 5;
    static constexpr int MAX_DIGITS = 2;
    static constexpr int INFO_LINES = 6;  // log lines in view
    static constexpr int BOARD_WIDTH = 525;
    static constexpr uint32_t TEXT_EXPERIENCE = 1000;
    static constexpr uint32_t TEXT_MONEY = 1001;
    static constexpr uint32_t TEXT_CANCELLED = 6007;
    static constexpr uint32_t TEXT_FINISHED = 6015;
    static constexpr uint32_t TEXT_SWEEPING = 6021;      // another feature refused during a sweep
    static constexpr uint32_t TEXT_ALREADY_RUNS = 6022;  // another sweep refused

    // Lines of the run log; the oldest go first.
    static inline rt::Limit logLimit{"sweep.maxLogLines", 200};

    enum class Phase { Idle, Waiting, Running };

    explicit MopupBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MopupBoardMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // ---- state read by other features
    bool isRun() const override { return isRun_; }
    // Also switches the board's controls.
    void setRun(bool run);
    bool hasReward() const { return hasReward_; }
    // The collect button shows exactly when rewards wait.
    void setHasReward(bool waiting);
    Phase phase() const;

    int32_t type() const { return type_; }
    void setType(int32_t type);
    int32_t gateId() const { return gateId_; }
    // Names the target and computes the estimate again.
    void setGateId(int32_t id);

    int32_t _jackalIndex = 0;          // the fortress map's place in the fortress board's list
    int32_t tempGateId = 0;            // the fortress map id stored before an estimate is asked
    int32_t totalCount = 0;            // runs a gate sweep asked for
    int32_t currentCount = 0;          // runs of a gate sweep started so far
    int32_t countValue = 1;            // the count field of the board (runs to ask for)
    int32_t tPreTime = 0;              // the estimate in seconds
    int32_t _preTime = 0;              // the estimate of the countdown, never negative
    int64_t endTime = 0;               // client clock (ms) at which the countdown reaches zero
    std::vector<RewardVo> totalAward;  // the sweep's rewards not yet collected
    int32_t jackalCompleteGold = 0;    // finish-now price of the current fortress room
    bool isAlertShow = false;          // the finish-now confirmation is on screen
    bool isMinClick = false;           // last hidden by the minimize button

    // ---- what the sweep replies do
    // "AUTOHANGUP_START_R": the countdown's end for both types; with a
    // built board the sweep runs and its first run starts.
    void sweepStarted(int32_t type, const std::string& roomName);
    // "AUTOHANGUP_INFO_UPDATE_R": one run ended with `run`; `total` is the
    // sweep so far. Type 1 ends at the last asked run; the others when
    // `more` is false (then `nextRoom` names the next room).
    void runEnded(int32_t type, const std::vector<RewardVo>& run, std::vector<RewardVo> total, bool more,
                  const std::string& nextRoom);
    // "AUTOHANGUP_CANCEL_R".
    void sweepCancelled();
    // "AUTOHANGUP_GAIN_REWARD_R".
    void rewardsCollected();
    // "AUTOHANGUP_INFO_BEFORE_BEGIN_R": the fortress estimate in seconds.
    void estimateReceived(int32_t seconds);

    // ---- board operations
    // The estimate: type 1 is PER_GATE_SECOND per asked run; type 2 keeps
    // the received one.
    void preTime();
    void startRound();
    void startRound1(const std::string& roomName);
    void endRound();
    void endRound1();
    void endTotalRound();
    void cancel();
    void totalAwardUpdata();
    void updataAlert();
    void startTimer();
    void endTimer();
    void setQuickVip();
    // The run log: a line appended, or the whole log replaced ("" empties it).
    void addInfoMsg(const std::string& html);
    void setInfoText(const std::string& html);
    const std::vector<std::string>& infoLines() const { return infoLines_; }
    const std::string& roomName() const { return roomName_; }

    // The reward text: per entry its name, " +" and its count, two to a line.
    static std::string getAwardStr(const std::vector<RewardVo>& list);

    // ---- controls
    // The count field changed: at most physical power / 5 runs, the cost
    // line and the estimate follow.
    void countChange();
    void upHandle();
    void downHandle();
    // Focus left the count field: below 1 (empty too) becomes 1.
    void countFocusOut();
    // Box 2 (all the physical power) or box 1 (the typed count).
    void selectAllPower(bool all);
    bool allPower() const { return allPower_; }
    // The start button: start when idle, finish now while running.
    void startHandle();
    void quickComplete();
    void stopHandle();
    void awardHandle();
    void minHandle();
    // The runs finish now pays for and its price (type 1: the runs not yet
    // finished, the current one included, × autoFightGold).
    int32_t finishRuns() const;
    int32_t finishPrice() const;
    bool quickDisabled() const { return quickDisabled_; }
    // The first log line in view (1 = the first line).
    int infoFirstLine() const { return infoFirst_; }
    void scrollInfoTo(int firstLine);

    std::shared_ptr<rt::TextField> gateTitle, countTitle, timeTitle, awardTitle, infoTitle, gateText, countText,
        costText, timeText, timeDescText, awardText, infoText;
    std::shared_ptr<rt::DisplayObject> inputBoarder, upBtn, downBtn, startBtn, stopBtn, awardBtn, minBtn;
    std::shared_ptr<CheckBox> selecteBox1, selecteBox2;
    std::shared_ptr<VScrollBar> scrollBar;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;
    void closeHandle(rt::Event* e) override;

private:
    void endOfSweep();
    void writeCost();
    void writeTime(int32_t seconds);
    void writeCount(int32_t count);
    void drawInfo();
    void tick();
    void drawType();
    void drawTarget();
    std::string confirmText() const;

    bool allPower_ = false;
    bool quickDisabled_ = false;
    bool writingCount_ = false;
    int infoFirst_ = 1;
    rt::Timer countdown_{1000};
    rt::ListenerScope listeners_;

    bool isRun_ = false;
    bool hasReward_ = false;
    int32_t type_ = TYPE_ONE;
    int32_t gateId_ = 0;
    std::string roomName_;
    std::vector<std::string> infoLines_;
    rt::LimitNotice logNotice_;
};
