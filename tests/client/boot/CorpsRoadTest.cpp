// The corps battle and the corps gathering end to end, driven by input
// scripts against the test server's scenario corps.json.
//
// The battle: the road to gate 5, which the server answers with the two
// sides' roster (op 672, the player on side 1) and waiting room 904 as a
// corps battle room (type 5); its right arrow shows, and the wait countdown
// (op 694, 75 s) shows "01:15". The waiting room's door takes the player to
// the field (room 905) and the server starts the battle (op 691: 600 s,
// both sides at 0): the end-time panel replaces the countdown. A tap on the
// other side's resource point walks there and asks to collect (op 688); the
// reply (the own key, 3) writes the carried amount under the commander. The
// player walks back to the own point, which hands in (op 689); the server's
// new totals (op 690: side 1 at 3) turn the goal to text 5011 and its end
// record (op 692) opens the result board, whose tap leaves the room without
// a question (op 545).
//
// The gathering: the same road answered with the gathering's opening (op
// 680), room 902 as a gathering room (type 16) with its roster (op 676), the
// four counters (op 682) and a gathering point (op 535, treasure 4). The
// counters fill the gathering panel; a tap on the point walks there, runs
// the 3000 ms walk-up and asks to gather there (op 681: 01 and the point's
// index, 0 as the treasure packet carries none).
// Pictures: build/corps-road-*.png.
#include <fstream>

#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/TargetTextMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "RoadFixture.h"
#include "ScenarioFile.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/newScene/FlagComponent.h"
#include "view/newScene/Role.h"
#include "view/newScene/RoomCountdowns.h"
#include "view/newScene/TreasureComponent.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kShots = std::string(GAME_BINARY_DIR) + "/corps-road-";

// The road from the city to gate 5, waiting for the room instead of the gate.
std::string roadTo(int room) {
    std::string road = kCityToGate5;
    road.replace(road.find("entered gate"), std::string("entered gate").size(), "entered room " + std::to_string(room));
    return "waitfor 60000 entered the city\nwait 3000\n" + road;
}

std::string shot(const std::string& name) { return "shot " + kShots + name + ".png\n"; }

class CorpsRoad : public RoadFixture {
protected:
    // The scenario, with the gathering's answers to the road first when
    // `gathering` (the server takes the first rule that matches).
    void start(bool gathering) {
        auto doc = testsupport::scenarioFile("corps.json");
        if (gathering) {
            auto& rules = doc["game"]["on"];
            for (auto it = doc["gathering"].rbegin(); it != doc["gathering"].rend(); ++it)
                rules.insert(rules.begin(), *it);
        }
        startServers(kRes, {}, doc);
        bootOnPlatform();
    }
    static bool onScreen(const rt::DisplayObject& o, const rt::Stage& stage) {
        const rt::Rect box = o.getBounds(nullptr);
        return box.x > 0 && box.x + box.width < stage.stageWidth() && box.y > 0 &&
               box.y + box.height < stage.stageHeight();
    }
    std::shared_ptr<FlagComponent> point(int index) const {
        auto room = rt::find<FbSceneMediator>();
        if (!room) return nullptr;
        for (const auto& p : room->resourcePoints())
            if (p->data.index == index) return p;
        return nullptr;
    }
};

