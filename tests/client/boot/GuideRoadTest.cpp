// The tutorial's step driver end to end in the client booted against the
// test server's demo scenario: once in the city a guide of the tests' own
// (fixtures/guide-road.xml, put in place of the downloaded script) starts
// with a talk, then points at a menu-bar button behind the blocker, then at
// a grow-up button while the fold-out is closed. Taps go through the stage.
// Pictures go to the build folder: guide-road-hole.png (the hole and the
// arrow), guide-road-hint.png (the tap hint after a tap beside),
// guide-road-growup.png (the inserted step on the grow-up entry) and
// guide-road-foldout.png (the grow-up button with the fold-out open) and
// guide-road-reward.png (the reward button in the hole of the dimmed
// blocker).
#include <filesystem>
#include <fstream>

#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/TalkMediator.h"
#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "RoadGuard.h"
#include "ScenarioFile.h"
#include "StageInput.h"
#include "rt/assets/SkinAssets.h"
#include "rt/io/Files.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/guide/GuideTipEffectUtil.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::filesystem::path kGuide = std::string(GAME_SOURCE_DIR) + "/tests/client/boot/fixtures/guide-road.xml";
constexpr int32_t kGuideId = 9001;

bool within(const rt::DisplayObject* object, const rt::DisplayObject* control) {
    for (; object; object = object->parent())
        if (object == control) return true;
    return false;
}

