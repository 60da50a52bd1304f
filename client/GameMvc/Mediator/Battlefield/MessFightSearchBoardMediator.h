#pragma once
// The free-for-all sign-up board ("MessFightSearchBoardMediator",
// GameConst::MESS_FIGHT_SEARCH_BOARD_CONST, skin "MessFightSearchBoardSkin"
// of "messfightswf", framed). Skin children: bgSp0, bgSp1 (hidden halves
// that the slide-out moves), rightSp holding startBtn, endBtn, leftBtn,
// rightBtn, getAwardBtn, myPointMc (with pointText), endTimeText,
// searchText, awardText, awardSp (with pAwardText), awardTimeText, jinduSp
// (the progress bar) and the stage cells item0..item2.
//
// Each showing sends "BR_BOARD_LOOK_S", keeps the matching state only in
// auto mode and runs a one-second tick (end time, waiting award line,
// point award countdown, status text with 0-3 dots by the run clock).
// Leaving the screen stops the tick and, while the event is open and auto
// mode is off, cancels the sign-up. The sign-up and cancel buttons share
// one tap with a click guard; a cancel the server refuses re-arms it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/BattleField/MessFightSenceVo.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/tween/Tween.h"

namespace rt {
class DisplayObjectContainer;
class Shape;
class TextField;
}  // namespace rt

// One stage cell over a skin clip with nameText, pointText, descMc, lockSp,
// readyOpenSp and funMc. Open: bold name, description and icon; unlocked:
// as open, greyed, with the ready mark; locked, or its day not come: only
// the lock (the day's tooltip on it while waiting).
class MessfightSenceCell {
public:
    enum class Look { Hidden, Waiting, Open, Unlocked, Locked };

    explicit MessfightSenceCell(std::shared_ptr<rt::DisplayObjectContainer> skin);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    int32_t myTotalPoint = 0;
    void setData(MessFightSenceVoPtr stage);
    const MessFightSenceVoPtr& data() const { return data_; }
    Look look() const { return look_; }
    // The stage's picture, beneath everything but the lock.
    const std::shared_ptr<rt::PictureLoader>& picture() const { return picture_; }

    // Whether the stage's first day (year.month.day) has come by `today`
    // (year, month, day); fewer than three parts never wait.
    static bool dayCome(const std::string& openDay, int year, int month, int day);
    // Today's local date; tests replace it.
    static std::array<int, 3> (*today)();

private:
    std::shared_ptr<rt::DisplayObject> child(const char* name) const;
    void showPicture(bool on);
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::PictureLoader> picture_;
    std::string pictureFile_;  // the file the picture shows, empty when unloaded
    MessFightSenceVoPtr data_;
    Look look_ = Look::Hidden;
};

class MessFightSearchBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "MessFightSearchBoardMediator";
    static constexpr uint32_t TEXT_TITLE = 4701, TEXT_END_TIME = 4704, TEXT_POINTS = 4706, TEXT_CONFIRM_CANCEL = 4714,
                              TEXT_CLOSED = 4726, TEXT_IDLE = 4727, TEXT_MATCHING = 4728, TEXT_POINT_AWARD_TIME = 4729,
                              TEXT_AUTO_MATCHING = 4737, TEXT_WAIT_START = 11026, TEXT_IN_BATTLE = 11025,
                              TEXT_IN_ROOM = 11027, TEXT_HONOUR = 1009, TEXT_COLLECT = 4735;
    static constexpr size_t CELLS = 3;
    static constexpr double TICK_MS = 1000;
    // The pending reward the point-award button claims (op 462); its
    // removal (op 461) plays the button's collect animation.
    static constexpr int32_t AWARD_TYPE = 4;

    explicit MessFightSearchBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MessFightSearchBoardMediator() override;

    // The board stands at the stage's left edge.
    double x() const override { return 0; }
    double y() const override { return 0; }

    // The free-for-all state of the auto-participation messages: 1 matching,
    // 2 in the battle room, 3 neither; other values change nothing. Sets
    // isInFb of the proxy and the board's matching state.
    static void applyState(int32_t state);

    bool isSearch() const { return search_; }
    void setIsSearch(bool on);
    bool clickGuard() const { return guard_; }
    bool built() const { return built_; }

    void updataTimeTextField();
    void updataPointText();
    void pointAwardUpdata();
    void setAwardLastTime();
    void getAwardActionStart();
    void updataFightCheckBox();
    bool actionVisible() const { return actionVisible_; }
    void setActionVisible(bool on);
    void startTimer();
    void endTime();
    bool ticking() const { return tick_.running(); }

    // The sign-up tap of both buttons.
    void signUpTap();
    // The server refused a confirmed cancel: the buttons take taps again.
    void cancelRefused();
    void pageChange(int32_t first);
    int32_t firstIndex() const { return first_; }
    const std::vector<MessFightSenceVoPtr>& stages() const { return stages_; }
    const std::array<std::unique_ptr<MessfightSenceCell>, CELLS>& cells() const { return cells_; }
    const std::shared_ptr<rt::Shape>& barMask() const { return mask_; }

    std::shared_ptr<rt::DisplayObject> bgSp0, bgSp1, rightSp, startBtn, endBtn, leftBtn, rightBtn, getAwardBtn,
        myPointMc, awardSp, jinduSp;
    std::shared_ptr<rt::TextField> endTimeText, searchText, awardText, pAwardText, awardTimeText, pointText;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void tickHandle();
    void playNextInSearch();
    void updataBtnState();
    void setSenceInfo();
    void setPointPosition();

    bool search_ = false;
    bool guard_ = true;
    bool built_ = false;
    bool actionVisible_ = true;
    int32_t first_ = 0;
    double cellGap_ = 0;
    std::vector<MessFightSenceVoPtr> stages_;
    std::array<std::unique_ptr<MessfightSenceCell>, CELLS> cells_;
    std::shared_ptr<rt::Shape> mask_;
    rt::Point rest0_, rest1_, restRight_;
    rt::Timer tick_{TICK_MS};
    std::vector<rt::TweenHandle> slides_;
    rt::ListenerScope listeners_;
    rt::ListenerScope awardTap_;
};
