// The junk yard end to end, driven by the input script
// tools/testserver/scenarios/junk.input against junk.json: the entry
// the activity hall sends (op 728), the junk room with the panel and
// its two objects, a tap on an object (the walk and op 730 with its
// index), the dealt queen's flight and the preview 11+10 in green, accept
// (op 732) answered with 21 and cash-out (op 733). Pictures:
// build/play-junk-*.png.
#include <map>

#include "GameMvc/Mediator/junk/JunkMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/text/TextField.h"
#include "view/junk/Card.h"
#include "view/newScene/TreasureComponent.h"

using namespace boottest;

namespace {

// The state of the game at the moment one picture is saved. The defaults stay in place when a
// proxy or mediator is not registered yet, so an absent panel reads as false, zero or an empty
// total.
struct Seen {
    int roomType = 0;
    bool panel = false, decisions = false, dealt = false;
    size_t objects = 0;
    std::string total;
    uint32_t glow = 0;
    int32_t hand = 0, pool = 0;
};

// A path without a slash comes back whole: find_last_of gives npos, and npos + 1 wraps to 0.
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class JunkRoad : public RoadFixture {};

TEST_F(JunkRoad, GatherAcceptAndCashOut) {
    startRoad("junk.json");
    std::map<std::string, Seen> seen;
    // The callback gets the path of each picture and copies the live state under its bare file
    // name. The checks come after the whole script has run, when the room and the hand have long
    // changed, so they can only work on these copies.
    runScript(
        scenarioScript("junk.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            if (auto room = rt::find<FbSceneMediator>()) s.objects = room->treasureComponentArr.size();
            // The component is tested first, because the mediator can be registered before it has
            // a view to ask.
            if (auto panel = rt::find<JunkMediator>(); panel && panel->hasComponent()) {
                s.panel = panel->isStage() && panel->viewComponent()->visible();
                s.decisions = panel->controlPanel && panel->controlPanel->visible();
                s.dealt = panel->dealtCard() != nullptr;
                if (panel->pointText) s.total = panel->pointText->text();
                s.glow = panel->totalGlow();
            }
            if (auto junk = rt::find<JunkProxy>()) {
                s.hand = junk->currentPoint;
                s.pool = junk->poolMoney;
            }
            const std::string name = fileOf(file);
            seen[name] = s;
            // Draws before saving, so the picture shows the same state that was just recorded.
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_EQ(received(728), std::vector<std::string>{""}) << "the entry asks with an empty body";

    // Indexing the map adds a default entry for a picture that was never saved, and the panel
    // check below then fails. The reference stays valid while later lookups add entries, as
    // std::map does not move its elements.
    const Seen& room = seen["play-junk-room.png"];
    EXPECT_EQ(room.roomType, RoomVO::JUNK);
    EXPECT_TRUE(room.panel);
    EXPECT_EQ(room.objects, 2u);
    EXPECT_EQ(room.total, "11");

    // The body is the index as a four-byte little-endian integer in hex, so 01000000 is object 1.
    EXPECT_EQ(received(730), std::vector<std::string>{"01000000"}) << "the tapped object's index";
    const Seen& card = seen["play-junk-card.png"];
    EXPECT_TRUE(card.dealt);
    EXPECT_TRUE(card.decisions);
    EXPECT_EQ(card.total, "11+10");
    // The queen counts 10, so 11 + 10 makes exactly 21, the sum that glows green.
    EXPECT_EQ(card.glow, JunkMediator::GREEN);
    EXPECT_EQ(card.objects, 1u) << "the gathered object left";

    EXPECT_EQ(received(732), std::vector<std::string>{""});
    const Seen& full = seen["play-junk-21.png"];
    EXPECT_EQ(full.total, "21");
    EXPECT_EQ(full.glow, JunkMediator::GREEN);
    EXPECT_FALSE(full.dealt);

    EXPECT_EQ(received(733), std::vector<std::string>{""}) << "21 cashes out without asking";
    EXPECT_EQ(seen["play-junk-paid.png"].hand, 0);
    EXPECT_EQ(seen["play-junk-paid.png"].pool, 0);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
