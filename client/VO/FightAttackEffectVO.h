#pragma once

#include <cstdint>
#include <memory>
#include <string>

// An attack effect that goes with a fighter's animation; the fighter adds
// its target and places the effect at its position plus (x, y) x 0.74.
class FightAttackEffectVO {
public:
    std::string id;  // name of the effect clip
    int32_t x = 0, y = 0;
    uint32_t frame = 0;  // body-animation frame at which the effect starts
};

using FightAttackEffectVOPtr = std::shared_ptr<FightAttackEffectVO>;
