// The zippo end to end, driven by the input script
// tools/testserver/scenarios/zippo.input against zippo.json: the menu
// bar's zippo button opens the board on its display page, the level-up
// page reads 37.5% and asks with 00 (not levelled, then levelled), the fire
// page opens its arc, chooses source 1 and fires (op 1032 with 01 00 00 00
// 01, 3000 ms after the tap); the reply floats its result and the pool's
// rise shows "+200"; in the room of type 5 the blood gauge shows and its
// tap asks for the heal with an empty body. Pictures:
// build/play-zippo-*.png.
#include <map>
#include <sstream>

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/zippo/SceneBloodMediator.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Mediator/zippo/ZippoMediator.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "RoadFixture.h"
#include "ScreenLayout.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Tab/TabBar.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, room = false, gauge = false, arcOpen = false;
    int tab = -1, level = 0;
    std::string luck, rising;
    layout::Lines covered;  // the board's view against the frame's title tab and tabs
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class ZippoRoad : public RoadFixture {};

TEST_F(ZippoRoad, TheBoardLevelsFiresAndTheRoomsGaugeHeals) {
    startRoad("zippo.json");
    std::map<std::string, Seen> seen;
    std::string risingSeen;
    runScript(
        scenarioScript("zippo.input"),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<ZippoMediator>();
            auto levelUp = rt::find<ZippoLevelUpMediator>();
            auto fire = rt::find<ZippoFireMediator>();
            auto proxy = rt::find<ZippoProxy>();
            auto room = rt::find<FbSceneMediator>();
            auto gauge = rt::find<SceneBloodMediator>();
            s.board = board && board->isStage();
            if (s.board)
                s.covered = layout::covered(
                    {{{"the title tab", board->baseBoardTitle.get()}, {"the board", board->viewComponent().get()}},
                     {{"the tabs", board->menuTabBar.get()}, {"the board", board->viewComponent().get()}}});
            s.tab = board ? board->tab() : -1;
            s.level = proxy && proxy->currentZippo ? proxy->currentZippo->id : 0;
            if (levelUp && levelUp->luckText) s.luck = levelUp->luckText->text();
            if (fire && fire->risingNumber) s.rising = fire->risingNumber->text();
            s.arcOpen = fire && fire->arcOpen();
            s.room = room && room->inScene();
            s.gauge = gauge && gauge->hasComponent() && gauge->gauge()->visible();
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& display = seen["play-zippo-display.png"];
    EXPECT_TRUE(display.board);
    EXPECT_EQ(display.tab, 0);
    EXPECT_EQ(display.level, 1);
    EXPECT_EQ(display.covered, layout::Lines{}) << "the board starts below the frame's title tab and tabs";
    const Seen& levelUp = seen["play-zippo-levelup.png"];
    EXPECT_EQ(levelUp.tab, 1);
    EXPECT_EQ(levelUp.luck, "37.5%");
    EXPECT_EQ(seen["play-zippo-levelled.png"].level, 2);
    EXPECT_TRUE(seen["play-zippo-arc.png"].arcOpen);
    EXPECT_EQ(seen["play-zippo-fire.png"].rising, "+200");
    const Seen& room = seen["play-zippo-room.png"];
    EXPECT_TRUE(room.room);
    EXPECT_TRUE(room.gauge);

    EXPECT_EQ(received(1030), (std::vector<std::string>{"00", "00"}));
    EXPECT_EQ(received(1032), std::vector<std::string>{"0100000001"});
    EXPECT_EQ(received(1058), std::vector<std::string>{""});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
