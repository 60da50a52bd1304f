#pragma once
// Bodies of the welfare window's notifications: "ACTIVITIE_MEDIATOR_TAB_EFFECT"
// (the badge of one tab of the window). The names declare these types
// (EventConst.tsv); only this header defines them.
#include <cstdint>

// "ACTIVITIE_MEDIATOR_TAB_EFFECT": the tab (0 activity packs, 1 login days,
// 2 recharge gifts) and whether its badge shows.
struct WelfareTabEffect {
    int32_t tab = 0;
    bool flag = false;
    bool operator==(const WelfareTabEffect&) const = default;
};
