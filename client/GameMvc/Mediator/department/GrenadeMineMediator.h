#pragma once
// The grenade mine page. Only what the cool-down and grenade replies call
// is declared here; the grenade feature builds the page (it sends
// "CD_CLEAR_S" with 2).
#include <cstdint>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"

class GrenadeMineMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "GrenadeMineMediator";

    explicit GrenadeMineMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(std::move(name), std::move(view)) {}

    // Shows the mine cool-down from GrenadeProxy.
    virtual void checkTimer() {}
    // Stops the cool-down count while the board is closed.
    virtual void stopTimer() {}
    // The count label: mining counts left.
    virtual void setLeftMiningTime(uint32_t) {}
    // The buy button: purchases of mining counts left.
    virtual void setLeftBuyMiningTime(uint32_t) {}
    // What the board hands over at its first showing, in this order after
    // setLeftMiningTime.
    virtual void setMineSouceArr(const std::vector<int32_t>&) {}
    virtual void setGetMineSouceArr(const std::vector<int32_t>&) {}
    virtual void setGetIndex(int32_t) {}
    virtual void setFlick() {}
    virtual void setRewardPowder(uint32_t /*rewardPowder*/, uint32_t /*rewardPowderLv*/) {}
    virtual void setUpgradeRewardBtn(uint32_t /*rewardPowderLv*/) {}
};
