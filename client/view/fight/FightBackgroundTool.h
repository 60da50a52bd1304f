#pragma once
// The fight backgrounds: the picture of the image loader "fightBg" + id
// (the fight start waits for it) and, for the arena backgrounds 1 to 3,
// statues of the first three players of the arena ranking.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "VO/challenge/ChallengeRankVo.h"
#include "rt/display/Geometry.h"

namespace rt {
class Sprite;
}

class FightBackgroundTool {
public:
    // The statue points of a background, in design units, by ranking
    // position (first, second, third); empty for ids without statues.
    static std::span<const rt::Point> statuePoints(int32_t backGroundId);

    // A new container with the picture and the statues (RoleCarve, at their
    // points x 0.74) of the arena ranking `ranks` (ChallengeProxy's, first
    // place first), centred on the stage by its full width and then moved
    // 30 to the right. A picture that has not loaded is left out.
    static std::shared_ptr<rt::Sprite> getFightBackground(int32_t backGroundId,
                                                          const std::vector<ChallengeRankVo>& ranks = {});
};
