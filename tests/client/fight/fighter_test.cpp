// Fighters on a fake sheet: the bars after hits, heals and anger changes,
// the animations and their end events, the armour pose of vocation 2, the
// throw, the mirrored body, the frame-bound action effects, and what a
// fighter without a sheet and a cleared fighter do.
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "TempDir.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "ViewFixture.h"
#include "rt/render/Png.h"
#include "rt/text/TextField.h"
#include "xmlUtils/GeneralXmlUtild.h"

using namespace fighttest;

namespace {

// Twelve 10 x 20 frames, two per label.
void fakeSheet(const std::string& base) {
    // The order fixes the frame numbers the tests count on: label l starts at frame 2 * l + 1, so
    // "attack" holds frames 3 and 4 and "grenade2" holds frames 11 and 12.
    const char* labels[] = {"stand", "attack", "skillAttack", "hurt", "grenade1", "grenade2"};
    rt::BitmapData picture(120, 20, true, 0);
    std::string table, frames;
    for (int k = 0; k < 12; ++k) {
        // Each frame gets its own grey, from 0x101010 for k = 0 up to 0xc0c0c0 for k = 11, so no
        // two cells of the picture are alike.
        picture.fillRect({double(10 * k), 0, 10, 20}, 0xff000000 | uint32_t(0x101010 * (k + 1)));
        frames += (k ? "|" : "") + std::to_string(10 * k) + ",0,10,20,5,20";
    }
    for (int l = 0; l < 6; ++l) table += (l ? "|" : "") + std::string(labels[l]) + "," + std::to_string(2 * l + 1);
    // A failed ASSERT returns only from this function. SetUp goes on with its next line, and
    // GoogleTest then skips the test body because a fatal failure was recorded.
    ASSERT_TRUE(rt::makeFolders(rt::parentPath(base)));
    ASSERT_TRUE(rt::writePng(base + ".p", picture));
    ASSERT_TRUE(rt::writeTextFile(base + ".css", table + "@" + frames));
}

class FighterTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        loaded(rt::AssetKind::Skin, "fightSwf", "skins/fightSwf.xml");
        loaded(rt::AssetKind::Image, "commBase1", "assets/image/common/base1.p");
        // The sheets come from a folder of the test; the tables stay the shipped ones.
        GameConst::SWF_URL = rt::pathToFileUrl(dir.path()) + "/assets/swf/";
        // Only skins 101 and 201 get a sheet. Another id, such as 777 below, finds no file in this
        // folder, which is how a fighter without a sheet is made.
        fakeSheet(dir.path() + "/assets/swf/lf_101");
        fakeSheet(dir.path() + "/assets/swf/lf_201");
        screen = rt::make<rt::Sprite>();
        FightActionEffectTool::setComponent(screen);
    }
    // A fighter of a catalogue template (10101 infantry, skin 101; 10201
    // armour, vocation 2, skin 201) with its sheet loaded.
    std::shared_ptr<Fighter> ready(uint32_t templateId, const std::string& dir = "L") {
        // The values give the bars known fractions: 150 of 200 hit points is 0.75 and 30 of 100
        // anger is 0.3. They are set before the fighter is made, because init() later goes back to
        // these starting values.
        auto g = GeneralXmlUtild::createGeneralById(templateId);
        coreOf(*g).index = "F" + std::to_string(templateId);
        placeOf(*g).dir = dir;
        fightOf(*g).currentHP = 150;
        fightOf(*g).maxHP = 200;
        fightOf(*g).currentAngry = 30;
        fightOf(*g).maxAngry = 100;
        auto f = fighter(g, 300, 320, screen);
        // The body exists only once the sheet has loaded, so the caller may use body() after this
        // wait. It is an EXPECT because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(runUntil([&] { return f->body() != nullptr; })) << "the sheet arrives";
        // The list starts empty and both event types go into it, so a test can check their order
        // as well as their number.
        events.clear();
        for (const char* type : {Fighter::ATTACK_END, Fighter::GRENADE_END})
            f->addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
        return f;
    }
    // The bar shows its fill by its x: empty at startX, full at startX + totalLength. With startX
    // -56 and length 52, three quarters full means x = -56 + 39 = -17, and the result is 39 / 52 =
    // 0.75.
    double hpBar(const Fighter& f) const { return (f.hpLine->x() - f.startX) / f.totalLength; }

    testsupport::TempDir dir;
    std::shared_ptr<rt::Sprite> screen;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(FighterTest, BarsFollowHitsHealsAndAnger) {
    auto f = ready(10101);
    const GeneralVO& g = *f->data();
    EXPECT_EQ(f->totalLength, 52);
    EXPECT_EQ(f->startX, -4 - 52) << "the designed x minus the bar's length";
    EXPECT_DOUBLE_EQ(hpBar(*f), 0.75);
    EXPECT_DOUBLE_EQ(f->angryLine->scaleX(), 0.3);

    // Changes are signed, so a loss is negative: 150 - 100 leaves 50 of 200, a quarter of the bar.
    f->hurt(-100);
    EXPECT_EQ(fightOf(g).currentHP, 50);
    EXPECT_DOUBLE_EQ(hpBar(*f), 0.25);
    f->hurt(-80);  // more than is left
    EXPECT_EQ(fightOf(g).currentHP, 0);
    EXPECT_DOUBLE_EQ(hpBar(*f), 0);
    // Hit points stop at zero on the way down but not at the maximum on the way up: 0 + 300 is
    // stored as 300 of 200, and only the bar is held at 1. Anger behaves the same way below, with
    // 30 + 90 = 120 of 100.
    f->unHurt(300);  // a heal above the maximum
    EXPECT_EQ(fightOf(g).currentHP, 300);
    EXPECT_DOUBLE_EQ(hpBar(*f), 1);
    f->angry(90);  // anger above the maximum
    EXPECT_EQ(fightOf(g).currentAngry, 120);
    EXPECT_DOUBLE_EQ(f->angryLine->scaleX(), 1);
    f->angry(-70);
    EXPECT_DOUBLE_EQ(f->angryLine->scaleX(), 0.5);

    // The end state shows the pre-summed end values; init the start again.
    f->changeEndHP(-100);
    f->changeEndAngre(70);
    f->setEndState();
    EXPECT_DOUBLE_EQ(hpBar(*f), 0.25);
    EXPECT_DOUBLE_EQ(f->angryLine->scaleX(), 1);
    EXPECT_EQ(fightOf(g).currentHP, 300) << "the end state changes no value";
    f->death();
    EXPECT_FALSE(f->visible());
    f->init();
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(fightOf(g).currentHP, 150);
    EXPECT_EQ(fightOf(g).currentAngry, 30);
    EXPECT_DOUBLE_EQ(hpBar(*f), 0.75);
    EXPECT_EQ(f->body()->playingLabel(), "stand");
}

