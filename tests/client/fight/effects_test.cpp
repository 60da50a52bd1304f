// The effect, buff and background tools: pools that fill once and are
// reused, the shown lists, the mirrored offsets, the defence file numbers,
// the late library loads, the anger-full clip, lighter effects that return
// to their pool by themselves, and the arena background with its statues.
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "VO/GeneralVO.h"
#include "ViewFixture.h"
#include "rt/display/Bitmap.h"
#include "rt/text/TextField.h"
#include "view/fight/FightBackgroundTool.h"
#include "view/fight/RoleCarve.h"

using namespace fighttest;

namespace {

class EffectsTest : public ViewFixture {
protected:
    // The tools are used through static calls and take their parent from setComponent, so the base
    // fixture is set up first and both then get this test's own sprite. Without that, the checks
    // on parent and depth would not refer to `screen`.
    void SetUp() override {
        ViewFixture::SetUp();
        screen = rt::make<rt::Sprite>();
        FightActionEffectTool::setComponent(screen);
        FightBuffTool::setComponent(screen);
    }
    // The default offset of 10, -20 is in unscaled units. The tests expect it on the screen times
    // 0.74, that is 7.4 and -14.8.
    FightAttackEffectVO effect(const std::string& sheet, const std::shared_ptr<Fighter>& on, int x = 10, int y = -20) {
        FightAttackEffectVO e;
        e.id = sheet;
        e.x = x;
        e.y = y;
        e.target = on;
        return e;
    }
    // The fighter's place among the screen's children.
    int depth(const rt::DisplayObject& o) const { return screen->getChildIndex(&o); }

    // Holds the fighters as well as the clips, so that child indices can be compared to tell what
    // covers what.
    std::shared_ptr<rt::Sprite> screen;
};

}  // namespace

// Follows one sheet through its cycle: an empty pool gives null and starts a clip, the finished
// clip waits in the pool, a request takes it out, and it goes back at the end of its timeline or
// on removeAllEffectMC.
TEST_F(EffectsTest, ActionEffectSheetsArePreparedOnceAndReused) {
    auto left = fighter(general("L1", "L"), 100, 300, screen);
    auto right = fighter(general("R1", "R"), 500, 300, screen);

    // The first request shows nothing and prepares a clip.
    EXPECT_FALSE(FightActionEffectTool::createEffectMC(effect("hit_rifle", left)));
    EXPECT_EQ(FightActionEffectTool::preparing(), 1u);
    // Preparation runs on after the request returns, so the test has to let the runtime work until
    // the clip is pooled. Asking again at once would only find the pool still empty.
    ASSERT_TRUE(runUntil([] { return FightActionEffectTool::pooled("hit_rifle") == 1; }));

    auto shown = FightActionEffectTool::createEffectMC(effect("hit_rifle", left));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->parent(), screen.get());
    EXPECT_DOUBLE_EQ(shown->x(), 100 + 7.4);
    EXPECT_DOUBLE_EQ(shown->y(), 300 - 14.8);
    EXPECT_EQ(shown->scaleX(), 1);
    EXPECT_EQ(depth(*shown), screen->numChildren() - 1) << "on top";
    // The normal rate, and the base for the speed factor further down: after setTime_pre(4) the
    // same sheet must run at 12 * 4 = 48.
    EXPECT_DOUBLE_EQ(shown->frameRate(), 12);
    EXPECT_EQ(FightActionEffectTool::shownCount(), 1u);

    // While the pool is empty every request prepares one more clip.
    EXPECT_FALSE(FightActionEffectTool::createEffectMC(effect("hit_rifle", right)));
    // The request for `right` came while the one clip was on the screen, so it returned null and
    // began a second. Once the first has played out, both lie in the pool, hence 2 below.
    ASSERT_TRUE(runUntil([] { return FightActionEffectTool::shownCount() == 0; }, 2000)) << "the timeline ends";
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(FightActionEffectTool::pooled("hit_rifle"), 2u);

    // Side "R": mirrored, the x offset too; the clips come back from the pool.
    FightActionEffectTool::setTime_pre(4);
    auto mirrored = FightActionEffectTool::createEffectMC(effect("hit_rifle", right));
    ASSERT_TRUE(mirrored);
    // Two clips were pooled and the test does not fix which one comes back. It is either the one
    // shown before, or one taken out of two, which leaves 1.
    EXPECT_TRUE(mirrored == shown || FightActionEffectTool::pooled("hit_rifle") == 1u);
    // Side "R" subtracts the scaled offset, 500 - 7.4 = 492.6, while y is worked out as on side
    // "L". Flipping scaleX alone would leave the effect on the wrong side of the fighter.
    EXPECT_DOUBLE_EQ(mirrored->x(), 500 - 7.4);
    EXPECT_DOUBLE_EQ(mirrored->y(), 300 - 14.8);
    EXPECT_EQ(mirrored->scaleX(), -1);
    EXPECT_DOUBLE_EQ(mirrored->frameRate(), 48);
    // A clip that has played out must be rewound before it is shown again, or it would start at
    // its end.
    EXPECT_EQ(mirrored->currentFrame(), 1);
    FightActionEffectTool::removeAllEffectMC();
    EXPECT_EQ(FightActionEffectTool::shownCount(), 0u);
    EXPECT_EQ(mirrored->parent(), nullptr);
    EXPECT_EQ(FightActionEffectTool::pooled("hit_rifle"), 2u);

    // A sheet that does not exist: its empty clip joins the pool and is skipped.
    EXPECT_FALSE(FightActionEffectTool::createEffectMC(effect("no_such_sheet", left)));
    // The empty clip has to be counted in the pool even though it shows nothing, since that count
    // is how this wait sees that preparation is over. The next request must leave it there and
    // still return null.
    ASSERT_TRUE(runUntil([] { return FightActionEffectTool::pooled("no_such_sheet") == 1; }));
    EXPECT_FALSE(FightActionEffectTool::createEffectMC(effect("no_such_sheet", left)));
    EXPECT_EQ(FightActionEffectTool::pooled("no_such_sheet"), 1u);
    EXPECT_EQ(FightActionEffectTool::shownCount(), 0u);
}

