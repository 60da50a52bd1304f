#pragma once

#include <cstdint>
#include <vector>

#include "VO/ItemVo.h"

// The sign-in calendar awards "config/signinawardcfg.txt".
class SignInAwardXmlUtild {
public:
    struct Award {
        int32_t count = 0;  // sign-in days the award needs
        std::vector<ItemVoPtr> items;
    };
    // One award per row, in file order; its items from the column `awads`
    // (entries "id,count" separated by ":").
    static std::vector<Award> getAllSignInAward();
};
