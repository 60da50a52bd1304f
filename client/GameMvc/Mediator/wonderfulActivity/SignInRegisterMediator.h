#pragma once
// The sign-in tab of the activity center ("SignInRegisterMediator", the
// page "item1"): the month calendar of the sign-in store, the sign and
// make-up buttons, the total-sign-in award pager and the online-gift list.
//
// Page children: todayText, countText, countLabel, signCount, pointSp (the
// calendar's top left), preRegisterBtn, registerBtn, pre_btn, next_btn,
// awardSp (where the award items line up), list (the online-gift list area
// with "boarder" and "scrollBar").
//
// Calendar cells are RegisterCell at a pitch of 74 x 33 from pointSp, seven
// to a row; today's cell lies above the others and never reacts to taps. A
// tap on another day of the month selects it for the make-up button, which
// is enabled only for an unsigned day before today. The sign button signs
// today; both send "SIGN_IN_S" and change nothing until the reply marks the
// day. The make-up asks first (client text 7408 with the price, the
// don't-ask-again box under key 11).
//
// The online-gift list keeps one SignInRegisterListCell row per gift;
// "ONLINE_AWARD_ACTIVE_NEXT" (the id of a gift that has just become
// claimable) starts the count of the gift after it when that one is locked.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/wonderfulActivity/SignInRegisterVO.h"
#include "rt/display/Sprite.h"

class VList;
class RegisterCell;
class SignInRegisterListCell;
class SignInRegisterProxy;
namespace rt {
class TextField;
}

class SignInRegisterMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "SignInRegisterMediator";
    static constexpr uint32_t TEXT_TODAY = 7403;       // {x} year, {y} month, {z} day
    static constexpr uint32_t TEXT_SIGN_COUNT = 7404;  // {x} sign-ins of the award row
    static constexpr uint32_t TEXT_COUNT_LABEL = 7405;
    static constexpr uint32_t TEXT_MAKE_UP = 7408;  // {x} the price
    static constexpr uint32_t TEXT_NO_MAKE_UP = 7409;
    static constexpr uint32_t TEXT_SIGNED = 7428;
    static constexpr int32_t MAKE_UP_ALERT_KEY = 11;
    static constexpr double CELL_WIDTH = 74, CELL_HEIGHT = 33;
    static constexpr double GIFT_ROW = 75;  // pixels a gift row scrolls
    static constexpr double LIST_GAP = 9;
    static constexpr double AWARD_PITCH = 51;
    static constexpr int LAST_PAGE = 4;

    explicit SignInRegisterMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SignInRegisterMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    bool isStage() const;

    void updataRegister();
    void createRegisterList();
    void setRegisterBtnState();
    void setPreRegisterBtnState();
    // Marks the cells of that date (month 0 to 11) signed and plays their
    // stamp, then refreshes the sign button.
    void registerDate(int32_t year, int32_t month, int32_t date);
    void createSignAward();
    void updataOnlineAward();
    void updateOnlineAwardPostion();
    // The award pager: page 0 to 4.
    void showPage(int page);
    int page() const { return page_; }
    // A tap on the make-up button.
    void preRegisterClick();
    void registerClick();

    std::shared_ptr<rt::DisplayObject> preRegisterBtn;
    std::shared_ptr<rt::DisplayObject> registerBtn;
    std::shared_ptr<SignInRegisterListCell> firstCell;
    const std::shared_ptr<rt::DisplayObject>& viewComp() const { return viewComponent(); }

    const std::vector<std::shared_ptr<RegisterCell>>& cells() const { return cells_; }
    const std::shared_ptr<RegisterCell>& todayCell() const { return todayCell_; }
    const std::shared_ptr<RegisterCell>& selectedCell() const { return selected_; }
    std::vector<std::shared_ptr<SignInRegisterListCell>> giftRows() const;
    const std::shared_ptr<VList>& giftList() const { return list_; }
    bool registerEnabled() const { return registerEnabled_; }
    bool preRegisterEnabled() const { return preRegisterEnabled_; }
    const std::shared_ptr<rt::Sprite>& awardHolder() const { return awardHolder_; }

private:
    void activeNext(int32_t id);
    void select(const std::shared_ptr<RegisterCell>& cell);
    bool makeUpAllowed() const;
    std::shared_ptr<SignInRegisterProxy> proxy() const;

    std::shared_ptr<rt::TextField> todayText_, countText_, signCount_;
    std::shared_ptr<rt::DisplayObject> pointSp_, preBtn_, nextBtn_;
    std::shared_ptr<rt::Sprite> cellHolder_, awardHolder_;
    std::shared_ptr<rt::DisplayObjectContainer> listSkin_;
    std::shared_ptr<VList> list_;
    std::vector<std::shared_ptr<RegisterCell>> cells_;
    std::shared_ptr<RegisterCell> todayCell_, selected_;
    bool registerEnabled_ = false, preRegisterEnabled_ = false;
    int page_ = 0;
    rt::ListenerScope listeners_, cellListeners_;
};