TEST_F(FighterTest, SideRIsMirroredButItsLineIsNot) {
    auto f = ready(10101, "R");
    // The body is mirrored with a negative scale. The line stays at scale 1, since its name would
    // otherwise read backwards.
    EXPECT_EQ(f->body()->scaleX(), -1);
    EXPECT_EQ(f->line()->scaleX(), 1);
    EXPECT_EQ(f->line()->x(), -22);
    EXPECT_EQ(f->line()->y(), -125);
    EXPECT_GT(f->getChildIndex(f->line().get()), f->getChildIndex(f->body().get())) << "the line above the body";
    EXPECT_EQ(f->nameLabel->text(), coreOf(*f->data()).name) << "the colour name";
    EXPECT_EQ(f->vocationView->currentFrame(), 1) << "the badge of vocation 1";
    EXPECT_FALSE(f->baseBitMap) << "the placeholder is gone";
}

TEST_F(FighterTest, AttacksEndWithTheirEventAndGoBackToStand) {
    auto f = ready(10101);
    f->attack();
    EXPECT_EQ(f->body()->playingLabel(), "attack");
    EXPECT_DOUBLE_EQ(f->body()->frameRate(), 6);
    // Two frames at 6 a second take about a third of a second, well inside the limit of 1000.
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }, 1000));
    EXPECT_EQ(events, (std::vector<std::string>{"attackEnd"}));
    EXPECT_EQ(f->body()->playingLabel(), "stand");
    EXPECT_DOUBLE_EQ(f->body()->frameRate(), 5);

    f->hurt(-10);
    EXPECT_EQ(f->body()->playingLabel(), "hurt");
    ASSERT_TRUE(runUntil([&] { return f->body()->playingLabel() == "stand"; }, 1000));
    EXPECT_EQ(events.size(), 1u) << "a hurt ends without an event";

    // The factor is static, so it applies to every fighter. The skill's rate of 24 is the 6 of the
    // attack above times four.
    Fighter::time_pre = 4;  // fourfold speed
    f->skillAttack();
    EXPECT_DOUBLE_EQ(f->body()->frameRate(), 24);
    EXPECT_FALSE(f->isZJ()) << "only vocation 2 takes the armour";
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }, 1000));
    EXPECT_EQ(events[1], "attackEnd");
}

