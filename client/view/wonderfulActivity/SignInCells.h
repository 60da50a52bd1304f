#pragma once
// The cells of the sign-in tab.
//
// RegisterCell: one calendar day, the skin "RegisterDateCellSkin" of
// "wonderfulActivitySwf" (a clip of four looks: 1 normal, 2 pointer over,
// 3 selected and days of other months, 4 today; children "registerMc", the
// signed stamp, and "dateText"). A day of the month shows look 4 when it
// is today and look 1 otherwise, its number bold in "#0eb7c1" on weekends
// and "#e6ff90" on other days; a day of another month look 3, its number
// in "#b8b8b8", its stamp greyed. Only days of the month other than today
// react to the pointer; a tap raises "select".
//
// OnlienAwardCell: the online-gift row view over a row skin ("gaySp" with
// "nameText", "timeText", "levelMc", and "hasAwardSp") and the row's mark.
// Locked: client text 7406; counting: every 500 ms of the runtime clock the
// online time so far (client-clock seconds minus the start time) as
// [hh:]mm:ss until it reaches the gift's time, then the gift becomes
// claimable and "ONLINE_AWARD_ACTIVE_NEXT" goes out with its id;
// claimable: client text 7425 in green, the mark shown, a tap sends
// "SIGN_ONLINE_GIFT_DRAW_S" with the gift's position (id - 1); claimed:
// "hasAwardSp" shown, the row greyed.
//
// SignInRegisterListCell: a row of the online-gift list: the skin
// "SignInRegisterOnlineItemListCellSkin" and a copy of the mark picture
// "MainMenuMsgPrompt11" of "mainUISwf", handed to an OnlienAwardCell.
#include <any>
#include <memory>
#include <string>

#include "VO/wonderfulActivity/OnlineAwardVo.h"
#include "VO/wonderfulActivity/SignInRegisterVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ItemView;
namespace rt {
class TextField;
}

class RegisterCell : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "RegisterDateCellSkin";
    static constexpr const char* SELECT = "select";
    static constexpr int LOOK_NORMAL = 1, LOOK_OVER = 2, LOOK_SELECTED = 3, LOOK_TODAY = 4;
    static constexpr uint32_t WEEKEND_COLOR = 0x0eb7c1, WEEKDAY_COLOR = 0xe6ff90, OTHER_COLOR = 0xb8b8b8;

    RegisterCell();
    ~RegisterCell() override;

    void setData(SignInRegisterVOPtr day);
    const SignInRegisterVOPtr& data() const { return day_; }
    // Plays the stamp once (from its second picture back to its first).
    void register_();
    bool selected() const { return selected_; }
    void setSelected(bool on);
    // Whether the cell reacts to the pointer and taps.
    bool reacts() const;
    int look() const;
    const std::shared_ptr<rt::MovieClip>& stamp() const { return registerMc_; }
    const std::shared_ptr<rt::TextField>& dateText() const { return dateText_; }
    void tap();

private:
    void showLook(int look);
    int normalLook() const;

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::MovieClip> registerMc_;
    std::shared_ptr<rt::TextField> dateText_;
    SignInRegisterVOPtr day_;
    bool selected_ = false;
    rt::ListenerScope listeners_;
};

class OnlienAwardCell {
public:
    static constexpr uint32_t TEXT_LOCKED = 7406;
    static constexpr uint32_t TEXT_CLAIMABLE = 7425;
    static constexpr double TICK_MS = 500;

    OnlienAwardCell(std::shared_ptr<rt::Sprite> skin, std::shared_ptr<rt::DisplayObject> mark);
    ~OnlienAwardCell();

    // Draws the gift (none hides the row); another gift stops the count.
    void date(OnlineAwardVoPtr gift);
    const OnlineAwardVoPtr& gift() const { return gift_; }
    // One tick of the count.
    void tick();
    void tap();
    const std::shared_ptr<rt::TextField>& timeText() const { return timeText_; }
    bool counting() const { return timer_.running(); }

    // [hh:]mm:ss of that many seconds, hours left out while zero.
    static std::string clockText(int64_t seconds);

private:
    void draw();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::DisplayObject> mark_;
    std::shared_ptr<rt::DisplayObjectContainer> gaySp_;
    std::shared_ptr<rt::TextField> nameText_, timeText_;
    std::shared_ptr<rt::MovieClip> levelMc_;
    std::shared_ptr<rt::DisplayObject> hasAwardSp_;
    std::shared_ptr<ItemView> item_;
    OnlineAwardVoPtr gift_;
    rt::TimerScope timer_;
    rt::ListenerScope listeners_;
};

class SignInRegisterListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "SignInRegisterOnlineItemListCellSkin";
    static constexpr const char* MARK_LIBRARY = "mainUISwf";
    static constexpr const char* MARK_CLASS = "MainMenuMsgPrompt11";

    SignInRegisterListCell();
    ~SignInRegisterListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    OnlienAwardCell& view() { return *view_; }
    const std::shared_ptr<rt::DisplayObject>& mark() const { return mark_; }

private:
    std::any row_;
    std::shared_ptr<rt::DisplayObject> mark_;
    std::unique_ptr<OnlienAwardCell> view_;
};
