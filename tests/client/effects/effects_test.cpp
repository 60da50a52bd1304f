/*
 * Checks the flicker, glow, stroke, lighten and red alert effects step by step on a clock the
 * tests move by hand. A test starts an effect on a view, advances the runtime by that effect's own
 * interval and reads the filters, colour transform or alpha back from the view. The flicker phases
 * live in static state that outlasts a single view, so the fixture clears it together with the
 * clock and the tweens around each test. Expected values are recomputed from the tick number, so
 * they hold only for exact tick counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SameAddress.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/EffectUtils.h"
#include "tool/RedHpAlertTool.h"

namespace {

// Both steps throw on a mismatch: at() when the list has no entry i, the reference cast when the
// filter there is not a glow. A changed filter order therefore fails the test instead of yielding
// a wrong value.
const rt::GlowFilter& glowAt(const rt::DisplayObject& v, size_t i) {
    return dynamic_cast<const rt::GlowFilter&>(*v.filters().at(i));
}

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::Tween::killAll();
        // A phase can carry over from one start to the next; without this reset a test's first
        // tick might not be n = 1.
        EffectUtils::reset();
        view = rt::make<rt::Sprite>();
    }
    void TearDown() override {
        EffectUtils::reset();
        rt::Tween::killAll();
    }
    std::shared_ptr<rt::Sprite> view;
};

}  // namespace

TEST_F(EffectsTest, FamilyOneBrightensAndGlowsWithTheSineOfItsTicks) {
    EffectUtils::startFlicker(view);
    EffectUtils::startFlicker(view);  // once only
    // Twelve ticks take in the rise and the turn of the sine: at n = 11, 11/7 is about 1.571, so
    // the blur is almost 2, and at n = 12 it is already falling.
    for (int n = 1; n <= 12; ++n) {
        rt::Runtime::get().advance(40);
        const double s = std::abs(std::sin(n / 7.0));
        ASSERT_EQ(view->filters().size(), 2u);
        EXPECT_DOUBLE_EQ(glowAt(*view, 0).blurX, 2 * s) << n;
        EXPECT_EQ(glowAt(*view, 0).color, 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(glowAt(*view, 0).strength, 1);
        auto& m = dynamic_cast<const rt::ColorMatrixFilter&>(*view->filters()[1]).matrix;
        // In the 4x5 matrix, index 0 scales red within the red row and index 18 scales alpha
        // within the alpha row.
        EXPECT_DOUBLE_EQ(m[0], 1 + 0.7 * s);
        EXPECT_DOUBLE_EQ(m[18], 1);  // alpha kept
    }
    EffectUtils::stopFlicker(view);
    EXPECT_TRUE(view->filters().empty());
    // Ten more intervals pass, so a pulse still running for this view would have put its filters
    // back.
    rt::Runtime::get().advance(400);
    EXPECT_TRUE(view->filters().empty());

    // Emptied view by view: the pulse starts again from n = 1.
    EffectUtils::startFlicker(view);
    rt::Runtime::get().advance(40);
    EXPECT_DOUBLE_EQ(glowAt(*view, 0).blurX, 2 * std::abs(std::sin(1 / 7.0)));
    // Stopped all at once: the phase goes on (n = 2 next).
    EffectUtils::stopAllFlicker();
    EXPECT_TRUE(view->filters().empty());
    EffectUtils::startFlicker(view);
    rt::Runtime::get().advance(40);
    EXPECT_DOUBLE_EQ(glowAt(*view, 0).blurX, 2 * std::abs(std::sin(2 / 7.0)));
}

TEST_F(EffectsTest, SwingFamiliesOvershootByOneStepAndKeepTheirPhase) {
    // One row per family: its interval in ms, the blur added per tick, the blur at which it turns,
    // the strength per unit of blur, the ticks of a full cycle, and the place of the moving glow
    // in the filter list (1 where a fixed rim comes first).
    struct Case {
        void (*start)(const EffectUtils::View&);
        void (*stop)(const EffectUtils::View&);
        double tick, step, bound, strengthScale;
        int cycle;
        size_t swingIndex;
    };
    const Case cases[] = {
        {EffectUtils::startFlicker2, EffectUtils::stopFlicker2, 10, 0.8, 10, 2.0 / 10, 28, 0},
        {EffectUtils::startFlicker3, EffectUtils::stopFlicker3, 30, 2, 30, 1.5 / 30, 34, 1},
        {EffectUtils::startFlicker4, EffectUtils::stopFlicker4, 30, 1, 15, 3.0 / 15, 34, 1},
    };
    for (const Case& c : cases) {
        auto v = rt::make<rt::Sprite>();
        c.start(v);
        double expected = 0, step = c.step, peak = 0;
        for (int n = 1; n <= c.cycle; ++n) {
            rt::Runtime::get().advance(c.tick);
            expected += step;
            // The turn comes after the step that crosses a bound. With step 0.8 and bound 10, tick
            // 13 reaches 10.4 and turns, tick 26 is back at 0, tick 27 gives -0.8 and turns again,
            // and tick 28 ends at 0. The 1e-9 margin keeps rounding in the repeated sums from
            // turning the step a tick early.
            if (expected > c.bound + 1e-9 || expected < -1e-9) step = -step;
            peak = std::max(peak, expected);
            const auto& g = glowAt(*v, c.swingIndex);
            // The swing itself dips one step below 0, but the filter shows 0 there, hence the
            // clamp for blur and strength.
            EXPECT_NEAR(g.blurX, std::max(0.0, expected), 1e-6) << n;
            EXPECT_NEAR(g.strength, std::max(0.0, expected * c.strengthScale), 1e-6);
        }
        EXPECT_GT(peak, c.bound);  // one step past the bound
        EXPECT_LE(peak, c.bound + c.step + 1e-9);
        EXPECT_NEAR(glowAt(*v, c.swingIndex).blurX, 0, 1e-9);  // a full cycle ends back at 0
        c.stop(v);
        EXPECT_TRUE(v->filters().empty());
    }
    // Fixed rims of families 3 and 4.
    EffectUtils::startFlicker3(view);
    rt::Runtime::get().advance(30);
    EXPECT_EQ(glowAt(*view, 0).color, 0x00FFFFu);
    EXPECT_DOUBLE_EQ(glowAt(*view, 0).blurX, 5);
    EXPECT_DOUBLE_EQ(glowAt(*view, 0).strength, 30);
    // The cycle above ended at 0 with the step rising, so the first tick here gives 0 + 2.
    EXPECT_DOUBLE_EQ(glowAt(*view, 1).blurX, 2);  // the swing went on from where it stopped
}

// A view that dies leaves its family; a view made at its address before the
// next tick is a view of its own: it joins, flickers and leaves on its own.
TEST_F(EffectsTest, AViewAtADeadViewsAddressFlickersOnItsOwn) {
    testsupport::SameAddress<rt::Sprite> slot;
    auto dead = slot.make();
    EffectUtils::startFlicker3(dead);
    rt::Runtime::get().advance(30);
    // The last reference must go before the next make(), so that the address is free to be used
    // again.
    dead.reset();
    auto next = slot.make();
    EffectUtils::startFlicker3(next);
    rt::Runtime::get().advance(30);
    ASSERT_EQ(next->filters().size(), 2u);
    EXPECT_EQ(glowAt(*next, 0).color, 0x00FFFFu);
    EffectUtils::stopFlicker3(next);
    EXPECT_TRUE(next->filters().empty());
    // One more tick after the stop: an entry left over from either view would put filters back
    // here.
    rt::Runtime::get().advance(30);
    EXPECT_TRUE(next->filters().empty());
    next.reset();
}

TEST_F(EffectsTest, RepeatFlickerPulsesTheCountedTimes) {
    // A pulse ends when the swing falls below 0. Climbing to 32 and falling to -2 takes 33 ticks
    // the first time; from -2 each later pulse needs 34.
    EffectUtils::startRepeatFlicker1(view, 3);
    rt::Runtime::get().advance(30);
    ASSERT_EQ(view->filters().size(), 2u);
    EXPECT_DOUBLE_EQ(glowAt(*view, 0).alpha, 0.5);
    EXPECT_DOUBLE_EQ(glowAt(*view, 1).blurX, 2);
    EXPECT_DOUBLE_EQ(glowAt(*view, 1).strength, 3 * 2.0 / 30);
    rt::Runtime::get().advance(30 * 99);  // tick 100
    EXPECT_FALSE(view->filters().empty());
    rt::Runtime::get().advance(30);  // tick 101: 33 + 34 + 34
    EXPECT_TRUE(view->filters().empty());
    rt::Runtime::get().advance(300);
    EXPECT_TRUE(view->filters().empty());

    auto once = rt::make<rt::Sprite>();
    EffectUtils::startRepeatFlicker1(once, 0);
    // A count of 0 leaves no filters after the first tick.
    rt::Runtime::get().advance(30);
    EXPECT_TRUE(once->filters().empty());
}

TEST_F(EffectsTest, GlowPassesYoyoAndEndsWithoutAGlow) {
    auto color = std::make_shared<rt::ColorMatrixFilter>();
    view->setFilters({color});
    int done = 0;
    EffectUtils::glow(
        view, 0.5,
        {.color = 0xFF0000, .repeat = 3, .blurX = 5, .blurY = 5, .strength = 800, .callFun = [&] { ++done; }});
    ASSERT_EQ(view->filters().size(), 1u);  // the colour filter is replaced
    EXPECT_DOUBLE_EQ(glowAt(*view, 0).alpha, 0);
    // The checks sit just past the 500 ms marks: the first pass has reached full strength, the
    // second has brought the glow back down.
    rt::Runtime::get().advance(510);
    EXPECT_NEAR(glowAt(*view, 0).strength, 800, 1e-6);
    rt::Runtime::get().advance(500);
    EXPECT_LT(glowAt(*view, 0).alpha, 0.05);  // back at the placeholder
    rt::Runtime::get().advance(1100);
    EXPECT_TRUE(view->filters().empty());
    EXPECT_EQ(done, 1);

    EffectUtils::glow(view, 0, {.color = 0xFFFFFF, .repeat = 1});
    EXPECT_EQ(glowAt(*view, 0).color, 0xFFFFFFu);
    // The glow goes first and the colour filter second, to show that removal picks out the glow
    // and keeps the very same colour filter object.
    view->setFilters({view->filters()[0], color});
    EffectUtils::removeGlow(view);
    ASSERT_EQ(view->filters().size(), 1u);
    EXPECT_EQ(view->filters()[0], color);

    // Unlike glow(), which replaced the list above, stroke() appends: the colour filter stays at 0
    // and the stroke lands at 1.
    EffectUtils::stroke(view);
    EXPECT_EQ(view->filters().size(), 2u);
    EXPECT_EQ(glowAt(*view, 1).color, 0xFF0000u);
    EffectUtils::removeStroke(view);
    EXPECT_EQ(view->filters().size(), 1u);
}

TEST_F(EffectsTest, LightenPulsesAWhiteTintAndRemoveLightenTakesItBack) {
    EffectUtils::lighten(view, 0.5);
    rt::Runtime::get().advance(510);
    // The peak is a fifth of full white, 255 * 0.2 = 51.
    EXPECT_NEAR(view->colorTransform().redOffset, 255 * 0.2, 0.5);
    EffectUtils::removeLighten(view);
    rt::Runtime::get().advance(150);
    EXPECT_NEAR(view->colorTransform().redOffset, 0, 1e-6);
    EXPECT_NEAR(view->colorTransform().redMultiplier, 1, 1e-6);
}

TEST(RedHpAlert, PulsesOnTopOfTheEffectLayerUntilHidden) {
    rt::Runtime::get().reset();
    RedHpAlertTool::reset();
    auto lib = rt::SkinLibrary::parse(R"(<skins><sprite class="RedHpAlertSkin"><rect width="8" height="4"
        fill="#ff0000"/></sprite></skins>)",
                                      "/tmp/");
    rt::registerSkinLibrary("mainUISwf", lib);
    auto layer = rt::make<rt::Sprite>();
    RedHpAlertTool::effectLayer = layer;
    RedHpAlertTool::hide();  // nothing before the first show
    RedHpAlertTool::show();
    RedHpAlertTool::show();  // one pulse only
    auto alert = RedHpAlertTool::instance();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->parent(), layer.get());
    EXPECT_FALSE(alert->mouseEnabled());
    auto overlay = alert->getChildAt(0);
    EXPECT_NEAR(overlay->alpha(), 0.08, 1e-9);
    // The overlay starts at 0.08 and gains 0.08 per tick, so twelve ticks bring the sum to 1.04,
    // past the top. A second pulse from the repeated show() would upset this count.
    rt::Runtime::get().advance(30 * 12);
    EXPECT_GE(overlay->alpha(), 1.0);
    rt::Runtime::get().advance(30);
    // The way down is counted from 1, not from 1.04: 0.92 rather than 0.96.
    EXPECT_NEAR(overlay->alpha(), 1 - 0.08, 1e-9);
    RedHpAlertTool::hide();
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_FALSE(RedHpAlertTool::pulsing());
    RedHpAlertTool::reset();
    rt::unregisterSkinLibrary("mainUISwf");
}
