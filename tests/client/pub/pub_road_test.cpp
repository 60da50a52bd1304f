// The tavern end to end, driven by the input script
// tools/testserver/scenarios/tavern.input against tavern.json: the hall
// shows the tavern and mining buttons with their dots; the tavern button
// sends op 465 (empty) and the info opens the board; a press held to the
// bar's best frame and released pushes with that frame's power after the
// cup's drop (op 466; at frame 78 500, F4 01 00 00 01 00 00 00); the
// stepper at 3 asks the price of three (op 354, 03 00 00 00), a press asks
// the question, yes, and the next press charges; the hall's mining button
// and its enter button open the grenade workshop on its mining tab. Pictures: build/play-tavern-*.png.
#include <cstdio>
#include <map>
#include <string>

#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/pub/PubMediator.h"
#include "RoadFixture.h"
#include "view/main/ActivityItem.h"

using namespace boottest;

namespace {

struct Seen {
    bool pubBtn = false, pubDot = false, miningBtn = false, miningDot = false, board = false, charging = false,
         cup = false;
    bool grenade = false;
    int grenadeTab = -1, bar = 0;
    int32_t count = 0;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class TavernRoad : public RoadFixture {};

TEST_F(TavernRoad, PushesTheCupAndOpensTheMiningTab) {
    startRoad("tavern.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("tavern.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto hall = rt::find<TopMediator>(); hall && hall->pubBtn && hall->miningBtn) {
                s.pubBtn = hall->pubBtn->visible();
                s.pubDot = hall->pubBtn->dotVisible();
                s.miningBtn = hall->miningBtn->visible();
                s.miningDot = hall->miningBtn->dotVisible();
            }
            if (auto board = rt::find<PubMediator>(); board && board->hasComponent()) {
                s.board = board->isStage();
                s.charging = board->charging();
                s.cup = board->cup && board->cup->visible();
                s.bar = board->barFrame();
                s.count = board->count();
            }
            if (auto grenade = rt::find<GrenadeMediator>()) {
                s.grenade = grenade->isStage();
                s.grenadeTab = grenade->tab();
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& hall = seen["play-tavern-hall.png"];
    EXPECT_TRUE(hall.pubBtn);
    EXPECT_TRUE(hall.pubDot) << "four of five pushes left";
    EXPECT_TRUE(hall.miningBtn);
    EXPECT_TRUE(hall.miningDot) << "three mining counts left (op 385)";
    EXPECT_TRUE(seen["play-tavern-board.png"].board);
    // The bar moves at frames: where the frames fall against the press
    // decides the frame shown at the release (78 on a quiet machine, a
    // frame or two either side on a loaded one). The push carries that
    // frame's power.
    const int pushFrame = seen["play-tavern-push.png"].bar;
    EXPECT_GE(pushFrame, 74);
    EXPECT_LE(pushFrame, 82);
    EXPECT_EQ(seen["play-tavern-ask.png"].count, 3);
    EXPECT_TRUE(seen["play-tavern-charge.png"].charging) << "the press after yes charges";
    EXPECT_FALSE(seen["play-tavern-paid.png"].charging);
    const Seen& mining = seen["play-tavern-mining.png"];
    EXPECT_FALSE(mining.board);
    EXPECT_TRUE(mining.grenade);
    EXPECT_EQ(mining.grenadeTab, 3);

    EXPECT_EQ(received(465), (std::vector<std::string>{""}));
    const auto pushes = received(466);
    ASSERT_EQ(pushes.size(), 2u);
    const int32_t power = PubMediator::pushPower(pushFrame, 100, 500);
    char powerHex[9];
    std::snprintf(powerHex, sizeof powerHex, "%02x%02x%02x%02x", unsigned(power & 0xff), unsigned((power >> 8) & 0xff),
                  unsigned((power >> 16) & 0xff), unsigned((uint32_t(power) >> 24) & 0xff));
    EXPECT_EQ(pushes[0], std::string(powerHex) + "01000000") << "one push at the power of frame " << pushFrame;
    const auto prices = received(354);
    EXPECT_NE(std::find(prices.begin(), prices.end(), "03000000"), prices.end()) << "the price of three";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
