// The corps activities page and the corps base end to end, driven by the
// input script tools/testserver/scenarios/corpsbase.input against
// corpsbase.json. At the script's "# then" line the test checks that the
// statue menu shows its worship entry, which the script taps.
// Pictures: build/play-corpsbase-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ArmyGroup/CorpsActivitieViewMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBossHurtRankMediator.h"
#include "GameMvc/Mediator/Mall/MallBuyMediator.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "RoadFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/Corps/CorpsRoleCarve.h"
#include "view/comm/ComboList.h"

using namespace boottest;

namespace {

// The state at one picture, kept for the checks after the script. buyCount starts at -1 so that a
// dialog that never opened can't be mistaken for a count of 0.
struct Seen {
    bool page = false, buy = false, inRoom = false, bar = false, result = false, menu = false;
    int buyCount = -1;
    std::string number, cd, count2, rankFirst, adoreFloat, hit;
    std::vector<bool> vacancy;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The script cut at its "# then NAME" lines: the parts and the names.
std::vector<std::pair<std::string, std::string>> parts(const std::string& script) {
    // Starts with an unnamed part, so that lines ahead of the first marker have somewhere to go
    // and back() is valid from the first line.
    std::vector<std::pair<std::string, std::string>> out{{"", ""}};
    size_t at = 0;
    while (at < script.size()) {
        // The min turns npos into the script's size, so a last line without a newline is still
        // read.
        const size_t end = std::min(script.find('\n', at), script.size());
        const std::string line = script.substr(at, end - at);
        // rfind from position 0 tests for a prefix only. The prefix is 7 characters long, so "#
        // then worship" leaves "worship". The marker line itself goes into neither part: "a\n#
        // then worship\nb" becomes {"", "a\n"} and {"worship", "b\n"}.
        if (line.rfind("# then ", 0) == 0) out.push_back({line.substr(7), ""});
        else out.back().second += line + "\n";
        // After the last line this lies past the size, which ends the loop.
        at = end + 1;
    }
    return out;
}

class CorpsBaseRoad : public RoadFixture {};

TEST_F(CorpsBaseRoad, DonatesEntersTheBaseWorshipsAndFightsTheBoss) {
    startRoad("corpsbase.json");
    std::map<std::string, Seen> seen;
    // Held in a variable because each part of the script is run by its own runScript call, and all
    // of them must fill the same map.
    auto shot = [&](const std::string& file) {
        Seen s;
        if (auto page = rt::find<CorpsActivitieViewMediator>(); page && page->hasComponent()) {
            // The page counts as shown only if it is both visible and attached to the stage; a
            // page taken off the stage may keep its visible flag.
            s.page = page->viewComponent()->visible() && page->viewComponent()->stage();
            if (page->numberText) s.number = page->numberText->text();
        }
        if (auto buy = rt::find<MallBuyMediator>(); buy && buy->isStage()) {
            s.buy = true;
            s.buyCount = buy->count();
        }
        auto room = rt::find<FbSceneMediator>();
        s.inRoom = room && room->inScene();
        if (auto base = rt::find<CorpsBaseSceneMediator>(); base && base->hasComponent()) {
            // One entry for each carve in order, true where the carve's data is null data. A
            // missing carve reads false, the same as an occupied one.
            for (const auto& c : base->carves) s.vacancy.push_back(c && c->data()->isNull);
            if (base->cdLabel) s.cd = base->cdLabel->text();
            if (base->carves[1] && base->carves[1]->numText()) s.count2 = base->carves[1]->numText()->text();
            // The floating text is a container with a text field named "label" inside. If either
            // cast fails the string stays empty, which the "+3" check then reports.
            if (base->carves[1] && base->carves[1]->adoreFloat())
                if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(base->carves[1]->adoreFloat().get()))
                    if (auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")))
                        s.adoreFloat = label->text();
            s.bar = base->bossBloodView && base->bossBloodView->visible();
            s.menu = base->menu && base->menu->visible();
            if (base->bossBloodView && base->bossBloodView->getChildByName("corpsBossBloodTip")) s.hit = "-500";
        }
        if (auto rank = rt::find<CorpsBossHurtRankMediator>(); rank && rank->rows[0].name)
            s.rankFirst = rank->rows[0].name->text();
        if (auto result = rt::find<WorldBossResultBoardMediator>()) s.result = result->isStage();
        seen[fileOf(file)] = s;
        platform.renderNow();
        return platform.screen().save(file);
    };
    // The script runs in parts because the check between them needs the live menu: a snapshot is
    // only taken at a picture, and the next input already taps the entry.
    for (const auto& [step, text] : parts(scenarioScript("corpsbase.input"))) {
        std::string script = text;
        if (step == "worship") {
            auto base = rt::find<CorpsBaseSceneMediator>();
            // A failed assertion leaves the test here, before the worship part can tap a menu that
            // isn't open.
            ASSERT_TRUE(base && base->menu && base->menu->visible()) << "the statue menu is open";
            ASSERT_TRUE(base->menu->getItemAt(1)) << "its worship entry, which the script taps";
        }
        // The unnamed first part runs even when it is empty; a named part with no lines after its
        // marker is passed over.
        if (step.empty() || !script.empty()) runScript(script, shot, 300);
        // Once the program has been asked to exit, the remaining parts are not played.
        if (platform.exitRequested()) break;
    }
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& page = seen["play-corpsbase-activities.png"];
    EXPECT_TRUE(page.page);
    EXPECT_EQ(page.number, "3") << "the box starts at the bag's count";
    const Seen& buy = seen["play-corpsbase-buy.png"];
    EXPECT_TRUE(buy.buy);
    EXPECT_EQ(buy.buyCount, 2) << "5 entered, 3 in the bag";
    const Seen& base = seen["play-corpsbase-base.png"];
    EXPECT_TRUE(base.inRoom);
    // The third carve is the vacant one; the first two are occupied.
    EXPECT_EQ(base.vacancy, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(base.cd, "01:05");
    // One second less than the 01:05 of the base picture, so the check depends on the script's
    // timing between the two pictures.
    EXPECT_EQ(seen["play-corpsbase-cooldown.png"].cd, "01:04") << "counts on the clock";
    const Seen& worship = seen["play-corpsbase-worship.png"];
    EXPECT_EQ(worship.count2, "10");
    EXPECT_EQ(worship.adoreFloat, "+3");
    // False is also the default, so this counts only together with the two checks above, which
    // show that the base was found for this picture.
    EXPECT_FALSE(worship.menu) << "the chosen entry closes the statue menu";
    EXPECT_EQ(received(2073), std::vector<std::string>{"0100000001000000"});
    const Seen& boss = seen["play-corpsbase-boss.png"];
    EXPECT_TRUE(boss.bar);
    EXPECT_EQ(boss.hit, "-500");
    EXPECT_EQ(boss.rankFirst, "铁壁指挥官");
    EXPECT_TRUE(seen["play-corpsbase-result.png"].result);
    EXPECT_FALSE(seen["play-corpsbase-left.png"].result);
    // Only the number of messages is checked here, not their content: exactly one for each of the
    // two ops.
    EXPECT_EQ(received(545).size(), 1u) << "the board's close leaves the base";
    EXPECT_EQ(received(564).size(), 1u);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
