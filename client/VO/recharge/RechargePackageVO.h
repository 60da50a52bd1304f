#pragma once

#include <cstdint>

// One recharge package of "config/recharge.css".
class RechargePackageVO {
public:
    int32_t id = 0;         // picture frame of the package, from 1
    int32_t RMB = 0;        // price in the channel's money, handed to the payment screen
    int32_t present = 0;    // bonus gold; the board shows it only when not 0
    int32_t goldCount = 0;  // gold bought
};
