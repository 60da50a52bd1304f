#pragma once
// The first intro cut-scene's scripted fight, built from fixed values: the
// player's general (the one chosen at role creation) against general
// 120100111, three actions that the fight screen plays from them, the power
// values of the top bar and the seat positions, which put the player's
// fighter where the commander stood on the screen.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/fight/FightAttackVO.h"
#include "tool/PointTool.h"

struct CG1Fight {
    static constexpr uint32_t ENEMY_ID = 120100111;
    static constexpr int32_t LEFT_HP = 2796, RIGHT_HP = 50, MAX_ANGRY = 100;
    static constexpr uint32_t LEFT_POWER = 2945, RIGHT_POWER = 965;
    static constexpr double SCROLL = 148;  // the scene's window moved right before the fight

    // The two fighters: the catalogue's general `createId` ("l") and the
    // enemy ("r"), with the fixed fields over the catalogue's values; a
    // general the catalogue lacks is left out.
    static std::vector<GeneralVOPtr> fighters(int32_t createId);
    // The three actions; the third uses the left fighter's own skill, looked
    // up by its id in the skill catalogue (none when it has none).
    static std::vector<FightAttackVO> actions(const GeneralVOPtr& left);
    static std::map<std::string, uint32_t> powers();
    // Left seats [(0, 0), the commander's place less the scroll]; right
    // seats 0 to 8 at the design points, x 0.74 and 148 less on x.
    static FightPoints seats(double commanderX, double commanderY);
};