TEST_F(FighterTest, AnArmouredSkillHoldsItsPoseThroughHits) {
    auto f = ready(10201);
    f->skillAttack();
    EXPECT_TRUE(f->isZJ());
    // Far longer than the two frames of the skill need, so the missing event shows that the pose
    // is held and not merely still running.
    run(1000);
    EXPECT_TRUE(events.empty()) << "the pose holds: no attackEnd";
    EXPECT_EQ(f->body()->currentLabel(), "skillAttack");
    f->hurt(-20);
    f->hurt(-20);
    EXPECT_EQ(f->body()->currentLabel(), "skillAttack") << "no hurt animation";
    EXPECT_EQ(fightOf(*f->data()).currentHP, 110);
    // Another attack takes the armour off and sends its end event again. The test waits for that
    // end before the next hit, which now plays "hurt" as it would on an unarmoured fighter.
    f->attack();
    EXPECT_FALSE(f->isZJ());
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }, 1000));
    f->hurt(-1);
    EXPECT_EQ(f->body()->playingLabel(), "hurt");
    // stand() is the second way out of the pose, and it works straight after the skill has
    // started.
    f->skillAttack();
    f->stand();
    EXPECT_FALSE(f->isZJ());
    EXPECT_EQ(f->body()->playingLabel(), "stand");
}

TEST_F(FighterTest, AThrowAnnouncesItsFirstHalfThenPlaysTheSecond) {
    auto f = ready(10101);
    f->grenadeAttack();
    EXPECT_EQ(f->body()->playingLabel(), "grenade1");
    // The event comes at the change from "grenade1" to "grenade2". The second half runs back to
    // "stand" silently, so the count stays at one.
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }, 1000));
    EXPECT_EQ(events, (std::vector<std::string>{"grenadeEnd"}));
    EXPECT_EQ(f->body()->playingLabel(), "grenade2");
    ASSERT_TRUE(runUntil([&] { return f->body()->playingLabel() == "stand"; }, 1000));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FighterTest, WithoutASheetTheEndEventsFireAtOnce) {
    auto g = general("X", "L", 777);  // no such sheet
    auto f = fighter(g, 100, 300, screen);
    std::vector<std::string> seen;
    // This fighter is not made by ready(), which would wait for a body that never comes, so the
    // test adds its own listeners.
    for (const char* type : {Fighter::ATTACK_END, Fighter::GRENADE_END})
        f->addEventListener(type, [&seen, type](rt::Event&) { seen.push_back(type); });
    run(200);
    EXPECT_FALSE(f->body());
    ASSERT_TRUE(f->baseBitMap) << "the placeholder stays";
    EXPECT_EQ(f->baseBitMap->y(), -f->baseBitMap->height()) << "standing on the feet";
    // With no animation to wait for, each call must send its end event itself, or whoever waits
    // for the end of the attack would wait forever. The skill reports the same "attackEnd" as the
    // normal attack.
    f->attack();
    f->skillAttack();
    f->grenadeAttack();
    EXPECT_EQ(seen, (std::vector<std::string>{"attackEnd", "attackEnd", "grenadeEnd"}));
    f->hurt(-40);
    EXPECT_EQ(fightOf(*g).currentHP, 110) << "the bars still change";
}