class GuideRoad : public GuardedRoadFixture {
protected:
    void SetUp() override {
        GuardedRoadFixture::SetUp();
        rt::installSkinAssets();
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    template <class T>
    static std::shared_ptr<T> screen(const char* name) {
        return rt::find<T>(name);
    }
    void picture(const std::string& file) {
        rt::Runtime::get().runFrame();
        EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/" + file));
    }
    bool boxShows() {
        auto box = screen<TalkMediator>(TalkMediator::NAME);
        return box && box->usable() && box->viewComponent()->stage();
    }
    // The guide's script in place of the downloaded one (read at the first
    // start of a guide).
    static void putGuideScript() {
        const std::string root = XmlConvertTool::resourceRoot();
        const std::filesystem::path target =
            std::filesystem::path(rt::fileUrlToPath(root).value_or(root)) / "config/youngguidecfg.xml";
        std::filesystem::copy_file(kGuide, target, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(GuideRoad, ATalkAMaskedMenuButtonAndAGrowUpButtonBehindTheClosedFoldOut) {
    startServers(kRes, {}, testsupport::scenarioFile("demo.json"));
    boot();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(
        wait([&] { return (city = screen<CityMediator>(CityMediator::NAME)) && city->inScene() && city->myRole; }, 60));
    ASSERT_TRUE(runClock(3000));  // the city settles
    auto study = screen<StudyMediator>(StudyMediator::NAME);
    auto bar = screen<RightBottomMediator>(RightBottomMediator::NAME);
    auto guide = rt::find<TaskGuideProxy>();
    ASSERT_TRUE(study && bar && guide);
    ASSERT_TRUE(study->initialized()) << "the HUD build made the driver's children";
    ASSERT_TRUE(bar->militaryBtn && bar->militaryBtn->visible());
    ASSERT_TRUE(bar->grenadeBtn && bar->growUpBtn && bar->growUpBtn->visible());
    ASSERT_FALSE(bar->isShowGrow);

    putGuideScript();
    guide->startStudyGuide(kGuideId);
    ASSERT_EQ(guide->totalStep(), 4);

    // The talk: its lines are tapped through.
    ASSERT_TRUE(wait([&] { return boxShows(); }));
    EXPECT_TRUE(guide->isTalk);
    for (int i = 0; i < 4 && boxShows(); ++i) {
        testsupport::tapAt(*stage, stage->stageWidth() * 0.3, stage->stageHeight() - 12);
        runClock(500);
    }
    ASSERT_FALSE(boxShows());
    EXPECT_FALSE(guide->isTalk);
    ASSERT_EQ(guide->taskStep(), 1);

    // The masked menu button: the hole over it, the arrow above it.
    ASSERT_EQ(study->blocker(), StudyMediator::Blocker::Common);
    EXPECT_TRUE(study->guideArrow->visible());
    EXPECT_EQ(study->guideArrow->type(), GuideArrowComponent::DOWN);
    const rt::Rect button = bar->militaryBtn->getBounds(stage.get());
    const double cx = button.x + button.width / 2, cy = button.y + button.height / 2;
    EXPECT_EQ(stage->hitTarget(cx, cy), bar->militaryBtn.get()) << "the hole lets the tap through";
    EXPECT_EQ(stage->hitTarget(cx, cy - button.height), study->component().get()) << "beside it the layer takes it";
    picture("guide-road-hole.png");

    testsupport::tapAt(*stage, stage->stageWidth() / 2, stage->stageHeight() / 3);
    EXPECT_TRUE(GuideTipEffectUtil::instance().isRunning());
    testsupport::advanceClock(60);
    picture("guide-road-hint.png");
    EXPECT_EQ(guide->taskStep(), 1) << "a tap beside does not advance";
    EXPECT_TRUE(wait([] { return !GuideTipEffectUtil::instance().isRunning(); }, 10))
        << "the hint leaves nothing behind";

    testsupport::tapAt(*stage, cx, cy);
    ASSERT_EQ(guide->taskStep(), 2) << "a tap in the hole advances once";
    // The button opened the rank board over its dim mask; it is closed again.
    std::shared_ptr<MilitaryRankMediator> ranks;
    ASSERT_TRUE(wait([&] { return (ranks = rt::find<MilitaryRankMediator>()) && ranks->isStage(); }, 10));
    ASSERT_TRUE(ranks->closeBtn);
    testsupport::tapOn(*stage, *ranks->closeBtn);
    ASSERT_TRUE(wait([&] { return !ranks->isStage(); }, 5));

    // The grow-up button with the fold-out closed: a step on the grow-up
    // entry goes first, unmasked.
    EXPECT_EQ(guide->totalStep(), 5);
    ASSERT_TRUE(study->currentTaskGuide());
    EXPECT_EQ(study->currentTaskGuide()->target, "growUpBtn");
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_TRUE(bar->hasStudyMark(bar->grenadeBtn.get()));
    picture("guide-road-growup.png");
    testsupport::tapOn(*stage, *bar->growUpBtn);
    EXPECT_TRUE(bar->isShowGrow);
    EXPECT_EQ(guide->taskStep(), 3);
    runClock(1000);  // the fold-out's slide
    EXPECT_EQ(study->guideArrow->parent(), bar->grenadeBtn->parent());
    picture("guide-road-foldout.png");
    testsupport::tapOn(*stage, *bar->grenadeBtn);
    EXPECT_EQ(guide->taskStep(), 4);
    EXPECT_FALSE(study->guideArrow->visible());
    // The button opened the grenade workshop; it is closed again.
    std::shared_ptr<GrenadeMediator> workshop;
    ASSERT_TRUE(wait([&] { return (workshop = rt::find<GrenadeMediator>()) && workshop->isStage(); }, 10));
    ASSERT_TRUE(workshop->closeBtn);
    testsupport::tapOn(*stage, *workshop->closeBtn);
    ASSERT_TRUE(wait([&] { return !workshop->isStage(); }, 5));

    // The reward button behind the dimmed blocker (what a reward step of
    // the step types shows): its tap asks the server once and leaves the
    // guide where it is.
    auto reward = std::make_shared<YoungGuideVO>();
    reward->type = StudyMediator::REWARD;
    reward->desc = "领取<font color='#ffff00'>奖励</font>";
    reward->dir = GuideArrowComponent::RIGHT;
    study->change(reward);
    ASSERT_EQ(study->blocker(), StudyMediator::Blocker::Dimmed);
    const rt::Rect gift = study->rewardBtn->getBounds(stage.get());
    EXPECT_TRUE(within(stage->hitTarget(gift.x + gift.width / 2, gift.y + gift.height / 2), study->rewardBtn.get()))
        << "the button takes the tap in the hole";
    picture("guide-road-reward.png");
    testsupport::tapOn(*stage, *study->rewardBtn);
    auto rewardAsked = [&] {
        for (const auto& f : game.frames())
            if (f.value("op", 0) == 276) return f.value("body", "") == "01000000";
        return false;
    };
    EXPECT_TRUE(wait(rewardAsked, 10)) << "GET_REWARD_ONGUIDE with int32 1";
    EXPECT_FALSE(study->rewardBtn->visible());
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_EQ(guide->taskStep(), 4);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
