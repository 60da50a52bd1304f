// The pending rewards and the online timers end to end, driven by the
// input script tools/testserver/scenarios/pending.input against
// pending.json: the free-for-all board opened from the activity hall; the
// online gift counting 60 s (op 488), the gift ready (op 489) and the
// experience ready (op 433) each bring the HUD's world-buff row back to its
// out-of-fight layout (the road puts it in its fight layout before each, as
// a fight leaves it); the board's point-award button claims type 4 (op 462)
// and the server's removal (op 461) plays the button's collect animation
// and hides the HUD's pending-reward button. Pictures:
// build/play-pending-*.png.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "RoadFixture.h"
#include "rt/display/MovieClip.h"
#include "view/main/ActivityItem.h"
#include "view/worldbuff/WorldBuffComponent.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, inFight = true, awardButton = false, playing = false;
    int perRow = 0, frame = 0;
    size_t pending = 0;
    std::vector<bool> icons;  // the world-buff icons shown
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class PendingRewardsRoad : public RoadFixture {};

TEST_F(PendingRewardsRoad, OnlineTimersLayOutTheBuffRowAndThePointAwardIsCollected) {
    startRoad("pending.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("pending.input"),
        [&](const std::string& file) {
            Seen s;
            auto buffs = rt::find<WorldBuffMediator>();
            if (buffs) {
                s.inFight = buffs->inFight();
                s.perRow = buffs->tilesPerRow();
                for (const auto& icon : buffs->buffList()) s.icons.push_back(icon->visible());
            }
            if (auto hud = rt::find<MainUIMediator>(); hud && hud->onlineAwardBtn)
                s.awardButton = hud->onlineAwardBtn->visible();
            if (auto awards = rt::find<OnlineAwardProxy>()) s.pending = awards->list.size();
            if (auto board = rt::find<MessFightSearchBoardMediator>(); board && board->built()) {
                s.board = board->isStage();
                if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(board->getAwardBtn)) {
                    s.frame = clip->currentFrame();
                    s.playing = clip->isPlaying();
                }
            }
            const std::string name = fileOf(file);
            seen[name] = s;
            platform.renderNow();
            const bool saved = platform.screen().save(file);
            // Each timer reply that follows finds the row as a fight left it.
            if (buffs && (name == "play-pending-city.png" || name == "play-pending-gift.png" ||
                          name == "play-pending-ready.png"))
                buffs->setInFight(true);
            return saved;
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& city = seen["play-pending-city.png"];
    EXPECT_FALSE(city.inFight);
    EXPECT_EQ(city.icons, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(city.awardButton) << "the point award waits";
    EXPECT_EQ(city.pending, 1u);

    for (const char* shot : {"play-pending-gift.png", "play-pending-ready.png", "play-pending-exp.png"}) {
        SCOPED_TRACE(shot);
        const Seen& s = seen[shot];
        EXPECT_TRUE(s.board);
        EXPECT_FALSE(s.inFight);
        EXPECT_EQ(s.perRow, WorldBuffMediator::NORMAL_PER_ROW);
        EXPECT_EQ(s.icons, (std::vector<bool>{true, true, true})) << "the buff of type 2 shows again";
    }

    EXPECT_EQ(received(462), std::vector<std::string>{"04000000"});
    const Seen& collect = seen["play-pending-collect.png"];
    EXPECT_TRUE(collect.board);
    EXPECT_GT(collect.frame, 1) << "the collect animation";
    EXPECT_TRUE(collect.playing);
    EXPECT_EQ(collect.pending, 0u);
    EXPECT_FALSE(collect.awardButton) << "nothing is pending";
    EXPECT_EQ(seen["play-pending-end.png"].frame, 1) << "back on the idle frame";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
