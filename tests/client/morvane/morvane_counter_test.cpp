// The reward display's award line on the shipped "morvaneSwf": which digit
// positions spin and which have settled, tick by tick on the fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudFixture.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "view/morvane/MorvaneAwardComponent.h"

namespace {

// Runs the award line on the real skin file, so a renamed or dropped clip in that file fails here
// too.
class MorvaneCounter : public hud::HudTest {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/morvaneSwf.xml");
        ASSERT_TRUE(lib);
        // The library has to be registered before a component is made, because line() expects the
        // skin right after construction.
        rt::registerSkinLibrary(MorvaneAwardComponent::LIBRARY, lib);
        holder = rt::make<rt::Sprite>();
        stage->addChild(holder);
    }
    // EXPECT_TRUE is used because a fatal assertion cannot stand in a function that returns a
    // value. The view is handed back even without a skin, and the caller's own ASSERT_TRUE then
    // ends the test.
    std::unique_ptr<MorvaneAwardComponent> line(int32_t type, int32_t num) {
        auto view = std::make_unique<MorvaneAwardComponent>();
        EXPECT_TRUE(view->skin()) << "the library has the line's class";
        if (!view->skin()) return view;
        holder->addChild(view->skin());
        view->setType(type);
        view->setNum(num);
        return view;
    }
    // Every position owns its clips even when they are not shown, so the parent and not the
    // pointer tells whether a clip is on display.
    static bool onSkin(const MorvaneAwardComponent& v, const rt::DisplayObject* part) {
        return part && part->parent() == v.skin().get();
    }
    std::shared_ptr<rt::Sprite> holder;
};

// The amounts the display gives (20 and 10000) and the two it never gives:
// a minus sign is dropped, more than five digits show 99999.
TEST_F(MorvaneCounter, DigitsSettleFromTheRightOnePerTick) {
    struct Case {
        int32_t num;
        std::string digits;
    };
    for (const Case& c : {Case{20, "20"}, Case{10000, "10000"}, Case{-305, "305"}, Case{123456, "99999"}}) {
        SCOPED_TRACE(c.num);
        auto view = line(3, c.num);
        ASSERT_TRUE(view->skin());
        const size_t n = c.digits.size();
        // Positions count from the left and run over all DIGITS. For 20 only 0 and 1 spin; the
        // rest have their clips but stay off the skin.
        for (size_t i = 0; i < MorvaneAwardComponent::DIGITS; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(view->rolling(i) && view->still(i)) << "every position has both clips";
            EXPECT_FALSE(onSkin(*view, view->still(i).get())) << "no still digit before its tick";
            EXPECT_EQ(onSkin(*view, view->rolling(i).get()), i < n) << "only the amount's positions spin";
            if (i < n) {
                EXPECT_TRUE(view->rolling(i)->isPlaying());
                EXPECT_EQ(view->rolling(i)->playingLabel(), MorvaneAwardComponent::ROLL_LABEL);
                EXPECT_EQ(view->rolling(i)->frameRate(), 12);
            }
        }
        EXPECT_EQ(view->shownDigits(), std::string(n, '-'));
        for (size_t tick = 1; tick <= n; ++tick) {
            SCOPED_TRACE(tick);
            // One tick is 400 ms. For 305 the line reads "--5", "-05" and "305" after ticks 1, 2
            // and 3, a dash being a digit that still spins.
            advance(400);
            const size_t at = n - tick;
            EXPECT_EQ(view->shownDigits(), std::string(at, '-') + c.digits.substr(at));
            EXPECT_TRUE(onSkin(*view, view->still(at).get()));
            EXPECT_EQ(view->rolling(at)->playingLabel(), MorvaneAwardComponent::STAND_LABEL);
            if (at > 0) {
                EXPECT_EQ(view->rolling(at - 1)->playingLabel(), MorvaneAwardComponent::ROLL_LABEL)
                    << "the next one still spins";
            }
        }
        EXPECT_TRUE(view->settled());
        EXPECT_FALSE(view->settling()) << "the interval stops after the leftmost digit";
        // The interval has stopped, but the leftmost spinner is still playing its stand label, so
        // it needs another 400 ms before it leaves the skin.
        advance(400);
        for (size_t i = 0; i < n; ++i) {
            EXPECT_FALSE(onSkin(*view, view->rolling(i).get())) << "each spinner leaves after its rest";
            EXPECT_TRUE(onSkin(*view, view->still(i).get()));
        }
        EXPECT_EQ(view->shownDigits(), c.digits);
        // Takes this line down before the next amount puts its own into the same holder.
        view->removeSelf();
    }
}

// The type is used directly as the icon's frame number, so type 2 stops on frame 2.
TEST_F(MorvaneCounter, TypeShowsItsIconFrame) {
    auto view = line(2, 20);
    ASSERT_TRUE(view->skin());
    auto icon = std::dynamic_pointer_cast<rt::MovieClip>(view->skin()->getChildByName("typeMc"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentFrame(), 2);
    EXPECT_EQ(view->type(), 2);
    EXPECT_EQ(view->num(), 20);
}

TEST_F(MorvaneCounter, RemovingBeforeTheDigitsSettleStopsTheInterval) {
    auto view = line(1, 10000);
    ASSERT_TRUE(view->skin());
    // Ticks fall at 400 and 800 ms, so two of the five digits have settled and the third is not
    // due until 1200.
    advance(900);
    EXPECT_EQ(view->shownDigits(), "---00");
    EXPECT_TRUE(view->settling());
    // Holding the skin keeps it alive after removeSelf, so its parent and children can still be
    // checked.
    auto skin = view->skin();
    view->removeSelf();
    EXPECT_FALSE(view->settling());
    EXPECT_FALSE(skin->parent());
    EXPECT_EQ(skin->numChildren(), 0);
    EXPECT_FALSE(view->rolling(0));
    advance(2000);  // no tick reaches the dropped clips
    EXPECT_EQ(skin->numChildren(), 0);
}

}  // namespace
