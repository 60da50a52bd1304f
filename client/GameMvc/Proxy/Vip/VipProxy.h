#pragma once
// The VIP state kept between screens: the VIP trial with its countdown, the
// first-recharge award and its tiers by player level, and whether the
// become-VIP board has been shown once. The session parameters fill the
// trial length and the first-recharge fields; the enter snapshot sets the
// trial state (through setExperienceTime) and the board flag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/mvc/Facade.h"

class Interval;

class VipProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "VipProxy";

    // One entry of a first-recharge tier: type 2 an item id in prop, types
    // 3 and 4 a currency amount in prop.
    struct AwardItem {
        int32_t type = 0;
        int32_t prop = 0;
        bool operator==(const AwardItem&) const = default;
    };
    // The award for players up to `level`.
    struct AwardTier {
        int32_t level = 0;
        std::vector<AwardItem> items;
        bool operator==(const AwardTier&) const = default;
    };

    explicit VipProxy(std::string name = NAME);
    ~VipProxy() override;

    // The trial state: -1 no trial (over or none to take), 0 the trial can be
    // taken, above 0 the seconds it had left when it was set. The countdown
    // does not change it.
    int32_t experienceTime() const { return experienceTime_; }
    // Stops a running countdown and stores `seconds`. A positive value sends
    // "UPDATE_VIP_EXP_TIME" with it at once and then, one second apart, with
    // each second less down to 0; 0 sends 0; a negative value sends -1.
    void setExperienceTime(int32_t seconds);
    // True while the countdown of a running trial ticks.
    bool counting() const;
    // Buys one stamina purchase: GET_PHYSICALPOWER (op 452), no body. The
    // pushed player values bring the new stamina and purchase count.
    void getPhysicalPower();
    // Takes the VIP trial: VIP_TEST_GAIN (op 1056), no body. The reply
    // brings the running trial.
    void vipExpGain();
    // The first-recharge tier for a player of that level: the first tier in
    // received order whose level is at or above it; null above every tier.
    const AwardTier* awardTierFor(int32_t playerLevel) const;

    // The cumulative paid gold of the own player (0 before the snapshot) and
    // the VIP-1 threshold, the gold of the first row of "config/vip.xml" (0
    // without the table): the one test that chooses a VIP board or button.
    static int32_t goldHasPay();
    static int32_t firstVipGold();

    bool tobeVipPanelHasOpen = false;  // the become-VIP board has been shown once
    int32_t expTotalTime = 0;          // the trial length, as the server sends it
    bool hasGainFirstRechargAward = false;
    std::vector<AwardTier> firstRechargeAwards;  // in the order received; kept once claimed

private:
    void tick();

    int32_t experienceTime_ = 0;
    std::shared_ptr<Interval> countdown_;
};
