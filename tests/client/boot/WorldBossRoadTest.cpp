// The world boss end to end, driven by the input script
// tools/testserver/scenarios/worldboss.input against worldboss.json: the
// entry sent by the activity hall, the countdown in room 905 (a world
// boss room), the fight's begin (the block fades; ranking, life bar and
// buffs show), the boss line-up (op 537), the death-time board and its paid
// revive (op 706), the ranking's share and the floating damage, the gold
// buff (op 705 with 1), the result board and the way back to the city, and
// the participation board's join of boss 1 with 3 buffs and no revives
// (op 1065). Pictures: build/play-worldboss-*.png.
#include <map>

#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightBoardMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossBloodMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossCountDownMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGainBenefitMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossPunishMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossRankMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/worldboss/WorldBossAutoFightSettingComponent.h"

using namespace boottest;

namespace {

// The state at the moment of one picture, sampled from the live mediators. The defaults also stand
// for "not found": a mediator that isn't registered, or has no view yet, leaves its fields false,
// 0 or empty, so an expectation of false holds for a missing object as well as for a hidden one.
struct Seen {
    int roomType = 0;
    bool hudShown = false, countDownShown = false, rankShown = false, bloodShown = false, buffShown = false;
    bool block = false, punishBoard = false, resultBoard = false, autoBoard = false, joined = false;
    std::string countDown, punish, share;
    std::vector<std::string> floats;
};

// Reduces a picture's path to the key used in the map: "build/play-worldboss-zero.png" gives
// "play-worldboss-zero.png". Without a slash, npos + 1 wraps to 0 and the whole string is kept.
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A view counts as shown only when it exists, has its own visible flag set and is attached to a
// stage; a view that was built but taken off the stage gives false.
bool shown(const std::shared_ptr<rt::DisplayObject>& view) { return view && view->visible() && view->stage(); }

class WorldBossRoad : public RoadFixture {};

TEST_F(WorldBossRoad, EnterWaitFightDieReviveBuyAndJoin) {
    startRoad("worldboss.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("worldboss.input"),
        [&](const std::string& file) {
            Seen s;
            // Stays 0 while no room is held, which is what the check after the return to the city
            // relies on.
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            if (auto hud = rt::find<WorldBossMediator>(); hud && hud->hasComponent())
                s.hudShown = shown(hud->viewComponent());
            if (auto count = rt::find<WorldBossCountDownMediator>(); count && count->hasView()) {
                s.countDownShown = shown(count->clip());
                s.countDown = count->shown();
            }
            if (auto rank = rt::find<WorldBossRankMediator>(); rank && rank->hasView()) {
                s.rankShown = shown(rank->clip());
                // Only the first row is read; until its percent field exists the share stays
                // empty.
                if (rank->rows()[0].percent) s.share = rank->rows()[0].percent->text();
            }
            if (auto blood = rt::find<WorldBossBloodMediator>(); blood && blood->hasView()) {
                s.bloodShown = shown(blood->clip());
                // Keeps the floating numbers in the order of floats(). An entry without a
                // BitmapText child named "digits" is skipped, since the cast then gives null.
                for (const auto& n : blood->floats())
                    if (auto digits = std::dynamic_pointer_cast<BitmapText>(n->getChildByName("digits")))
                        s.floats.push_back(digits->text());
            }
            if (auto buffs = rt::find<WorldBossGainBenefitMediator>(); buffs && buffs->hasView())
                s.buffShown = shown(buffs->viewComponent());
            if (auto room = rt::find<FbSceneMediator>()) s.block = room->blockStands();
            if (auto board = rt::find<WorldBossPunishMediator>()) {
                s.punishBoard = board->isStage();
                s.punish = board->shown();
            }
            if (auto result = rt::find<WorldBossResultBoardMediator>()) s.resultBoard = result->isStage();
            // built() is asked first because block1 is dereferenced below; joined is then read
            // from the visibility of its button, not from any data.
            if (auto board = rt::find<WorldBossAutoFightBoardMediator>(); board && board->built()) {
                s.autoBoard = board->isStage();
                s.joined = board->block1->unjoinBtn && board->block1->unjoinBtn->visible();
            }
            const std::string name = fileOf(file);
            // Stored under the bare file name, so the lookups below must spell the script's
            // picture names exactly: operator[] answers an unknown name with a default Seen.
            seen[name] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    // received() gives one hex string for each request of that op, so a list holding one empty
    // string means exactly one request with no body, while an empty list would mean none was sent.
    EXPECT_EQ(received(707), std::vector<std::string>{""}) << "the entry asks with an empty body";

    // The reference stays valid while later lookups insert into the map, because std::map never
    // moves its elements.
    const Seen& countdown = seen["play-worldboss-countdown.png"];
    EXPECT_EQ(countdown.roomType, RoomVO::WORLD_BOSS);
    EXPECT_TRUE(countdown.hudShown);
    EXPECT_TRUE(countdown.countDownShown);
    EXPECT_FALSE(countdown.rankShown);
    EXPECT_TRUE(countdown.block) << "the block stands before the fight";
    EXPECT_EQ(seen["play-worldboss-zero.png"].countDown, "00:00");

    const Seen& fight = seen["play-worldboss-fight.png"];
    EXPECT_FALSE(fight.countDownShown);
    EXPECT_TRUE(fight.rankShown);
    EXPECT_TRUE(fight.bloodShown);
    EXPECT_TRUE(fight.buffShown);
    EXPECT_FALSE(fight.block) << "the block faded";

    EXPECT_EQ(received(537).size(), 1u) << "walking into the boss";
    const Seen& dead = seen["play-worldboss-dead.png"];
    EXPECT_TRUE(dead.punishBoard);
    EXPECT_FALSE(dead.punish.empty());
    EXPECT_EQ(received(706), std::vector<std::string>{""}) << "yes paid the revive";

    const Seen& afterRevive = seen["play-worldboss-float.png"];
    EXPECT_FALSE(afterRevive.punishBoard) << "op 709 closed it";
    EXPECT_EQ(afterRevive.share, "20.0%");
    // Comparing the whole list also proves that a single number was floating at that moment.
    EXPECT_EQ(afterRevive.floats, std::vector<std::string>{"-200"});

    EXPECT_EQ(received(705), std::vector<std::string>{"01"});
    EXPECT_TRUE(seen["play-worldboss-result.png"].resultBoard);
    EXPECT_EQ(seen["play-worldboss-back.png"].roomType, 0) << "back in the city";

    EXPECT_TRUE(seen["play-worldboss-board.png"].autoBoard);
    // Seventeen bytes: 01, then four little-endian 32-bit numbers 1, 1, 3 and 0, the last two
    // being the 3 buffs and the absent revives.
    EXPECT_EQ(received(1065), std::vector<std::string>{"0101000000010000000300000000000000"});
    EXPECT_TRUE(seen["play-worldboss-joined.png"].joined);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
