// The shipped scene figures: the city look of the commander on mount 1 (the
// jeep with the commander at its wheel), the followers' field looks, and
// where a figure takes a tap.
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "ScenesFixture.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Runtime.h"
#include "rt/display/Bitmap.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/newScene/MountRole.h"

namespace scenestest {
namespace {

class Figures : public ScenesTest {
protected:
    static void settle() {
        auto& cacher = BitmapClipCacher::instance();
        for (int i = 0; i < 3000 && (cacher.busy() || cacher.queued() > 0); ++i) {
            rt::Runtime::get().pump();
            advance(20);
        }
    }
};

TEST_F(Figures, TheCommanderOnMountOneDrivesTheJeep) {
    auto self = generals->selfGeneral();
    gearOf(*self).mountId = 1;
    lookOf(*self).setSkinId(101);
    enterCity();
    settle();
    const auto& mount = city->myRole->mountSkin();
    ASSERT_TRUE(mount);
    ASSERT_TRUE(mount->mountClip());
    EXPECT_GT(mount->mountClip()->totalFrames(), 0) << "the jeep";
    ASSERT_TRUE(mount->riderClip()) << "the commander at the wheel";
    EXPECT_EQ(mount->riderClip()->totalFrames(), mount->mountClip()->totalFrames());
}

// Another player's figure takes a tap on its drawn pixels (its panel shows);
// a tap on the empty part of its sheet frame, beside the outline, is a tap
// on the ground and walks the commander.
TEST_F(Figures, ATapBesideAFigureWalksAndATapOnItShowsThePlayer) {
    bindSceneCommands();
    enterCity();
    reply(519, arrivals(7, 1, 900, 460));  // scene (666, 340), on the screen
    settle();
    ASSERT_EQ(city->otherRoles.size(), 1u);
    auto other = city->otherRoles.front();
    ASSERT_TRUE(other->g_skin);
    const auto& frame = other->g_skin->bitmap();
    ASSERT_TRUE(frame && frame->bitmapData());
    const auto& pixels = *frame->bitmapData();
    // The lowest row of the frame with both an empty and a drawn pixel.
    rt::Point empty, drawn;
    bool found = false;
    for (int y = pixels.height() - 1; y >= 0 && !found; --y) {
        int seen = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            const bool opaque = pixels.alphaAt(x, y) > 0;
            (opaque ? drawn : empty) = frame->localToGlobal({x + 0.5, y + 0.5});
            seen |= opaque ? 1 : 2;
        }
        found = seen == 3;
    }
    ASSERT_TRUE(found);
    auto tapAt = [&](rt::Point p) {
        recorder->clear();
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    };
    auto shownPlayer = [&] {
        auto notes = recorder->named(EventConst::OTHER_INFO.name);
        return notes.empty() ? GeneralVOPtr{} : *notes.back()->body(EventConst::OTHER_INFO);
    };

    tapAt(drawn);
    EXPECT_EQ(shownPlayer(), other->role()) << "the other player's panel";
    EXPECT_FALSE(city->tapMarker()->visible()) << "no walk";
    EXPECT_NE(city->myRole->state, 1);

    tapAt(empty);
    EXPECT_TRUE(city->tapMarker()->visible()) << "the walk started";
    EXPECT_EQ(city->myRole->state, 1);
    EXPECT_FALSE(shownPlayer()) << "the panel hides";
}

}  // namespace
}  // namespace scenestest
