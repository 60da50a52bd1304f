/*
 * Builds the backdrop of a fight as one sprite: the picture first, then, for ids that have statue
 * points, ranking statues on top of it. Nothing is kept between calls, so a caller gets a fresh
 * container that it owns. Placement comes last, because the horizontal centring measures the
 * container with its children already in it.
 */
#include "view/fight/FightBackgroundTool.h"

#include <algorithm>
#include <array>
#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/challenge/ChallengeRankVo.h"
#include "rt/assets/AssetQueue.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "view/fight/RoleCarve.h"

namespace {
constexpr double DESIGN_SCALE = 0.74;
constexpr std::array<rt::Point, 3> ARENA_STATUES = {{{608, 360}, {290, 362}, {884, 362}}};
}  // namespace

std::span<const rt::Point> FightBackgroundTool::statuePoints(int32_t backGroundId) {
    // The span points into a constant array that lives as long as the program, so callers may keep
    // it. Other ids give an empty span, which is how the caller knows to skip statues.
    if (backGroundId >= 1 && backGroundId <= 3) return ARENA_STATUES;
    return {};
}

std::shared_ptr<rt::Sprite> FightBackgroundTool::getFightBackground(int32_t backGroundId,
                                                                    const std::vector<ChallengeRankVo>& ranks) {
    auto container = rt::make<rt::Sprite>();
    if (auto picture = rt::AssetQueue::get().bitmapData("fightBg" + std::to_string(backGroundId)))
        container->addChild(rt::make<rt::Bitmap>(picture));

    const auto points = statuePoints(backGroundId);
    if (!points.empty()) {
        // The shorter list decides: two ranking entries fill the first two points, and an empty
        // ranking leaves the picture alone.
        const size_t n = std::min(points.size(), ranks.size());
        for (size_t i = 0; i < n; ++i) {
            const ChallengeRankVo& entry = ranks[i];
            // A ranking entry may have no player; its statue is still made, with id 0 and an empty
            // name.
            const int32_t createId = entry.player ? coreOf(*entry.player).createId : 0;
            const std::string name = entry.player ? coreOf(*entry.player).name : std::string();
            auto statue = LoaderSprite::create<RoleCarve>(entry.rank, createId, name);
            // The first point, 608 by 360, lands at 449.92 by 266.4.
            statue->setPosition(points[i].x * DESIGN_SCALE, points[i].y * DESIGN_SCALE);
            container->addChild(statue);
        }
    }

    const int stageWidth = static_cast<int>(GameConst::STAGE_WIDTH);
    const int width = static_cast<int>(container->DisplayObject::width());
    // A picture wider than the stage gets a negative x: stage 1000 and width 1200 give -100, then
    // -70 after the shift.
    container->setX(((stageWidth - width) >> 1) + 30);
    return container;
}