TEST_F(FighterTest, ActionEffectsStartOnTheirBodyFrame) {
    // Skin 101 has "hit_rifle" at frame 4: the second frame of "attack".
    auto f = ready(10101);
    ASSERT_EQ(f->fightActionEffectArr.size(), 1u);
    EXPECT_EQ(f->fightActionEffectArr[0]->target.lock(), f);
    run(1000);
    // An effect may still be preparing or already be back in its pool, so the sum counts it in
    // both states. Standing uses frames 1 and 2 and asks for none.
    EXPECT_EQ(FightActionEffectTool::preparing() + FightActionEffectTool::pooled("hit_rifle"), 0u);
    f->attack();
    EXPECT_EQ(FightActionEffectTool::preparing(), 0u) << "frame 3 fires nothing";
    ASSERT_TRUE(runUntil([&] { return f->body()->currentFrame() == 4; }, 500));
    EXPECT_EQ(FightActionEffectTool::preparing() + FightActionEffectTool::pooled("hit_rifle"), 1u)
        << "frame 4 asked for its effect";
}

TEST_F(FighterTest, ClearReleasesTheAnimationsAndDropsALateSheet) {
    auto f = ready(10101);
    // A second owner keeps the body alive past clear(), so that destroyed() can still be asked.
    auto body = f->body();
    f->clear();
    EXPECT_FALSE(f->body());
    EXPECT_TRUE(body->destroyed());
    EXPECT_EQ(f->line()->parent(), nullptr);
    f->attack();  // no body any more: the event at once
    EXPECT_EQ(events, (std::vector<std::string>{"attackEnd"}));

    // Cleared before the runtime advances, so the load of sheet 201 is still open when the fighter
    // lets go.
    auto late = fighter(general("Y", "L", 201), 0, 0, screen);
    late->clear();
    run(1000);
    EXPECT_FALSE(late->body()) << "the sheet that arrives after clear is dropped";
}

TEST_F(FighterTest, AMountedFighterShowsItsDefenceOnlyWhileTheMountFeatureIsOpen) {
    auto guide = std::make_shared<TaskGuideProxy>();
    rt::Facade::getInstance().registerProxy(guide);
    auto g = general("M", "L");
    gearOf(*g).mountId = 3;
    gearOf(*g).mountDefenseLv = 4;  // defence file 3
    auto f = fighter(g, 100, 300, screen);
    f->setContext(FightMediator::fightContext());
    EXPECT_EQ(f->url(), GameConst::SWF_URL + "mount/3/ms_3");
    // The hit comes first with openStr untouched, so the feature counts as closed and no defence
    // effect is requested.
    f->hurt(-10);
    EXPECT_FALSE(rt::AssetQueue::get().findLoader("mountDefenseEffect3")) << "the feature is closed";
    const uint32_t open = GameConst::OPEN_LV_ARR[GameConst::OPEN_TAB_MOUNTMANAGERMEDIATOR_TAB3].index();
    // The string holds one flag per feature, read by position: an index of 2 would give "001".
    // Only this feature is open, and the same hit now requests file 3, one below the defence level
    // of 4.
    guide->openStr = std::string(open, '0') + "1";
    f->hurt(-10);
    EXPECT_TRUE(rt::AssetQueue::get().findLoader("mountDefenseEffect3"));
    EXPECT_EQ(fightOf(*g).currentHP, 130);
}