TEST_F(EffectsTest, DefenceFileNumbers) {
    // Levels 2 and 3 share file 2, and levels 5 and 6 share file 4. The listed pairs fit level -
    // level / 3 in whole numbers: 7 - 7 / 3 = 7 - 2 = 5, and 3 - 1 = 2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {5, 4}, {6, 4}, {7, 5}};
    for (auto [level, file] : cases) EXPECT_EQ(FightActionEffectTool::defenseFileNumber(level), file) << level;
}

TEST_F(EffectsTest, TheDefenceLibraryLoadsOnFirstUseThenPlaysFromItsPool) {
    auto mounted = fighter(general("R1", "R"), 400, 320, screen);
    // The fighter is already a child of the screen, so the test compares with this count instead
    // of with zero.
    const int children = screen->numChildren();
    FightActionEffectTool::createDefenseMC(1, *mounted);
    EXPECT_EQ(screen->numChildren(), children) << "the first use only starts the library";
    auto loader = rt::AssetQueue::get().findLoader("mountDefenseEffect1");
    ASSERT_TRUE(loader);
    auto scene = rt::AssetQueue::get().findGroup("scene");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->members().back(), loader) << "appended to the scene queue";
    FightActionEffectTool::createDefenseMC(2, *mounted);  // level 2, file 2: loading, nothing shown
    // Waits for the library of level 1 only. The request for level 2 has put its own file on the
    // way, which the preload for level 3 further down meets again.
    ASSERT_TRUE(runUntil([&] { return loader->completed(); }));

    FightActionEffectTool::createDefenseMC(1, *mounted);
    ASSERT_EQ(FightActionEffectTool::shownCount(), 1u);
    // The test takes the clip from the display list, where a new effect is the topmost child. The
    // pointer is kept to recognise the clip when it is reused.
    auto clip = screen->getChildAt(screen->numChildren() - 1);
    EXPECT_EQ(clip->x(), 400);
    EXPECT_EQ(clip->scaleX(), -1);
    ASSERT_TRUE(runUntil([] { return FightActionEffectTool::shownCount() == 0; }, 3000));
    EXPECT_EQ(FightActionEffectTool::pooled("skin_defense1"), 1u);
    FightActionEffectTool::createDefenseMC(1, *mounted);
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), clip) << "the pooled clip again";
    // A clip leaves the pool while it is shown. If it stayed listed, a second defence at the same
    // time could be handed the clip that is already playing.
    EXPECT_EQ(FightActionEffectTool::pooled("skin_defense1"), 0u);

    // Preloads start each library once.
    FightActionEffectTool::loadDefenseEffectAtBackground(3);  // file 2, already loading
    FightActionEffectTool::loadWeaponEffectAtBackground("blast");
    FightActionEffectTool::loadWeaponEffectAtBackground("blast");
    auto preload = rt::AssetQueue::get().findLoader("fightActionEffectblast");
    ASSERT_TRUE(preload);
    // Counts this very loader in the scene queue: two preloads of "blast" must leave one entry,
    // not two.
    EXPECT_EQ(std::count(scene->members().begin(), scene->members().end(), preload), 1);
}

