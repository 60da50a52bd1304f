// The scene blood gauge on the HUD: when "SCENE_BLOOD_SHOW_STATE" shows it
// (open index 34), where it lies, its mask and hold tooltip, the glow rule
// over the fighting generals and the pool, the spend's rising digits, and
// the heal request (op 1058, empty) of a tap.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/Mediator/zippo/SceneBloodMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "WireFixture.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "view/comm/NumberComponent.h"

namespace hud {
namespace {

// Dispatches straight to the target, without the stage's search for what lies under the pointer. A
// hidden gauge thus still gets the event, and silence shows that no handler is attached.
void click(rt::DisplayObject& target) {
    rt::MouseEvent e(rt::MouseEvent::CLICK);
    target.dispatchEvent(e);
}

// Starts each test with the HUD up, the request log emptied and a pool of 500 out of 1000, which
// is where the mask's scale of 0.5 comes from.
class BloodGauge : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("bloodSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/bloodSwf.xml"));
        showHud();
        requests();
        gauge = rt::find<SceneBloodMediator>();
        ASSERT_TRUE(gauge);
        // This is the proxy's own object, not a copy: what a test writes here the gauge reads, and
        // what a reply changes shows up here.
        player = rt::find<GeneralInfosProxy>()->selfGeneral();
        player->currentBlood = 500;
        player->maxBlood = 1000;
    }
    void TearDown() override {
        // Tweens are kept globally, so one still running for the mask or the digits would carry
        // over into the next test; they end before the fixture is taken down.
        rt::Tween::killAll();
        WireTest::TearDown();
    }
    // Replaces the whole list of generals, each pair being current and maximum HP. Ids come from
    // the list's size before the push: {100, 100}, {40, 50} gives ids 1 and 2. An empty argument
    // leaves no fighters.
    void fighters(std::vector<std::pair<int32_t, int32_t>> hp) {
        GeneralInfosProxy::GeneralList list;
        for (auto [current, most] : hp) {
            auto g = std::make_shared<GeneralVO>();
            g->id = int32_t(list.size()) + 1;
            g->currentHP = current;
            g->maxHP = most;
            list.push_back(g);
        }
        rt::find<GeneralInfosProxy>()->setGeneralArr(list);
    }
    std::shared_ptr<SceneBloodMediator> gauge;
    PlayerVOPtr player;
};

}  // namespace

TEST_F(BloodGauge, ShowsOnlyWhileOpenIndex34IsOpenAndIsBuiltOnceUnderTheHud) {
    // Index 25 is open but 34 is not, so the request to show must not even build the gauge.
    enterGame(openString({25}));
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    EXPECT_FALSE(gauge->isShow);
    EXPECT_FALSE(gauge->hasComponent()) << "the feature is closed";

    // Changing the string alone tells the gauge nothing; the notification has to be sent again for
    // the new state to count.
    guide()->openStr = openString({25, 34});
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    ASSERT_TRUE(gauge->hasComponent());
    EXPECT_TRUE(gauge->gauge()->visible());
    auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hud()->viewComponent());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getChildIndex(gauge->gauge().get()), 0) << "the HUD's bottom child";
    ASSERT_TRUE(gauge->bloodBg && gauge->bloodMask);
    // The background's right edge meets the stage's right edge, and its lower edge ends 66 above
    // the bottom.
    EXPECT_DOUBLE_EQ(gauge->gauge()->x(), double(GameConst::STAGE_WIDTH) - gauge->bloodBg->width());
    EXPECT_DOUBLE_EQ(gauge->gauge()->y(), double(GameConst::STAGE_HEIGHT) - gauge->bloodBg->height() - 66);
    EXPECT_DOUBLE_EQ(gauge->bloodMask->scaleY(), 0.5);
    ASSERT_TRUE(gauge->number && gauge->number->skin());
    EXPECT_FALSE(gauge->number->skin()->parent()) << "the digits show only while a spend rises";

    // Kept to tell hiding from rebuilding: the same object must turn invisible and later come
    // back.
    const auto built = gauge->gauge();
    send(EventConst::SCENE_BLOOD_SHOW_STATE, false);
    EXPECT_FALSE(built->visible());
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    EXPECT_EQ(gauge->gauge(), built) << "built once";
    EXPECT_TRUE(built->visible());
    guide()->openStr = openString({25});
    // The body still says true, so only the closed index can be what hides it.
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    EXPECT_FALSE(built->visible()) << "closed again: hidden whatever the body";
}

