#pragma once
// The grenade mine page. Only what the cool-down and grenade replies call
// is declared here; the grenade feature builds the page (it sends
// "CD_CLEAR_S" with 2).
#include <cstdint>

#include "GameMvc/Mediator/ComponentBaseMediator.h"

class GrenadeMineMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "GrenadeMineMediator";

    explicit GrenadeMineMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(std::move(name), std::move(view)) {}

    // Shows the mine cool-down from GrenadeProxy.
    virtual void checkTimer() {}
    // The count label: mining counts left.
    virtual void setLeftMiningTime(uint32_t) {}
    // The buy button: purchases of mining counts left.
    virtual void setLeftBuyMiningTime(uint32_t) {}
};
