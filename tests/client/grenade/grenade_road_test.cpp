// The grenade workshop end to end, driven by the input script
// tools/testserver/scenarios/grenade.input against grenade.json: the grow-up
// group's grenade button shows its dot (the powder is ready) and opens the
// display tab, whose power rolls up to 600; the powder tab's button sends op
// 386 with 01 00 and the reply shows page 2 with the level-up clip; the
// shell tab's damage follows the new powder; paging and the return link;
// the experience push right after it fills the shell; the powder tab's "mine" link opens
// the mining tab. Pictures: build/play-grenade-*.png.
#include <map>
#include <string>

#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"
#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "RoadFixture.h"
#include "rt/display/LabelClip.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/main/ActivityItem.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, dot = false, powderButton = false, levelUp = false, shellReady = false;
    int tab = -1;
    uint32_t powderPage = 0, shellPage = 0;
    std::string power, shellDamage;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class GrenadeRoad : public RoadFixture {};

TEST_F(GrenadeRoad, UpgradesThePowderAndFollowsTheLinks) {
    startRoad("grenade.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("grenade.input"),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<GrenadeMediator>();
            auto display = rt::find<GrenadeDisplayMediator>();
            auto powder = rt::find<GrenadePowderMediator>();
            auto shell = rt::find<GrenadeShellMediator>();
            auto bar = rt::find<RightBottomMediator>();
            s.board = board && board->isStage();
            s.tab = board ? board->tab() : -1;
            s.dot = bar && bar->grenadeBtn && bar->grenadeBtn->dotVisible();
            if (display && display->hasComponent()) s.power = display->powerDigits->text();
            if (powder && powder->hasComponent()) {
                s.powderPage = powder->page();
                s.powderButton = powder->btn->filters().empty();
                s.levelUp = powder->effect && powder->effect->isPlaying();
            }
            if (shell && shell->hasComponent()) {
                s.shellPage = shell->page();
                s.shellDamage = shell->hurtLabel->text();
                s.shellReady = shell->btn->filters().empty();
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    EXPECT_TRUE(seen["play-grenade-button.png"].dot) << "the powder is ready";
    const Seen& display = seen["play-grenade-display.png"];
    EXPECT_TRUE(display.board);
    EXPECT_EQ(display.tab, 0);
    EXPECT_EQ(display.power, "600");
    const Seen& powder = seen["play-grenade-powder.png"];
    EXPECT_EQ(powder.tab, 1);
    EXPECT_EQ(powder.powderPage, 1u);
    EXPECT_TRUE(powder.powderButton);
    EXPECT_EQ(powder.shellDamage, "60");
    const Seen& upgraded = seen["play-grenade-upgraded.png"];
    EXPECT_EQ(upgraded.powderPage, 2u);
    EXPECT_FALSE(upgraded.powderButton);
    EXPECT_TRUE(upgraded.levelUp);
    const Seen& shell = seen["play-grenade-shell.png"];
    EXPECT_EQ(shell.shellDamage, "130") << "5000 x 260 / 10000";
    EXPECT_TRUE(shell.shellReady) << "op 1048 filled the shell's experience";
    EXPECT_EQ(seen["play-grenade-shell-paged.png"].shellPage, 2u);
    EXPECT_EQ(seen["play-grenade-shell-back.png"].shellPage, 1u) << "the return link";
    EXPECT_EQ(seen["play-grenade-mine.png"].tab, 3);

    EXPECT_EQ(received(386), (std::vector<std::string>{"0100"}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
