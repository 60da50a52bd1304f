// The technology board end to end, driven by the input script
// tools/testserver/scenarios/technology.input against technology.json:
// the menu bar's grow-up group opens the board on the energy tab alone;
// technology 1 is studied with the show (op 259 with 01 01 00 00 00 once
// the calculation ends) and the reply rolls its progress to 70; the item
// of gate 5 sends nothing; a second study is refused; the study of
// technology 3 makes the final award claimable and its button claims it
// (op 259 with 02). Pictures: build/play-technology-*.png.
#include <map>
#include <string>

#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/Tab/TabBar.h"
#include "view/technology/EnergyTransformParts.h"
#include "view/technology/TechnologyItem.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, tab0 = false, tab1 = false, items = false, award = false, awardUsable = false;
    int tab = -1, dravik = -1;
    uint32_t state = 99;
    std::string progress;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class TechnologyRoad : public RoadFixture {};

TEST_F(TechnologyRoad, StudiesFailsAndClaimsTheFinalAward) {
    startRoad("technology.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("technology.input"),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<TechnologyMediator>();
            auto tab = rt::find<EnergyTransformMediator>();
            auto proxy = rt::find<TechnologyProxy>();
            s.board = board && board->isStage();
            if (board && board->menuTabBar) {
                s.tab0 = board->menuTabBar->getBar(0)->visible();
                s.tab1 = board->menuTabBar->getBar(1)->visible();
            }
            s.tab = board ? board->tab() : -1;
            if (tab && tab->hasComponent()) {
                s.items = tab->techItems()[0]->visible();
                s.progress = tab->texts[0] ? tab->texts[0]->text() : "";
                s.award = tab->finalAwardBtn && tab->finalAwardBtn->visible();
                auto* box = dynamic_cast<rt::DisplayObjectContainer*>(tab->finalAwardBtn.get());
                s.awardUsable = box && box->mouseChildren();
                s.dravik = tab->dravik->state();
            }
            s.state = proxy ? proxy->isTotalLv : 99;
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& open = seen["play-technology-board.png"];
    EXPECT_TRUE(open.board);
    EXPECT_EQ(open.tab, 0);
    EXPECT_TRUE(open.tab0);
    EXPECT_FALSE(open.tab1) << "open index 37 is closed";
    EXPECT_TRUE(open.items);
    EXPECT_EQ(open.progress, "20");
    EXPECT_EQ(seen["play-technology-calc.png"].dravik, DravikRole::CALC);
    const std::string rolled = seen["play-technology-studied.png"].progress;
    EXPECT_NE(rolled, "20") << "the reply rolls the progress";
    EXPECT_EQ(seen["play-technology-failed.png"].dravik, DravikRole::FAIL);
    const Seen& award = seen["play-technology-award.png"];
    EXPECT_EQ(award.state, 1u);
    EXPECT_FALSE(award.items);
    EXPECT_TRUE(award.award);
    EXPECT_TRUE(award.awardUsable) << "2000 votes of the 5000 held";
    const Seen& claimed = seen["play-technology-claimed.png"];
    EXPECT_EQ(claimed.state, 2u);
    EXPECT_TRUE(claimed.award);
    EXPECT_FALSE(claimed.awardUsable);

    EXPECT_EQ(received(259), (std::vector<std::string>{"0101000000", "0101000000", "0103000000", "02"}))
        << "the gate-5 item sent nothing";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
