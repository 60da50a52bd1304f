#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Fighter;

// An action effect that goes with a fighter's body animation: the sprite
// sheet "fight/action/" + id, shown when the body reaches `frame`, at the
// fighter's position plus (x, y) x 0.74 (x mirrored on side "R"). The
// fighter that shows it sets itself as the target.
class FightAttackEffectVO {
public:
    std::string id;  // the effect's sheet id
    int32_t x = 0, y = 0;
    uint32_t frame = 0;  // body-animation frame (from 1) at which the effect starts
    std::weak_ptr<Fighter> target;
};

using FightAttackEffectVOPtr = std::shared_ptr<FightAttackEffectVO>;
