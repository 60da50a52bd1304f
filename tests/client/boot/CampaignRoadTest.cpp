// The gate map end to end, driven by the input script that scripts/play
// runs headless for the campaign scenario
// (tools/testserver/scenarios/campaign.input against campaign.json): the
// player has reached gate 7 of area 2 and stands in the area-1 city; the
// door opens the map on area 1 page 1 with its page reward to claim; the
// chest claims it (op 451: int 1, int 1) and the reply hides it; a held note
// shows its tip; page 2 shows gates 4 and 5; gate 2's sweep button opens the
// sweep board for gate 2; two runs start there (op 473: int 1, int 2,
// int 2), the two reported runs fill the log and the collect button
// collects (op 478), after which the copy window comes (op 356). The
// pictures go into the build folder
// (play-campaign-*.png).
#include <map>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Mediator/copy/CopyMediator.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/mapGate/SelectedLevelModeMediator.h"
#include "GameMvc/Mediator/mapGate/WorldMapMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"

using namespace boottest;

namespace {

// What shows at one picture of the road.
struct Seen {
    int area = 0, page = 0;
    bool mapShown = false, chestShown = false, tipShown = false, nextShown = false;
    std::vector<uint32_t> notes;  // visible notes, in slot order
    std::vector<uint32_t> glowing;
    std::vector<uint32_t> sweepable;
    std::string tip;
    size_t sweepLines = 0;
    bool collectShown = false;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class CampaignRoad : public RoadFixture {};

TEST_F(CampaignRoad, TheMapClaimsAPageRewardShowsATipAndStartsASweep) {
    startRoad("campaign.json");
    auto shows =
        std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::SHOW_UI}, "CampaignRoadShows");
    GameFacade::getInstance().registerMediator(shows);
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("campaign.input"),
        [&](const std::string& file) {
            Seen s;
            auto map = rt::find<MapGateMediator>();
            if (map && map->hasComponent()) {
                s.mapShown = map->isStage();
                s.area = map->currentArea;
                s.page = map->currentPage;
                s.chestShown = map->achievmentBtn0 && map->achievmentBtn0->visible();
                s.nextShown = map->nextBtn && map->nextBtn->visible();
                for (const auto& note : map->notes()) {
                    if (!note->visible()) continue;
                    s.notes.push_back(note->noteVo()->id);
                    if (note->logoVisible()) s.glowing.push_back(note->noteVo()->id);
                    if (note->sweepBtn() && note->sweepBtn()->visible()) s.sweepable.push_back(note->noteVo()->id);
                }
            }
            if (auto tip = ToolTip::instance(); tip && tip->state() == ToolTip::State::ShownHold) {
                s.tipShown = true;
                if (tip->label) s.tip = tip->label->text();
            }
            if (auto sweep = rt::find<MopupBoardMediator>(); sweep && sweep->awardBtn) {
                s.sweepLines = sweep->infoLines().size();
                s.collectShown = sweep->awardBtn->visible();
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        200);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& first = seen["play-campaign-page1.png"];
    EXPECT_TRUE(first.mapShown);
    EXPECT_EQ(first.area, 1) << "the city's area, not the furthest one";
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.notes, (std::vector<uint32_t>{1, 2, 3, 6})) << "gate 6 opened by the tries list";
    EXPECT_EQ(first.sweepable, (std::vector<uint32_t>{1, 2, 6})) << "gate 3 has a hero version";
    EXPECT_TRUE(first.glowing.empty());
    EXPECT_TRUE(first.chestShown) << "the page is complete and its reward not taken";
    EXPECT_TRUE(first.nextShown);

    EXPECT_EQ(received(451), std::vector<std::string>{"0100000001000000"});
    auto gates = rt::find<MapGateProxy>();
    ASSERT_TRUE(gates);
    EXPECT_TRUE(gates->getRewardHasGet(1, 1));
    EXPECT_TRUE(gates->hasPassHero(103));

    const Seen& tip = seen["play-campaign-tip.png"];
    EXPECT_TRUE(tip.tipShown);
    EXPECT_FALSE(tip.chestShown) << "the claim's reply hides the chest";
    EXPECT_NE(tip.tip.find("3"), std::string::npos) << tip.tip;

    const Seen& second = seen["play-campaign-page2.png"];
    EXPECT_EQ(second.page, 2);
    EXPECT_EQ(second.notes, (std::vector<uint32_t>{4, 5}));
    EXPECT_EQ(second.glowing, (std::vector<uint32_t>{4})) << "gate 4 is drawn as the current gate";
    EXPECT_FALSE(second.nextShown) << "the last page of the area";