TEST_F(BloodGauge, ATapAsksForTheHealWithAnEmptyBody) {
    enterGame(openString({34}));
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    ASSERT_TRUE(gauge->hasComponent());
    click(*gauge->gauge());
    // The braces after the op stand for a body without fields.
    EXPECT_EQ(requests(), (std::vector<Sent>{{1058, {}}}));
    send(EventConst::SCENE_BLOOD_SHOW_STATE, false);
    click(*gauge->gauge());
    EXPECT_TRUE(requests().empty()) << "hidden: no tap handler";
}

TEST_F(BloodGauge, TheGlowNeedsAHurtFighterAPoolAndAShownGauge) {
    enterGame(openString({34}));
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> hp;
        int32_t pool;
        bool shown, glow;
    };
    // Row two is the one that glows: a fighter at 40 of 50, a filled pool and a shown gauge. The
    // others each lack something: nobody hurt, an empty pool, a hidden gauge, no fighters at all.
    const std::vector<Case> cases = {
        {{{100, 100}, {50, 50}}, 1000, true, false},
        {{{100, 100}, {40, 50}}, 1000, true, true},
        {{{40, 50}}, 0, true, false},
        {{{40, 50}}, 300, false, false},
        {{}, 300, true, false},
    };
    // All rows run on one gauge, so the third also proves that the glow lit by the second is taken
    // off again.
    for (const auto& c : cases) {
        fighters(c.hp);
        player->currentBlood = c.pool;
        send(EventConst::SCENE_BLOOD_SHOW_STATE, c.shown);
        // The check comes last because it judges the fighters, the pool and the visibility as they
        // stand at that moment.
        send(EventConst::SCENE_BLOOD_GLOW_CHECK);
        EXPECT_EQ(gauge->glowing(), c.glow) << c.hp.size() << " " << c.pool << " " << c.shown;
        EXPECT_EQ(!gauge->gauge()->filters().empty(), c.glow);
    }
}

TEST_F(BloodGauge, ASpendFloatsItsDigitsAndTheMaskMovesInOneSecond) {
    enterGame(openString({34}));
    send(EventConst::SCENE_BLOOD_SHOW_STATE, true);
    ASSERT_TRUE(gauge->hasComponent());
    // The two integers are the new pool and its maximum. From the fixture's 500 down to 380 is a
    // spend of 120, hence the digits -120 below.
    reply(272, Fields().byte(0).byte(8).intv(380).intv(1000));
    ASSERT_TRUE(gauge->number && gauge->number->skin());
    EXPECT_EQ(gauge->number->num(), -120);
    EXPECT_EQ(gauge->number->skin()->parent(), gauge->gauge().get());
    EXPECT_LT(gauge->number->skin()->x(), 0) << "left of the gauge";
    // A little over the one second of the move, after which the mask rests at 380 / 1000 = 0.38
    // and the digits have left the gauge.
    advance(1100);
    EXPECT_DOUBLE_EQ(gauge->bloodMask->scaleY(), 0.38);
    EXPECT_FALSE(gauge->number->skin()->parent());

    // A gain only moves the mask; a maximum of 0 empties it.
    reply(272, Fields().byte(0).byte(8).intv(500).intv(1000));
    // Checked before time advances, since digits wrongly shown for the gain of 120 would be gone
    // again after the wait.
    EXPECT_FALSE(gauge->number->skin()->parent());
    advance(1100);
    EXPECT_DOUBLE_EQ(gauge->bloodMask->scaleY(), 0.5);
    reply(272, Fields().byte(0).byte(8).intv(500).intv(0));
    advance(1100);
    EXPECT_DOUBLE_EQ(gauge->bloodMask->scaleY(), 0);
    // The reply has set the maximum on this same player to 0, so the ratio must give 0 here and
    // not divide 500 by it.
    EXPECT_DOUBLE_EQ(SceneBloodMediator::ratio(*player), 0);
}

}  // namespace hud
