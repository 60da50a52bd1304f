#pragma once
// The automatic participation in one world boss of the day, as the server
// keeps it: registered or not, and how many buff purchases and revives the
// server may spend for the player (0 to 10 each).
#include <cstdint>
#include <memory>

struct WorldBossAutoFightVo {
    bool isAutoFight = false;
    int32_t buyBuff = 0;
    int32_t rebirth = 0;
};
using WorldBossAutoFightVoPtr = std::shared_ptr<WorldBossAutoFightVo>;
