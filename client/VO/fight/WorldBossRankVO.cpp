/*
 * Turns a damage figure and a total life into percent text.
 */
#include "VO/fight/WorldBossRankVO.h"

#include <algorithm>
#include <cstdio>

std::string WorldBossRankVO::sharePercent(int64_t hurt, int64_t totalLife) {
    if (hurt <= 0) return "0%";
    // Damage 1 of 5000 is 0.0002, raised to 0.001 and shown as "0.1%".
    const double share = totalLife > 0 ? std::max(0.001, double(hurt) / double(totalLife)) : 0.001;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}