TEST_F(EffectsTest, BuffClipsComeFromTheirPoolAndLeaveByFighter) {
    BuffVO attackUp;
    attackUp.id = 1;
    attackUp.index = "L1";
    EXPECT_FALSE(FightBuffTool::createBuffMC(attackUp)) << "the library has not loaded";
    loadFightLibraries();

    auto first = FightBuffTool::createBuffMC(attackUp);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), screen.get());
    // The copies are chosen to cross: `shield` shares the fighter L1 with `attackUp`, `other`
    // shares the buff id but belongs to R1. Removal by buff and removal by fighter thus have to
    // pick different clips.
    BuffVO shield = attackUp;
    shield.id = 2;
    auto second = FightBuffTool::createBuffMC(shield);
    BuffVO other = attackUp;
    other.index = "R1";
    auto third = FightBuffTool::createBuffMC(other);
    ASSERT_EQ(FightBuffTool::shown().size(), 3u);
    BuffVO missing = attackUp;
    missing.id = 99;
    EXPECT_FALSE(FightBuffTool::createBuffMC(missing)) << "no such class";

    // Matches the id together with the fighter. Buff 1 of L1 has the same id and must stay, which
    // is why one clip is pooled below and not two.
    FightBuffTool::removeBuffByVO(other);
    EXPECT_EQ(third->parent(), nullptr);
    // A removed clip is rewound and stopped before it waits in the pool, so it does not run on
    // unseen, and the next use starts it from frame 1.
    EXPECT_EQ(third->currentFrame(), 1);
    EXPECT_FALSE(third->isPlaying());
    EXPECT_EQ(FightBuffTool::pooled("buff1"), 1u);
    EXPECT_EQ(FightBuffTool::createBuffMC(other), third) << "reused";
    EXPECT_TRUE(third->isPlaying());

    FightBuffTool::removeBuffByFighter("L1");
    ASSERT_EQ(FightBuffTool::shown().size(), 1u);
    EXPECT_EQ(FightBuffTool::shown()[0].buff.index, "R1");
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    FightBuffTool::removeAllBuffMC();
    EXPECT_TRUE(FightBuffTool::shown().empty());
    // Buff 1 was made for L1 and for R1 and buff 2 for L1 alone. With everything removed the pools
    // hold 2 and 1, so no clip was lost or returned twice.
    EXPECT_EQ(FightBuffTool::pooled("buff1"), 2u);
    EXPECT_EQ(FightBuffTool::pooled("buff2"), 1u);
}

TEST_F(EffectsTest, TheAngerFullClipShowsOnceWhileAngerIsFull) {
    loadFightLibraries();
    auto g = general("L1", "L");
    auto f = fighter(g, 200, 300, screen);
    // Added after `f`, so it stands in front. With a neighbour above, the depth checks can tell a
    // clip placed right below its own fighter from one simply put on top.
    auto front = fighter(general("L2", "L"), 260, 340, screen);
    // One below the threshold: 99 shows nothing, while exactly 100 does.
    g->currentAngry = 99;
    FightBuffTool::setAngryBuff(*f);
    EXPECT_TRUE(FightBuffTool::shown().empty());

    g->currentAngry = 100;  // exactly full
    rt::Runtime::get().seedRandom(5);
    FightBuffTool::setAngryBuff(*f);
    ASSERT_EQ(FightBuffTool::shown().size(), 1u);
    // Copied out of the list, since the entry is gone by the time the test checks that the clip
    // has left the screen.
    const auto aura = FightBuffTool::shown()[0].clip;
    EXPECT_EQ(FightBuffTool::shown()[0].buff.id, FightBuffTool::ANGRY_BUFF_ID);
    EXPECT_EQ(aura->x(), 200 + 0);
    EXPECT_EQ(aura->y(), 300 - 50) << "the buff row's offset, not mirrored";
    EXPECT_EQ(depth(*aura) + 1, depth(*f)) << "just below the fighter";
    EXPECT_LT(depth(*f), depth(*front));
    EXPECT_TRUE(aura->isPlaying());

    g->currentAngry = 140;
    FightBuffTool::setAngryBuff(*f);
    EXPECT_EQ(FightBuffTool::shown().size(), 1u) << "no second clip";
    // The same call also takes the clip away: setAngryBuff compares the present anger with the
    // shown list, so it has to be called again after anger drops.
    g->currentAngry = 20;
    FightBuffTool::setAngryBuff(*f);
    EXPECT_TRUE(FightBuffTool::shown().empty());
    EXPECT_EQ(aura->parent(), nullptr);
}