    bool sweep = false;
    for (const auto* note : shows->named(EventConst::SHOW_UI)) {
        const auto* wrapper = note->body(EventConst::SHOW_UI);
        if (!wrapper || wrapper->uiConst != &GameConst::MOPUP_CONST) continue;
        sweep = true;
        EXPECT_EQ(wrapper->event, "MOPUP_TYPE_SET");
        ASSERT_TRUE(wrapper->param && wrapper->param->as<std::vector<int32_t>>());
        EXPECT_EQ(*wrapper->param->as<std::vector<int32_t>>(), (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(wrapper->autoRemove, std::optional<bool>(false));
    }
    EXPECT_TRUE(sweep) << "the sweep button opens the sweep board for gate 2";
    EXPECT_EQ(received(473), std::vector<std::string>{"010000000200000002000000"}) << "two runs of gate 2";
    const Seen& swept = seen["play-campaign-sweep.png"];
    EXPECT_EQ(swept.sweepLines, 7u) << "per run its start, its end and its rewards; then the end";
    EXPECT_TRUE(swept.collectShown);
    EXPECT_EQ(received(478), std::vector<std::string>{""});
    auto board = rt::find<MopupBoardMediator>();
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->hasReward()) << "collected";
    auto copies = rt::find<CopyProxy>();
    EXPECT_TRUE(copies && copies->isCopyTime) << "the copy window came";
    auto map = rt::find<MapGateMediator>();
    EXPECT_FALSE(map && map->isStage()) << "the map leaves for the sweep";
    EXPECT_TRUE(game.errors().empty());
}

// What the other campaign roads look at.
struct Shown {
    bool modeShown = false, worldMapShown = false, copyShown = false;
    std::string figure;  // the label the world map's last figure plays, when it is a skin's clip
    uint32_t gate3Mode = 0;
    int64_t cityId = 0;
    size_t multiRows = 0, eliteRows = 0;
    std::string multiTime;  // the first multi row's time label
};

class CampaignRoads : public RoadFixture {
protected:
    std::map<std::string, Shown> play(const std::string& input) {
        startRoad("campaign.json");
        std::map<std::string, Shown> seen;
        runScript(
            scenarioScript(input),
            [&](const std::string& file) {
                Shown s;
                if (auto mode = rt::find<SelectedLevelModeMediator>()) s.modeShown = mode->isStage();
                if (auto gates = rt::find<MapGateProxy>(); gates && gates->getNoteByID(3))
                    s.gate3Mode = gates->getNoteByID(3)->mode;
                if (auto world = rt::find<WorldMapMediator>()) {
                    s.worldMapShown = world->isStage();
                    if (auto* player = dynamic_cast<rt::ClipPlayer*>(world->figure().get()))
                        s.figure = player->currentLabel();
                }
                if (auto city = rt::find<CityMediator>(); city && city->inScene() && city->cityVo)
                    s.cityId = int64_t(city->cityVo->id);
                if (auto copy = rt::find<CopyMediator>()) {
                    s.copyShown = copy->isStage();
                    s.multiRows = copy->multiRows().size();
                    s.eliteRows = copy->eliteRows().size();
                    if (!copy->multiRows().empty() && copy->multiRows()[0].timeLabel)
                        s.multiTime = copy->multiRows()[0].timeLabel->text();
                }
                seen[fileOf(file)] = s;
                platform.renderNow();
                return platform.screen().save(file);
            },
            200);
        EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
        return seen;
    }
};

// campaign-hero.input: gate 3's note opens the mode choice and hero mode
// enters the gate as type 7 (play-campaign-hero.png).
TEST_F(CampaignRoads, HeroModeEntersTheGateAsItsHeroVersion) {
    auto seen = play("campaign-hero.input");
    const Shown& hero = seen["play-campaign-hero.png"];
    EXPECT_TRUE(hero.modeShown);
    EXPECT_EQ(hero.gate3Mode, 1u) << "hero mode on the gate's record";
    EXPECT_EQ(received(513), std::vector<std::string>{"0300000007"}) << "gate 3 as its hero version";
    EXPECT_TRUE(game.errors().empty());
}

// campaign-world.input: the gate map's world map walks the figure to area
// 2, whose town request the server answers by moving the commander to
// 莱茵城; there the activity hall opens the copy board
// (play-campaign-worldmap.png, play-campaign-copy.png).
TEST_F(CampaignRoads, TheWorldMapWalksToArea2AndTheHallOpensTheCopyBoard) {
    auto seen = play("campaign-world.input");
    EXPECT_TRUE(seen["play-campaign-worldmap.png"].worldMapShown);
    EXPECT_EQ(seen["play-campaign-copy.png"].figure, "stand")
        << "the figure that walked is the commander's of library s_101, not the drawn stand-in";
    EXPECT_EQ(received(295), std::vector<std::string>{"dd901406"}) << "area 2's city 102011101";
    EXPECT_EQ(received(521), std::vector<std::string>{"dd901406"});
    const Shown& copy = seen["play-campaign-copy.png"];
    EXPECT_EQ(copy.cityId, 102011101) << "the commander stands in 莱茵城";
    EXPECT_FALSE(copy.worldMapShown) << "the city entry hides the world map";
    EXPECT_TRUE(copy.copyShown);
    EXPECT_EQ(copy.multiRows, 1u) << "the multi-copies of band 25";
    EXPECT_NE(copy.multiTime.find("开放中"), std::string::npos) << copy.multiTime;
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
