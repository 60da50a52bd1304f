// The resource war end to end, driven by the input script
// tools/testserver/scenarios/resourcewar.input against resourcewar.json:
// the sign-up board opened by the activity hall (op 735), the
// chosen own site and its paid claim (op 432), the sign-up of site 1101
// (op 734), the war start's next-entry countdown, the entry open's flicker,
// the entry (op 737), the in-room panel waiting in a room of type 14 and
// its figures. Pictures: build/play-resourcewar-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/resourceBattle/ResourceBattleInfoMediator.h"
#include "GameMvc/Mediator/resourceBattle/ResourceBattleSignupMediator.h"
#include "GameMvc/Mediator/resourceBattle/ResourceFightInfoMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

using namespace boottest;

namespace {

// What the screens showed at the moment of one picture, copied as plain values because the boards
// have changed or closed by the time they are checked. The defaults stand for a screen that did
// not exist, so an expected mark fails if its board was never opened.
struct Seen {
    bool board = false, panel = false, panelShown = false, signBtn = false, signupFlag = false, enterBtn = false,
         flicker = false, nextTime = false, figures = false;
    int32_t chosen = 0, roomType = 0, state = 0;
    std::string nextText, digits, aim, kills, myCount;
};

// Without a slash the search returns npos, and npos + 1 wraps to 0, so the whole path is returned
// as the name.
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Gives an empty string for a part that is missing or not a text field, since the boards are read
// here at moments when parts may not be there yet.
std::string textOf(const std::shared_ptr<rt::DisplayObject>& part) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(part);
    return field ? field->text() : std::string();
}

class ResourceWarRoad : public RoadFixture {};

// The script drives the client first, and its callback only records a Seen for each picture. All
// checks follow after the run, by picture name, so renaming a picture in the script means renaming
// it here too.
TEST_F(ResourceWarRoad, OpensSignsUpCountsEntersAndClaims) {
    startRoad("resourcewar.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("resourcewar.input"),
        [&](const std::string& file) {
            Seen s;
            // A picture may be taken before a screen has been built, so each block first makes
            // sure that its mediator and its view exist.
            if (auto board = rt::find<ResourceBattleSignupMediator>(); board && board->hasComponent()) {
                s.board = board->isStage();
                s.chosen = board->selectedCopy ? board->selectedCopy->id : 0;
                s.signBtn = board->signBtn && board->signBtn->visible();
                s.signupFlag = board->signupFlag && board->signupFlag->visible();
                s.enterBtn = board->enterBtn && board->enterBtn->visible();
                s.flicker = board->enterFlickers();
                s.nextTime = board->nextTimeTxt && board->nextTimeTxt->visible();
                s.nextText = textOf(board->nextTimeTxt);
            }
            if (auto panel = rt::find<ResourceBattleInfoMediator>(); panel && panel->hasComponent()) {
                s.panel = panel->isStage();
                s.panelShown = panel->viewComponent()->visible();
                s.state = panel->state();
                s.digits = panel->digits();
                s.aim = panel->text("aimLabel");
            }
            if (auto figures = rt::find<ResourceFightInfoMediator>(); figures && figures->hasView()) {
                s.figures = figures->clip()->visible();
                s.kills = figures->text("killText");
                s.myCount = figures->text("myCountText");
            }
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            const std::string name = fileOf(file);
            // The key is the bare file name, so the lookups below do not depend on the output
            // folder.
            seen[name] = s;
            // Draws the current state before saving, so that the picture matches the values just
            // recorded.
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_EQ(received(735), std::vector<std::string>{""}) << "the opening asks with an empty body";

    // Asking the map for a name that was never recorded adds an empty Seen, so a missing picture
    // shows up as failed checks. Such additions leave earlier references valid, which lets them be
    // held through the lookups that follow.
    const Seen& board = seen["play-resourcewar-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_EQ(board.chosen, 1102) << "the own site with an unclaimed reward";
    EXPECT_TRUE(board.signBtn);
    EXPECT_TRUE(seen["play-resourcewar-ask.png"].board);
    // Bodies are compared as hex text. 04 is the reward's id in one byte, and the single entry
    // shows that the claim went out once.
    EXPECT_EQ(received(432), std::vector<std::string>{"04"}) << "yes claimed the paid reward";
    // The site id as four bytes, lowest first: 1101 is 0x044D.
    EXPECT_EQ(received(734), std::vector<std::string>{"4d040000"});
    const std::string next = ClientText::get(ResourceBattleSignupMediator::TEXT_NEXT_TIME);
    const Seen& started = seen["play-resourcewar-started.png"];
    EXPECT_TRUE(started.nextTime);
    // The own corps' wait is five seconds at this picture, shown as minutes and seconds.
    EXPECT_EQ(started.nextText, StringTool::replace(next, "{p0}", "00:05"));
    EXPECT_NE(seen["play-resourcewar-counting.png"].nextText, started.nextText) << "it counts down";
    const Seen& open = seen["play-resourcewar-open.png"];
    EXPECT_TRUE(open.enterBtn);
    EXPECT_TRUE(open.flicker);
    EXPECT_EQ(received(737), std::vector<std::string>{""});

    const Seen& room = seen["play-resourcewar-room.png"];
    // The room's type decides the aim text checked below: the PVE type asks for monsters.
    EXPECT_EQ(room.roomType, RoomVO::RESOURCE_BATTLE_PVE);
    EXPECT_TRUE(room.panel);
    EXPECT_TRUE(room.panelShown);
    EXPECT_EQ(room.state, ResourceBattleInfoMediator::WAITING);
    EXPECT_EQ(room.aim, ClientText::get(ResourceBattleInfoMediator::TEXT_AIM_MONSTERS));
    EXPECT_FALSE(room.digits.empty());
    // The figures were recorded in the same picture as the panel, so this is just a second name
    // for it.
    const Seen& figures = room;
    EXPECT_EQ(figures.kills, "4");
    EXPECT_EQ(figures.myCount, "12");
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
