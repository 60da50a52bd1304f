#pragma once
// The become-VIP board ("TurnIntoVipMediator", GameConst::TURN_INTO_VIP_CONST,
// skin "TurnIntoVipSkin" of "turnIntoVipSwf"): asks the player to recharge
// and offers the first-recharge gift until it is taken, then the second
// tier of the cumulative-recharge gifts. Skin children: gift_1 (the
// first-recharge award row, a FirstRechargeAwardListView over "mm" and
// "tip_mc"), gift_30 (the tier's items, Recharge30AwardListMediator),
// recharge_btn ("RECHARGE_EVENT"), getAward_btn (the claim), and the areas
// tip1 to tip10 (tooltips client texts 9979 to 9988).
//
// Built once: the title (client text 9962), both gift parts hidden. Before
// the first showing it sends "UPDATE_VIP_EXP_BTN_STATE". Each refresh
// (initAfterShow: every showing, the pushed paid gold and level while it
// shows, the first-recharge reply) redraws the award row; once the first
// recharge is taken it shows gift_30 and enables the claim when the paid
// gold reaches the tier's threshold, before that gift_1 and the claim from
// any paid gold; then, until the server says the board was shown, op 342.
// The table needs a second tier; without one the tier list stays empty and
// its claim grey. The claim takes the first-recharge gift (op 1057, then a
// refresh at once) or tier 2 (op 456 with 2; its reply closes the board).
// Closing it hides the HUD's VIP-trial button once the player is a VIP and
// pauses the award row's effects.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class FirstRechargeAwardListView;

class TurnIntoVipMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TurnIntoVipMediator";
    static constexpr uint32_t TITLE = 9962, TEXT_TIP_BASE = 9978;  // tip n is TEXT_TIP_BASE + n
    static constexpr int TIPS = 10;
    static constexpr int32_t TIER_ID = 2;  // the tier the claim asks for
    static constexpr const char *HUD = "MainUIMediator", *VIP_EXP_BUTTON = "vipExpBtn";

    explicit TurnIntoVipMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TurnIntoVipMediator() override;

    // Set when the board opened by itself; never cleared, so it does that
    // at most once in a run of the program.
    static inline bool hasAutoOpen = false;

    void initAfterShow() override;
    // Enables the claim button, or greys it so that it takes no taps.
    void setRechargeBtnEnabled(bool enabled);
    bool rechargeBtnEnabled() const { return claimEnabled_; }

    std::shared_ptr<rt::DisplayObject> gift_1, gift_30, recharge_btn, getAward_btn;
    const std::unique_ptr<FirstRechargeAwardListView>& awardList() const { return awardList_; }

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void unInit() override;

private:
    void claim();

    std::unique_ptr<FirstRechargeAwardListView> awardList_;
    bool claimEnabled_ = false;
    rt::ListenerScope listeners_;
};
