#pragma once
// The first-recharge board ("FirstRechargeMediator",
// GameConst::FIRST_RECHARGE_CONST, skin "FirstRechargeSkin" of
// "firstRechargeSwf"): two pages on a two-tab bar (client texts 8660 and
// 8661), "tabSkin111" the first-recharge gift and "tabSkin2" the hero gift
// panel (HeroGiftMediator). Title mobile text 302.
// Page 1 children: recharge_btn ("RECHARGE_EVENT"), getAward_btn (the claim,
// "FIRST_RECHANGE_GAIN_S"), awardList (a FirstRechargeAwardListView), and
// the animations rechargeEffect and getAwardEffect (no input).
// Each showing: the claim is enabled and its effect shows while the paid
// gold is at least 60 and the award is not taken; the first-recharge button
// state is sent; tab 1 shows only while the hero-gift row is open; a taken
// award drops page 1 (the board then shows the hero gift page alone, without
// tabs, until the program ends); the award row is rebuilt, the animations
// restart from their first frame and the hero gift panel refreshes.
#include <memory>

#include "GameMvc/Mediator/BaseBoardMediator.h"

namespace rt {
class ClipPlayer;
}
class FirstRechargeAwardListView;

class FirstRechargeMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "FirstRechargeMediator";
    static constexpr uint32_t TITLE = 302;                       // mobile text
    static constexpr uint32_t TAB_GIFT = 8660, TAB_HERO = 8661;  // client texts
    static constexpr int32_t CLAIM_GOLD = 60;                    // paid gold that makes the award claimable
    static constexpr double EFFECT_FPS = 12;

    explicit FirstRechargeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FirstRechargeMediator() override;

    // The award can be claimed now: paid gold at least CLAIM_GOLD, not taken.
    static bool claimable();
    void initAfterShow() override;
    // Enables the claim button, or greys it so that it takes no taps.
    void setRechargeBtnEnabled(bool enabled);
    // Drops page 1 (once the skin exists; at most once).
    void hideRechargeView();

    std::shared_ptr<rt::DisplayObject> page1, page2, rechargeBtn, getAwardBtn;
    std::shared_ptr<rt::ClipPlayer> rechargeEffect, getAwardEffect;
    const std::unique_ptr<FirstRechargeAwardListView>& awardList() const { return awardList_; }
    bool rechargeViewDropped() const { return dropped_; }

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void stopEffects();

    std::unique_ptr<FirstRechargeAwardListView> awardList_;
    bool dropped_ = false;
    rt::ListenerScope listeners_;
};
