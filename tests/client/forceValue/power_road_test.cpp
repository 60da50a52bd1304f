// The combat power board and the mining game end to end, driven by the
// input script tools/testserver/scenarios/power.input against power.json:
// the player panel's figure opens the board with the entry's tree; the
// energy row expands; its child 41 opens the technology board on tab 0; a
// study's answer carries op 281, whose energy power reaches the store, and
// op 483; the grenade row opens the workshop, whose mining tab sends op 388
// with the current cell's index, asks before another cell, completes a
// row, refreshes (op 387 02 00) after its question and, locked by op 442,
// offers the clear (op 443 02 00 00 00). Pictures: build/play-power-*.png.
#include <map>
#include <string>

#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Mediator/forceValue/ForceValueBoardMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/forceValue/ForceValueVListCell.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, expanded = false, technology = false, grenade = false, locked = false;
    int techTab = -1, grenadeTab = -1, rows = 0, children = 0, getIndex = -9;
    int32_t battlePower = 0, minesLeft = -1;
    std::string total;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class PowerRoad : public RoadFixture {};

TEST_F(PowerRoad, TheBoardJumpsAndTheMiningTabPlays) {
    startRoad("power.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("power.input"),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<ForceValueBoardMediator>();
            auto tech = rt::find<TechnologyMediator>();
            auto grenade = rt::find<GrenadeMediator>();
            auto mine = rt::find<GrenadeMineMediator>();
            auto grenades = rt::find<GrenadeProxy>();
            s.board = board && board->isStage();
            if (board && board->totalText) s.total = board->totalText->text();
            if (board)
                for (const auto& row : board->rows()) {
                    ++s.rows;
                    if (row->vo() && row->vo()->type == 15) {
                        s.expanded = row->childrenShown();
                        s.children = int(row->shownChildren().size());
                    }
                }
            s.technology = tech && tech->isStage();
            s.techTab = tech ? tech->tab() : -1;
            if (auto p = rt::find<TechnologyProxy>()) s.battlePower = p->battlePower;
            s.grenade = grenade && grenade->isStage();
            s.grenadeTab = grenade ? grenade->tab() : -1;
            if (mine) s.getIndex = mine->currentGetIndex;
            if (grenades) {
                s.minesLeft = int32_t(grenades->leftMineTime);
                s.locked = grenades->isInCd;
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& board = seen["play-power-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_EQ(board.total, "23450");
    EXPECT_EQ(board.rows, 14) << "the open top rows (19, open index 15, is closed)";
    EXPECT_TRUE(seen["play-power-expanded.png"].expanded);
    EXPECT_EQ(seen["play-power-expanded.png"].children, 1) << "42 (open index 37) is closed";
    const Seen& tech = seen["play-power-technology.png"];
    EXPECT_TRUE(tech.technology);
    EXPECT_EQ(tech.techTab, 0);
    EXPECT_TRUE(tech.board) << "the power board stays open under it";
    EXPECT_EQ(seen["play-power-rolled.png"].battlePower, 1800) << "op 281";
    EXPECT_EQ(seen["play-power-rolled.png"].total, "25000") << "op 483";
    EXPECT_EQ(seen["play-power-mine.png"].grenadeTab, 3);
    EXPECT_EQ(seen["play-power-mined.png"].minesLeft, 4);
    EXPECT_EQ(seen["play-power-mined.png"].getIndex, 0);
    EXPECT_EQ(seen["play-power-row-done.png"].getIndex, 3) << "a completed row";
    EXPECT_TRUE(seen["play-power-locked.png"].locked);
    EXPECT_FALSE(seen["play-power-cleared.png"].locked);

    const auto mined = received(388);
    ASSERT_EQ(mined.size(), 2u);
    for (const auto& body : mined) EXPECT_EQ(body.size(), 8u) << body;
    EXPECT_EQ(received(387), (std::vector<std::string>{"0200"}));
    EXPECT_EQ(received(443), (std::vector<std::string>{"02000000"}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