TEST_F(CorpsRoad, WaitingRoomBattleResourcesAndResultBoard) {
    start(false);
    struct Seen {
        int roomId = 0;
        bool rightArrow = false, startShown = false, endShown = false, boardUp = false;
        std::string start, caption, goal;
    };
    std::vector<Seen> seen;
    auto look = [&](const std::string& file) {
        Seen s;
        auto room = rt::find<FbSceneMediator>();
        auto state = rt::find<FbSceneProxy>();
        if (state && state->room) s.roomId = state->room->id;
        if (room) {
            const auto* view = room->viewComponent().get();
            s.rightArrow = room->goMC() && room->goMC()->visible();
            if (const auto* army = room->modeAs<ArmyFightRoomMode>()) {
                if (auto c = army->startPanel(); c && c->parent() == view) {
                    s.startShown = true;
                    s.start = c->text();
                }
                s.endShown = army->endPanel() && army->endPanel()->parent() == view;
            }
            if (room->myRole) s.caption = room->myRole->descText();
        }
        auto banner = rt::find<TargetTextMediator>();
        if (banner && banner->labelText() && banner->banner() && banner->banner()->parent())
            s.goal = banner->labelText()->text();
        auto board = rt::find<ArmyFightResultBoardMediator>();
        s.boardUp = board && board->isStage();
        seen.push_back(s);
        platform.renderNow();
        return platform.screen().save(file);
    };
    runScript(roadTo(904) + "waitfor 3000000 消息头:2b6 \n" + shot("waiting") +
                  "tap name door2\nwaitfor 3000000 entered room 905\nwaitfor 3000000 消息头:2b3 \nwait 1000\n" +
                  shot("battle"),
              look, 240);
    ASSERT_EQ(seen.size(), 2u) << "the script stopped early";
    auto other = point(2), own = point(1);
    ASSERT_TRUE(other && own) << "the field has its two resource points";
    runScript(tapAt(*other) + "waitfor 3000000 消息头:2b0 \nwait 1000\n" + shot("collected"), look, 120);
    // Back along the road to the own point, a tap near the left edge at a time.
    for (int i = 0; i < 12 && !onScreen(*own, *platform.stage()); ++i)
        runScript("tap design 30 400\nwait 2500\n", look, 60);
    ASSERT_TRUE(onScreen(*own, *platform.stage())) << "the commander walked back to the own camp";
    runScript(tapAt(*own) + "waitfor 3000000 消息头:2b2 \nwait 1000\n" + shot("handedin") +
                  "waitfor 3000000 消息头:2b4 \nwait 4000\n" + shot("board") + "tap design 400 240\nwait 2000\n" +
                  shot("left") + "quit\n",
              look, 180);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_GE(seen.size(), 6u);
    const Seen &waiting = seen[0], &battle = seen[1], &collected = seen[2];
    const Seen &handedIn = seen[seen.size() - 3], &board = seen[seen.size() - 2], &left = seen.back();
    EXPECT_EQ(waiting.roomId, 904);
    EXPECT_TRUE(waiting.rightArrow) << "the waiting room of sub-kind 1 points right";
    EXPECT_TRUE(waiting.startShown);
    EXPECT_EQ(waiting.start, "01:15");
    EXPECT_EQ(battle.roomId, 905);
    EXPECT_FALSE(battle.rightArrow);
    EXPECT_FALSE(battle.startShown) << "the start removes the countdown";
    EXPECT_TRUE(battle.endShown) << "and shows the end-time panel";
    EXPECT_EQ(battle.goal, InfoXmlUtild::getClientInfo(5010)) << "both sides at 0";
    EXPECT_EQ(received(688), std::vector<std::string>{""}) << "one collect request, empty";
    std::string carried = InfoXmlUtild::getClientInfo(FbSceneMediator::TEXT_RESOURCE);
    carried.replace(carried.find("{xx}"), 4, "3");
    EXPECT_EQ(collected.caption, carried);
    EXPECT_EQ(received(689), std::vector<std::string>{""}) << "one hand-in request, empty";
    EXPECT_EQ(handedIn.goal, InfoXmlUtild::getClientInfo(5011)) << "the own side ahead";
    EXPECT_EQ(handedIn.caption, "") << "the server emptied the commander's load";
    EXPECT_TRUE(board.boardUp) << "the end record opens the result board";
    EXPECT_FALSE(left.boardUp);
    EXPECT_EQ(received(545).size(), 1u) << "the tap leaves the room without a question";
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(CorpsRoad, GatheringPanelAndGatherRequest) {
    start(true);
    struct Seen {
        int roomType = 0;
        bool panelShown = false;
        std::string junk, army, all, streak;
    };
    std::vector<Seen> seen;
    auto look = [&](const std::string& file) {
        Seen s;
        auto state = rt::find<FbSceneProxy>();
        if (state && state->room) s.roomType = state->room->roomType;
        auto panel = rt::find<ArmyJunkInfoMediator>();
        if (panel && panel->viewComponent()) {
            s.panelShown = panel->viewComponent()->parent() && panel->viewComponent()->visible();
            const auto read = [](const std::shared_ptr<rt::TextField>& t) { return t ? t->text() : std::string(); };
            s.junk = read(panel->junkNumText());
            s.army = read(panel->armyNumText());
            s.all = read(panel->allNumText());
            s.streak = read(panel->streakNumText());
        }
        seen.push_back(s);
        platform.renderNow();
        return platform.screen().save(file);
    };
    runScript(roadTo(902) + "waitfor 3000000 消息头:217 \nwait 1000\n" + shot("gathering"), look, 240);
    ASSERT_EQ(seen.size(), 1u) << "the script stopped early";
    auto room = rt::find<FbSceneMediator>();
    ASSERT_TRUE(room && !room->treasureComponentArr.empty()) << "the gathering point stands in the room";
    runScript(tapAt(*room->treasureComponentArr.front()) + "waitfor 3000000 消息头:2a9 \nwait 500\n" + shot("gather") +
                  "quit\n",
              look, 120);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 2u);
    const Seen& panel = seen[0];
    EXPECT_EQ(panel.roomType, 16);
    EXPECT_TRUE(panel.panelShown) << "a gathering room shows the gathering panel";
    const auto line = [](uint32_t text, int n) {
        std::string t = InfoXmlUtild::getClientInfo(text);
        if (auto at = t.find("{xx}"); at != std::string::npos) t.replace(at, 4, std::to_string(n));
        return t;
    };
    EXPECT_EQ(panel.junk, line(ArmyJunkInfoMediator::TEXT_JUNK, 4));
    EXPECT_EQ(panel.army, line(ArmyJunkInfoMediator::TEXT_ARMY, 12));
    EXPECT_EQ(panel.all, line(ArmyJunkInfoMediator::TEXT_ALL, 30));
    EXPECT_EQ(panel.streak, line(ArmyJunkInfoMediator::TEXT_STREAK, 2));
    auto junk = rt::find<ArmyJunkProxy>();
    EXPECT_TRUE(junk && junk->isOpen) << "op 680 opened the gathering";
    EXPECT_EQ(received(681), std::vector<std::string>{"0100000000"}) << "start at the point's index after the walk-up";
    EXPECT_TRUE(room->progressRunning) << "the accepted gathering runs the server's progress";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
