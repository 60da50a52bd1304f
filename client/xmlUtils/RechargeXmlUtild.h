#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "VO/recharge/RechargePackageVO.h"

// The recharge packages "config/recharge.css" (a JSON array despite its
// name), read on first use and kept. The recharge board shows one cell per
// package in array order.
class RechargeXmlUtild {
public:
    // The decoded array; a discarded value when the file cannot be read or
    // does not decode (test with is_discarded()).
    static const nlohmann::json& xml();

    // The packages in array order. An element that is not an object is left
    // out (one diagnostic line); a key that is missing or not a number (a
    // numeric text counts as its number) reads as 0.
    static std::vector<RechargePackageVO> getPackages();
};