TEST_F(EffectsTest, LighterEffectsPlayOutAndGoBackOnceEach) {
    auto g = general("R1", "R");
    g->zippoID = 1;
    auto f = fighter(g, 300, 300, screen);
    FightBuffTool::createZippoMC(*f);
    EXPECT_EQ(FightBuffTool::zipposPlaying(), 0u) << "the first use starts the library";
    auto loader = rt::AssetQueue::get().findLoader("zippoeffect1");
    ASSERT_TRUE(loader);
    ASSERT_TRUE(runUntil([&] { return loader->completed(); }));

    FightBuffTool::createZippoMC(*f);
    // A lighter effect is not limited to one per fighter, unlike the anger clip. The second call
    // must bring a second clip while the first still plays.
    FightBuffTool::createZippoMC(*f);
    EXPECT_EQ(FightBuffTool::zipposPlaying(), 2u) << "two hits, two flames";
    auto flame = screen->getChildAt(screen->numChildren() - 1);
    EXPECT_EQ(flame->x(), 300);
    EXPECT_EQ(flame->scaleX(), -1);
    FightBuffTool::removeAllBuffMC();
    EXPECT_EQ(FightBuffTool::zipposPlaying(), 2u) << "not in the buff list";
    ASSERT_TRUE(runUntil([] { return FightBuffTool::zipposPlaying() == 0; }, 3000));
    // Exactly the two flames come back. A clip that returned on more than one frame of its end
    // would push the count above 2.
    EXPECT_EQ(FightBuffTool::pooled("zippoeffect1"), 2u);
    EXPECT_EQ(flame->parent(), nullptr);
}

// A player's name is shown as typed: markup in it is not obeyed.
TEST_F(EffectsTest, AStatueShowsItsPlayersNameAsTyped) {
    loaded(rt::AssetKind::Image, "carve1", "assets/image/carve/carve1.p");
    // Read as markup, this would show as A&B in red with a line break. The whole string must come
    // back unchanged.
    const std::string name = "<font color='#ff0000'>A&B</font><br>";
    auto statue = LoaderSprite::create<RoleCarve>(1, 99999, name);
    // The name field does not exist right after creation, so the test waits for it before reading
    // its text.
    ASSERT_TRUE(runUntil([&] { return statue->nameText() != nullptr; }));
    EXPECT_EQ(statue->nameText()->text(), name);
    // An unset format value counts as not bold, so the style has to be applied to the field itself
    // and cannot come from tags in the name.
    EXPECT_TRUE(statue->nameText()->getTextFormat(0, 1).bold.value_or(false)) << "bold all the same";
}

TEST_F(EffectsTest, TheArenaBackgroundCarriesTheTopOfTheRankingAsStatues) {
    loaded(rt::AssetKind::Image, "fightBg1", "assets/image/fight/fightbg1.j");
    loaded(rt::AssetKind::Image, "carve1", "assets/image/carve/carve1.p");
    loaded(rt::AssetKind::Image, "carve2", "assets/image/carve/carve2.p");
    auto arena = std::make_shared<ChallengeProxy>();
    rt::Facade::getInstance().registerProxy(arena);
    for (int rank : {1, 2}) {
        auto player = std::make_shared<GeneralVO>();
        player->createId = 10101;
        player->name = "上将" + std::to_string(rank);
        arena->ranks.push_back({rank, player});
    }

    auto bg = FightBackgroundTool::getFightBackground(1, arena->ranks);
    ASSERT_EQ(bg->numChildren(), 3) << "the picture and two statues";
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Bitmap>(bg->getChildAt(0)));
    auto first = std::dynamic_pointer_cast<RoleCarve>(bg->getChildAt(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rank(), 1);
    EXPECT_EQ(first->roleName(), "上将1");
    // Statue points are given in unscaled units and shrink with the picture: 608 * 0.74 = 449.92
    // and 360 * 0.74 = 266.4.
    EXPECT_DOUBLE_EQ(first->x(), 608 * 0.74);
    EXPECT_DOUBLE_EQ(first->y(), 360 * 0.74);
    EXPECT_DOUBLE_EQ(bg->getChildAt(2)->x(), 290 * 0.74);
    // The width is cut to a whole number before it is halved. A background 700 wide would stand at
    // (100 >> 1) + 30 = 80.
    EXPECT_EQ(bg->x(), ((800 - int(bg->width())) >> 1) + 30) << "centred by its full width, 30 right";
    ASSERT_TRUE(first->pedestal());
    // The pedestal is there at once, but the figure on it arrives later and has to be waited for.
    ASSERT_TRUE(runUntil([&] { return first->rolePicture() != nullptr; }));
    EXPECT_DOUBLE_EQ(first->rolePicture()->x(), -40 * 0.74) << "the statue point of carvecfg";

    arena->ranks.clear();
    EXPECT_EQ(FightBackgroundTool::getFightBackground(1, arena->ranks)->numChildren(), 1);
    // An entry without a player, on a background that has neither picture nor points: the result
    // has to be an empty sprite, not null.
    arena->ranks.push_back({1, nullptr});
    EXPECT_EQ(FightBackgroundTool::getFightBackground(5, arena->ranks)->numChildren(), 0)
        << "no picture loaded, no statue points";
    EXPECT_TRUE(FightBackgroundTool::statuePoints(0).empty());
}
