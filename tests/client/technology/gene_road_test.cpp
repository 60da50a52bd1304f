// The gene tab end to end, driven by the input script
// tools/testserver/scenarios/gene.input against gene.json: the technology
// board opens, tab 1 shows the six potentials, node 4 opens with the bar
// swinging, its launch sends op 403 with type 0, slot 4 and the value the
// bar's fill gives over the node's range, the reply raises the node and
// plays the success, a second injection offers the final award and its
// button buys it (op 407, empty). Pictures: build/play-gene-*.png.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "GameMvc/Mediator/department/GenTransformMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "RoadFixture.h"
#include "rt/display/LabelClip.h"
#include "rt/text/TextField.h"
#include "view/potential/InjectionBar.h"
#include "view/potential/PotentialItem.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, gene = false, nodes = false, opened = false, studying = false, success = false, award = false,
         awardUsable = false, swinging = false;
    int tab = -1, state = -1;
    double value = -1;
    std::string text4;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string hexInt(int32_t v) {
    char b[16];
    const auto u = uint32_t(v);
    std::snprintf(b, sizeof b, "%02x%02x%02x%02x", u & 0xff, (u >> 8) & 0xff, (u >> 16) & 0xff, (u >> 24) & 0xff);
    return b;
}

class GeneRoad : public RoadFixture {};

TEST_F(GeneRoad, InjectsNodeFourAndBuysTheFinalAward) {
    startRoad("gene.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("gene.input"),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<TechnologyMediator>();
            auto tab = rt::find<GenTransformMediator>();
            auto proxy = rt::find<PotentialProxy>();
            s.board = board && board->isStage();
            s.tab = board ? board->tab() : -1;
            if (tab && tab->hasComponent()) {
                s.gene = tab->viewComponent()->visible();
                s.nodes = tab->items()[3]->visible();
                s.opened = tab->items()[3]->opened();
                s.studying = tab->isStudying();
                s.swinging = tab->injectionBar->running();
                s.value = tab->injectionBar->value();
                s.success = tab->successEffect && tab->successEffect->visible();
                s.award = tab->finalAwardBtn && tab->finalAwardBtn->visible();
                auto* box = dynamic_cast<rt::DisplayObjectContainer*>(tab->finalAwardBtn.get());
                s.awardUsable = box && box->mouseChildren();
                s.text4 = tab->texts[3] ? tab->texts[3]->text() : "";
            }
            s.state = proxy ? proxy->potentialState : -1;
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& open = seen["play-gene-tab.png"];
    EXPECT_TRUE(open.board);
    EXPECT_EQ(open.tab, 1);
    EXPECT_TRUE(open.gene);
    EXPECT_TRUE(open.nodes);
    EXPECT_EQ(open.text4, "40");
    const Seen& opened = seen["play-gene-open.png"];
    EXPECT_TRUE(opened.opened);
    EXPECT_TRUE(opened.swinging) << "the bar swings";
    const Seen& inject = seen["play-gene-inject.png"];
    EXPECT_TRUE(inject.studying);
    EXPECT_FALSE(inject.swinging);
    EXPECT_TRUE(seen["play-gene-success.png"].success);

    // The first injection's value follows the fill at the launch over the
    // range 3 to 8 of node 4 at level 1.
    const double value = inject.value;
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 1);
    const auto sent = int32_t(std::trunc(value * (8 - 3) + 3));
    const std::vector<std::string> injections = received(403);
    ASSERT_EQ(injections.size(), 2u);
    EXPECT_EQ(injections[0], "0000000004000000" + hexInt(sent));
    EXPECT_EQ(injections[1].substr(0, 16), "0000000004000000");

    const Seen& award = seen["play-gene-award.png"];
    EXPECT_EQ(award.state, 1);
    EXPECT_FALSE(award.nodes);
    EXPECT_TRUE(award.award);
    EXPECT_TRUE(award.awardUsable) << "2000 votes of the 5000 held";
    const Seen& taken = seen["play-gene-taken.png"];
    EXPECT_EQ(taken.state, 2);
    EXPECT_TRUE(taken.award);
    EXPECT_FALSE(taken.awardUsable);
    EXPECT_EQ(received(407), (std::vector<std::string>{""}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
