#pragma once
// One line of the live world-boss damage ranking (the ranking reader fills
// it, the ranking panel shows it), and the damage share the world-boss
// result board shows for the own damage.
#include <cstdint>
#include <string>

struct WorldBossRankVO {
    int32_t rank = 0;
    std::string name;
    int32_t hurt = 0;
    std::string hurtPercent = "0%";

    // hurtPercent from the boss's total life (sharePercent).
    void setHurtPercent(int64_t bossTotalLife) { hurtPercent = sharePercent(hurt, bossTotalLife); }

    // A damage share: for damage above 0 the larger of 0.001 and damage /
    // total life, times 100, with one decimal and "%" ("0.1%" for the
    // smallest share, and for a total life of 0 or less, which has no
    // share to tell); "0%" for no damage.
    static std::string sharePercent(int64_t hurt, int64_t totalLife);
};
