#pragma once
// The resource battle sign-up board ("ResourceBattleSignupMediator",
// GameConst::RESOURCE_BATTLE_SIGNUP_CONST, skin "ResourceBattleSignupSkin"
// of "resourceBattleSwf"; title client text 8212, help 8235). Skin
// children: attackOrderLabel, armyGroupNameLabel, levelLabel, endLabel and
// endText (the sign-up countdown), armyGroupLabel and cropsText (the
// holder), benefitLabel (the rewards heading), signBtn, enterBtn (each with
// a label), nextTimeTxt, signupFlag, myInfo_mc (frame 1 with "Lv." and the
// corps level, frame 2 without a level; text child label), popmenu_mc (kept
// hidden), award1 .. award4 (each with get_btn and its label, moneyIcon,
// moneyLabel). The site list (ResourceCopyCell, 119 px rows, three in view)
// and the signed-corps list (SignupItemCell, 38 px rows, four in view) are
// virtual lists placed by the board.
//
// Every opening asks for the war state (op 735) and its reply redraws the
// board; while it shows, it follows the pushes and the next-entry
// countdown. The buttons by the war's state:
//   not running, not signed up: signBtn shown, signupFlag hidden
//   not running, signed up:     signupFlag shown, signBtn and nextTimeTxt hidden
//   running, nextTime above 0:  nextTimeTxt (client text 8233) shown
//   running, nextTime 0:        enterBtn shown and flickering
//   running, nextTime -1:       enterBtn shown
// A paid reward asks first (client text 8244, no-reminder key 28).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/resourceBattle/CopyInfoVO.h"
#include "rt/core/EventDispatcher.h"

class Interval;
class VList;

class ResourceBattleSignupMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ResourceBattleSignupMediator";
    static constexpr uint32_t TEXT_TITLE = 8212, TEXT_HELP = 8235, TEXT_ATTACK_ORDER = 8217, TEXT_CORPS_NAME = 8218,
                              TEXT_LEVEL = 8219, TEXT_END = 8220, TEXT_HOLDER = 8221, TEXT_BENEFIT = 8222,
                              TEXT_SIGNUP_OVER = 8230, TEXT_NEXT_TIME = 8233, TEXT_HOLD_OWN = 8242,
                              TEXT_HOLD_OTHER = 8243, TEXT_ASK_PAID = 8244, TEXT_GET = 396, TEXT_FREE = 794;
    static constexpr int32_t NO_REMINDER_KEY = 28;
    static constexpr int32_t TICK_MS = 1000;
    static constexpr int AWARD_SLOTS = 4;
    static constexpr double COPY_ROW = 119, SIGNUP_ROW = 38;
    static constexpr int COPY_ROWS = 3, SIGNUP_ROWS = 4;
    static constexpr double COPY_LIST_X = 24, COPY_LIST_Y = 60, COPY_LIST_WIDTH = 300;
    static constexpr double SIGNUP_LIST_X = 350, SIGNUP_LIST_Y = 96, SIGNUP_LIST_WIDTH = 330;

    explicit ResourceBattleSignupMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ResourceBattleSignupMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The full redraw: countdown, level, buttons, then the site list.
    void update();
    // The site list and the chosen site.
    void updateCopyList();
    // The site in the detail area (signed corps, holder, rewards).
    void updateCopyInfo(const CopyInfoVOPtr& site);
    // A touch on a site row: an open site becomes the chosen one.
    void chooseCopy(const CopyInfoVOPtr& site);
    void signHandle();
    void enterHandle();
    // The claim of reward slot 0..3.
    void claimHandle(int slot);

    CopyInfoVOPtr selectedCopy;

    struct AwardSlot {
        std::shared_ptr<rt::DisplayObject> slot, getBtn, moneyIcon, moneyLabel;
        std::shared_ptr<rt::DisplayObject> item;  // the item view shown
        int32_t id = 0, cost = 0;
        bool claimable = false;
    };
    std::array<AwardSlot, AWARD_SLOTS> awards;
    std::shared_ptr<rt::DisplayObject> signBtn, enterBtn, nextTimeTxt, signupFlag, endText, myInfoMc, cropsText,
        benefitLabel, popmenuMc;
    const std::shared_ptr<VList>& copyList() const { return copyList_; }
    const std::shared_ptr<VList>& signupList() const { return signupList_; }
    bool enterFlickers() const { return enterFlicker_; }

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    std::shared_ptr<rt::DisplayObject> child(const char* name) const;
    void stopCountdown();
    void setEnterFlicker(bool on);
    void writeNextTime(int32_t seconds);

    std::shared_ptr<VList> copyList_, signupList_;
    std::shared_ptr<rt::Sprite> copyListSkin_, signupListSkin_;
    std::shared_ptr<Interval> countdown_;
    bool enterFlicker_ = false;
    rt::ListenerScope listeners_;
};
