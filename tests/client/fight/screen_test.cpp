// The fight screen around its playback: the binding and depth order, the
// layout, the step counter, the quick-over rule, the buttons of a replay by
// state with the speed and the replay again, the captions with escaped
// names, and the back button.
#include "ActiveScene.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "PlaybackFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/fight/TopBarComponent.h"

using namespace fighttest;

namespace {

// Each notification as its name and, for the switches, "true" or "false".
std::vector<std::string> lines(const testsupport::NoteRecorder& recorder) {
    std::vector<std::string> out;
    for (const auto& n : recorder.notes) {
        std::string line = n.name;
        if (const auto* on = n.body(EventConst::ALLOW_KEY_MOVE_ROLE)) line += *on ? " true" : " false";
        if (const auto* on = n.body(EventConst::AUTO_FIGHT_BTN_ENABLED)) line += *on ? " true" : " false";
        out.push_back(line);
    }
    return out;
}

}  // namespace

// Adds to the playback fixture what the screen tests read and set up: child depths, the visible
// buttons, and the scene and gate a fight is started from. scene() and gate() register into the
// one shared facade, so a test calls them before play().
class ScreenTest : public PlaybackFixture {
protected:
    int depth(const std::shared_ptr<rt::DisplayObject>& o) { return screen->viewContainer()->getChildIndex(o.get()); }
    int depth(const std::shared_ptr<rt::Shape>& o) { return screen->viewContainer()->getChildIndex(o.get()); }
    // Names come out in the order of the table below, not by depth or position, so an expected
    // string such as "getEnd quick" has to keep that order. No visible button gives an empty
    // string.
    std::string shownButtons() {
        std::string out;
        const std::pair<const char*, std::shared_ptr<rt::DisplayObject>> buttons[] = {
            {"getEnd", screen->getEndBtn}, {"quick", screen->quickBtn}, {"normal", screen->normalBtn},
            {"replay", screen->replayBtn}, {"back", screen->backBtn},   {"quickOver", screen->quickOverBtn}};
        for (const auto& [name, b] : buttons)
            if (b->visible()) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    template <class Scene>
    std::shared_ptr<Scene> scene() {
        auto s = std::make_shared<ActiveScene<Scene>>();
        rt::Facade::getInstance().registerMediator(s);
        return s;
    }
    std::shared_ptr<FieldSceneProxy> gate(uint32_t id, int32_t kind, const std::string& name = "") {
        auto fields = std::make_shared<FieldSceneProxy>();
        fields->currentField = std::make_shared<FieldVO>();
        fields->currentField->id = id;
        fields->currentField->diffcult = kind;
        fields->currentField->name = name;
        rt::Facade::getInstance().registerProxy(fields);
        return fields;
    }
};

TEST_F(ScreenTest, TheScreenIsBoundInItsDepthOrder) {
    play(std::vector<FightAttackVO>{});
    auto* view = screen->viewContainer();
    EXPECT_EQ(depth(screen->black), 0);
    EXPECT_FALSE(screen->black->visible()) << "made and never shown";
    EXPECT_EQ(screen->black->width(), 800);
    EXPECT_EQ(depth(screen->bgContainer()), 1);
    for (const auto& part : {screen->getEndBtn, screen->quickOverBtn})
        EXPECT_LT(depth(part), depth(screen->topBarComponent())) << "the skin's children below the top bar";
    EXPECT_EQ(screen->topBarComponent()->y(), 20);
    for (const auto& f : screen->fighters()) EXPECT_GT(depth(f), depth(screen->topBarComponent()));
    EXPECT_EQ(screen->roundNumText->parent(), screen->stepMC.get());
    EXPECT_EQ(screen->roundNumText->x(), 135);
    EXPECT_EQ(screen->roundNumText->y(), 6);
    EXPECT_TRUE(screen->stepMC->doubleClickEnabled());
    // The sum follows the depth order: black and the background, the skin's children, the top bar,
    // then what stands above it. A child added or lost anywhere changes the 17, even where the
    // relative depth checks still hold.
    EXPECT_EQ(view->numChildren(), 2 + 8 + 1 + 6);
}

TEST_F(ScreenTest, TheLayoutFollowsTheStage) {
    GameConst::STAGE_WIDTH = 854;
    play(std::vector<FightAttackVO>{});
    onStage();
    EXPECT_EQ(screen->getEndBtn->x(), 754);
    EXPECT_EQ(screen->backBtn->x(), 754);
    // These three share one place, as getEndBtn and backBtn share the other, which works because a
    // replay shows just one button of each group at a time.
    for (const auto& b : {screen->quickBtn, screen->normalBtn, screen->replayBtn}) EXPECT_EQ(b->x(), 654);
    for (const auto& b : {screen->getEndBtn, screen->quickBtn, screen->normalBtn, screen->replayBtn, screen->backBtn})
        EXPECT_EQ(b->y(), 380);
    // The counter is cut to a whole pixel while quickOverBtn keeps the fraction: a width of 201
    // would give 326 for the one and 326.5 for the other.
    EXPECT_EQ(screen->stepMC->x(), int((854 - screen->stepMC->width()) / 2));
    EXPECT_EQ(screen->descLabel->y(), 380);
    EXPECT_DOUBLE_EQ(screen->quickOverBtn->x(), (854 - screen->quickOverBtn->width()) / 2);
}

TEST_F(ScreenTest, TheStepCounterDropsInAndShowsTwoDigits) {
    play(std::vector<FightAttackVO>{});
    EXPECT_EQ(screen->roundNumText->text(), "01");
    EXPECT_EQ(screen->stepMC->y(), -50);
    rt::Runtime::get().advance(1100);
    EXPECT_EQ(screen->stepMC->y(), 130) << "it bounces into place in 1 s";
    // Only the last two digits are shown and short numbers are padded: 7 gives "07" and 123 gives
    // "23", so 99 is the largest step shown whole.
    for (auto [n, shown] : {std::pair{0u, "00"}, {7u, "07"}, {99u, "99"}, {123u, "23"}}) {
        screen->setStep(n);
        EXPECT_EQ(screen->roundNumText->text(), shown) << n;
    }
}

// The place decides first and the VIP level second. Where the button is allowed, level 0 hides it,
// 2 shows it grey and 3 enables it; the level 9 cases show that a high level does not open a place
// the rule refuses.
TEST_F(ScreenTest, TheQuickOverRule) {
    // canSeeQuitFightBtnVipLv 1, canUseQuitFightBtnVipLv 3 in the sample settings.
    enum Shown { Hidden, Grey, Enabled };
    struct Case {
        const char* name;
        std::function<void()> where;
        int32_t vip;
        Shown shown;
    };
    // The setups are stored as functions and run inside the loop, after the previous case is
    // cleared away. The comma in a setup runs left to right, so the scene is registered before the
    // gate or the background is set.
    const Case cases[] = {
        {"a field gate above 4", [&] { scene<FieldMediator>(), gate(5, 1); }, 3, Enabled},
        {"a hero gate", [&] { scene<FieldMediator>(), gate(9, 5); }, 5, Enabled},
        {"gate 4 whatever the VIP level", [&] { scene<FieldMediator>(), gate(4, 1); }, 9, Hidden},
        {"a gate of kind 4", [&] { scene<FieldMediator>(), gate(9, 4); }, 9, Hidden},
        {"below the level to see it", [&] { scene<FieldMediator>(), gate(5, 2); }, 0, Hidden},
        {"between the two levels", [&] { scene<FieldMediator>(), gate(5, 3); }, 2, Grey},
        {"an arena fight in the city", [&] { scene<CityMediator>(), proxy->backGroundId = 2; }, 3, Enabled},
        {"a city fight without background", [&] { scene<CityMediator>(), proxy->backGroundId = 0; }, 3, Hidden},
        {"a life-island room",
         [&] {
             auto room = scene<FbSceneMediator>();
             room->roomVo = std::make_shared<RoomVO>();
             room->roomVo->roomType = RoomVO::LIFE_ISLAND;
         },
         3, Enabled},
        {"another room",
         [&] {
             auto room = scene<FbSceneMediator>();
             room->roomVo = std::make_shared<RoomVO>();
             room->roomVo->roomType = 4;
         },
         3, Hidden},
        {"no scene", [] {}, 9, Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = rt::Facade::getInstance();
        // The facade outlives a case: a scene or gate left from the one before would decide the
        // next, and "no scene" would find one. backGroundId is reset for the same reason, as the
        // arena case sets it to 2.
        for (const char* name : {"FieldMediator", "CityMediator", "FbSceneMediator"}) f.removeMediator(name);
        f.removeProxy(FieldSceneProxy::NAME);
        proxy->backGroundId = 0;
        c.where();
        coreOf(*generals->selfGeneral()).vipLevel = c.vip;
        play(std::vector<FightAttackVO>{action("L1", 5, {})});
        // One expected value feeds two checks: Hidden means neither visible nor enabled, Grey
        // visible but not enabled, Enabled both. The filter is checked only for a visible button
        // and must be absent exactly when it is enabled.
        EXPECT_EQ(screen->quickOverBtn->visible(), c.shown != Hidden);
        EXPECT_EQ(screen->quickOverEnabled(), c.shown == Enabled);
        if (c.shown != Hidden) {
            EXPECT_EQ(screen->quickOverBtn->filters().empty(), c.shown == Enabled) << "grey";
        }
        // A replay never shows it.
        play(std::vector<FightAttackVO>{action("L1", 5, {})}, true);
        EXPECT_FALSE(screen->quickOverBtn->visible());
    }
}

TEST_F(ScreenTest, AGreyQuickOverButtonShowsWhyAndEndsNothing) {
    scene<FieldMediator>();
    gate(5, 1);
    coreOf(*generals->selfGeneral()).vipLevel = 2;
    play(std::vector<FightAttackVO>{action("L1", 5, {})});
    onStage();
    tap(*screen->quickOverBtn);
    EXPECT_TRUE(ToolTip::instance()->visible());
    EXPECT_EQ(ToolTip::instance()->label->text(), "VIP等级不足, 暂时不能使用速战");
    // Waiting past a whole round gives a request or an early end time to appear; straight after
    // the tap the checks below could pass whatever it had started.
    advance(FightPlayback::ROUND_TIME + 100);
    EXPECT_EQ(requests(), 0u);
    EXPECT_TRUE(screen->isPlayFight());
}

TEST_F(ScreenTest, AReplaysButtonsBySpeedAndState) {
    auto fighters = sides();
    // The wound makes the left side's starting sum 700 against a total of 900, so a replay that
    // refilled the fighters instead of restoring them would be noticed.
    fightOf(*fighters[0]).currentHP = 100;  // L1 starts wounded
    proxy->isPlayAgain = true;
    screen->initFighter(fighters);
    screen->startFight(std::vector<FightEntry>{action("L1", 5, {hit("R1", -40)}), action("R1", 6, {hit("L1", -30)})});
    onStage();
    EXPECT_EQ(shownButtons(), "getEnd quick");
    for (const auto& b : {screen->getEndBtn, screen->quickBtn, screen->normalBtn, screen->replayBtn, screen->backBtn})
        EXPECT_GT(depth(b), depth(screen->fighters().back())) << "above the fighters";

    tap(*screen->quickBtn);
    EXPECT_EQ(shownButtons(), "getEnd normal");
    // The speed is held as two reciprocal values: 0.25 in the playback and MoveTool, 4 in Fighter
    // and the effect tool. They must change together, or rounds, movement and effects would drift
    // apart.
    EXPECT_EQ(screen->playback().time_pre(), 0.25);
    EXPECT_EQ(Fighter::time_pre, 4);
    EXPECT_EQ(FightActionEffectTool::time_pre(), 4);
    EXPECT_EQ(MoveTool::parabolaTimerDelayPer(), 0.25);
    rt::Runtime::get().advance(2500);  // tooltips go, the replay ends
    EXPECT_FALSE(screen->isPlayFight());
    EXPECT_EQ(shownButtons(), "replay back");
    // Makes sure the sum has moved, since otherwise finding 700 after the restart would prove
    // nothing.
    EXPECT_NE(screen->playback().LCurrentHp, 700) << "the top bar shows the fight's course";

    tap(*screen->replayBtn);
    EXPECT_EQ(shownButtons(), "getEnd quick") << "again at normal speed";
    EXPECT_EQ(screen->playback().time_pre(), 1);
    EXPECT_EQ(Fighter::time_pre, 1);
    EXPECT_EQ(screen->playback().LCurrentHp, 700) << "the starting sums, not the maximum";
    EXPECT_EQ(screen->topBarComponent()->LTotal, 900);
    EXPECT_EQ(fightOf(*screen->playback().fighter("L1")->data()).currentHP, 100);
    EXPECT_TRUE(screen->isPlayFight());
    EXPECT_EQ(screen->playback().step(), 0u);
    EXPECT_TRUE(screen->playback().stepTimerRunning());
}

TEST_F(ScreenTest, AReplayEndsWithTheScenesResultClip) {
    auto field = scene<FieldMediator>();
    proxy->endType = 1;
    play(std::vector<FightAttackVO>{}, true);
    advance(FightPlayback::ROUND_TIME);
    ASSERT_TRUE(field->fightResult());
    EXPECT_EQ(*field->fightResult(), 7) << "the end type + 6";
    // Without auto-hide the clip stays up until the player picks a button, so the replay handler
    // has to clear it itself.
    EXPECT_FALSE(field->resultAutoHide());
    screen->replayBtnHandle();
    EXPECT_FALSE(field->fightResult()) << "the replay again takes it away";
}

TEST_F(ScreenTest, ReplayCaptionsShowTheNamesAsTheyAre) {
    auto report = std::make_shared<FightReportProxy>();
    rt::Facade::getInstance().registerProxy(report);
    report->isPVP = true;
    report->playerName = "<b>钢铁</b>";
    // The second name looks like a placeholder: if inserted text were scanned again, {p0} would
    // turn into the first player's name. The tags and the & check the same for markup.
    report->vsPlayerName = "{p0}&狐";
    play(std::vector<FightAttackVO>{}, true);
    EXPECT_EQ(screen->descLabel->text(), "<b>钢铁</b> 对阵 {p0}&狐 的战斗录像")
        << "tags and placeholders show as written";

    // The report is already registered, so changing it in place is enough. With isPVP false the
    // caption takes another sentence: server and player name joined without a space, then the
    // field name from gate().
    report->isPVP = false;
    report->sereverName = "[S1]";
    report->playerName = "<i>王</i>";
    gate(7, 1, "阿登森林");
    play(std::vector<FightAttackVO>{}, true);
    EXPECT_EQ(screen->descLabel->text(), "[S1]<i>王</i> 在 阿登森林 的战斗录像");

    // The replay before this left a caption, so the empty text shows that a live fight clears it,
    // not merely that none was ever set.
    play(std::vector<FightAttackVO>{});
    EXPECT_EQ(screen->descLabel->text(), "") << "a live fight has no caption";
}

TEST_F(ScreenTest, BackLeavesTheReplay) {
    auto recorder = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::ALLOW_KEY_MOVE_ROLE.name, EventConst::AUTO_FIGHT_BTN_ENABLED.name,
                                 EventConst::SHOW_MAINUI.name, EventConst::ADD_OR_REMOVE.name},
        "BackRecorder");
    rt::Facade::getInstance().registerMediator(recorder);
    auto field = scene<FieldMediator>();
    field->setSceneInFight(true);
    field->setFightResult(7, false);
    auto arena = std::make_shared<ChallengeBoardMediator>();
    arena->initUI(rt::make<rt::Sprite>());
    stage->addChild(arena->viewComponent());
    arena->setActionVisible(false);
    rt::Facade::getInstance().registerMediator(arena);
    play(std::vector<FightAttackVO>{}, true);
    advance(FightPlayback::ROUND_TIME);
    // Drops what starting and ending the replay sent, leaving only the notes of going back. The
    // comparison at the end is exact in order and number, but covers only the four events the
    // recorder was given.
    recorder->notes.clear();
    screen->backBtnHandle();
    EXPECT_TRUE(screen->fighters().empty());
    EXPECT_FALSE(screen->isPlayFight());
    EXPECT_TRUE(arena->actionVisible());
    EXPECT_FALSE(field->sceneInFight());
    EXPECT_FALSE(field->fightResult());
    EXPECT_EQ(lines(*recorder), (std::vector<std::string>{"ALLOW_KEY_MOVE_ROLE true", "ADD_OR_REMOVE",
                                                          "AUTO_FIGHT_BTN_ENABLED true", "SHOW_MAINUI"}));
}
