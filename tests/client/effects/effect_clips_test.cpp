// Effect clip pools and the effect sprite over a skin library loaded from a
// file, and the role sheet component over a shipped sheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "LibraryFixture.h"
#include "rt/io/Files.h"
#include "tool/RAdaruVoduEffectTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/comm/RAdaruVoduComponent.h"
#include "view/newScene/EffectSprite.h"

namespace {

// Four frames labelled "play" and "end" (frame 3), with a tappable child.
const char* const kLibrary = R"(<?xml version="1.0" encoding="utf-8"?>
<skins name="completetask" version="1">
  <clip class="skin_completetask" autoPlay="false">
    <sprite name="star"><rect width="20" height="20" fill="#ffd040"/></sprite>
    <frame index="1" label="play"/>
    <frame index="3" label="end"/>
    <frame index="4"/>
  </clip>
</skins>
)";

class EffectClips : public effectstest::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        loader = libraryFile("completetask", kLibrary);
    }
    bool loaded() { return LibraryTest::loaded(*loader); }
    // A player of a loaded library.
    std::shared_ptr<rt::ClipPlayer> fresh() {
        auto p = RAdaruVoduEffectTool::getEffectMC("completetask");
        if (!p && loaded()) p = RAdaruVoduEffectTool::getEffectMC("completetask");
        return p;
    }

    std::shared_ptr<rt::AssetLoader> loader;
};

}  // namespace

TEST_F(EffectClips, ALibraryNotLoadedGivesNoneAndStartsItsLoad) {
    EXPECT_EQ(RAdaruVoduEffectTool::getEffectMC("completetask"), nullptr);
    EXPECT_EQ(loader->status(), rt::AssetStatus::Loading);
    EXPECT_EQ(RAdaruVoduEffectTool::getEffectMC("completetask"), nullptr) << "the load goes on";
    ASSERT_TRUE(loaded());
    auto player = RAdaruVoduEffectTool::getEffectMC("completetask");
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->clip());
    EXPECT_FALSE(player->mouseEnabled());
    EXPECT_FALSE(player->mouseChildren()) << "neither the player nor its children take input";
    EXPECT_TRUE(player->hasLabel("play"));
    EXPECT_EQ(RAdaruVoduEffectTool::pooled("completetask"), 0u);

    EXPECT_EQ(RAdaruVoduEffectTool::getEffectMC("hasaward"), nullptr) << "a name the loader list lacks";
}

TEST_F(EffectClips, AGivenBackPlayerIsHandedOutAgainPausedOnFrameOne) {
    auto first = fresh();
    ASSERT_TRUE(first);
    auto holder = rt::make<rt::Sprite>();
    holder->addChild(first);
    first->setFrameRate(10);
    first->play("", -1);
    rt::Runtime::get().advance(250);
    EXPECT_EQ(first->currentFrame(), 3);

    RAdaruVoduEffectTool::recoverEffectMC("completetask", first);
    EXPECT_TRUE(first->paused());
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(first->clip()->currentFrame(), 1);
    EXPECT_EQ(first->parent(), holder.get()) << "the caller takes it out of its parent";
    EXPECT_EQ(RAdaruVoduEffectTool::pooled("completetask"), 1u);
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(first->currentFrame(), 1) << "an idle clip costs no playback";

    // Two requests with one idle player: that one first, then a new one.
    EXPECT_EQ(RAdaruVoduEffectTool::getEffectMC("completetask"), first);
    auto second = RAdaruVoduEffectTool::getEffectMC("completetask");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->currentFrame(), 1);

    // Last given back, first handed out.
    RAdaruVoduEffectTool::recoverEffectMC("completetask", first);
    RAdaruVoduEffectTool::recoverEffectMC("completetask", second);
    EXPECT_EQ(RAdaruVoduEffectTool::getEffectMC("completetask"), second);
    EXPECT_EQ(RAdaruVoduEffectTool::getEffectMC("completetask"), first);

    // The caller starts it again.
    first->setPaused(false);
    first->play("end", 1);
    EXPECT_EQ(first->currentFrame(), 3);
}

TEST_F(EffectClips, PoolsBelongToTheGame) {
    auto player = fresh();
    ASSERT_TRUE(player);
    RAdaruVoduEffectTool::recoverEffectMC("completetask", player);
    GameFacade::reset(ClassScope::Game);
    EXPECT_EQ(RAdaruVoduEffectTool::pooled("completetask"), 0u);
}

// ---------------------------------------------------------------- role sheet component

class SheetComponent : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        GameConst::initUrl(rt::pathToFileUrl(std::string(GAME_SOURCE_DIR) + "/res") + "/");
    }
    void TearDown() override { testsupport::resetClient(); }
    // Lets the sheet load and be cut.
    void settle() {
        for (int i = 0; i < 200; ++i) {
            rt::Runtime::get().pump();
            rt::Runtime::get().advance(20);
        }
    }
};

TEST_F(SheetComponent, ShowsTheSheetPlayingItsLabelAtSixFramesASecond) {
    auto view = rt::make<RAdaruVoduComponent>("run");
    int completes = 0, ends = 0;
    view->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    view->addEventListener(rt::LabelEvent::LABEL_END, [&](rt::Event& e) {
        auto* l = dynamic_cast<rt::LabelEvent*>(&e);
        ends += l && l->label == "run" && e.target() == view.get();
    });
    EXPECT_EQ(view->clip(), nullptr);
    view->setSheet("lf_1");
    settle();
    ASSERT_EQ(completes, 1);
    ASSERT_TRUE(view->clip());
    EXPECT_EQ(view->clip()->parent(), view.get());
    EXPECT_EQ(view->clip()->frameRate(), 6);
    EXPECT_EQ(view->clip()->playingLabel(), "run");
    EXPECT_TRUE(view->clip()->isPlaying());
    const int before = ends;
    rt::Runtime::get().advance(6 * 1000 / 6.0 * 2);  // "run" is six frames: two passes
    EXPECT_EQ(ends - before, 2);
    EXPECT_TRUE(view->clip()->isPlaying()) << "without end";
}

TEST_F(SheetComponent, AMissingSheetOrLabelShowsNothing) {
    auto view = rt::make<RAdaruVoduComponent>();  // "play", which lf_1 lacks
    int completes = 0;
    view->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    view->setSheet("lf_1");
    settle();
    view->setSheet("no_such_sheet");
    settle();
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(view->clip(), nullptr);
    EXPECT_EQ(view->numChildren(), 0);
}

// ---------------------------------------------------------------- effect sprite

namespace {

// The library's file appears when the test says so: until then its loads
// fail and the pool has no clip to give.
class EffectSpriteTest : public EffectClips {
protected:
    void SetUp() override {
        EffectClips::SetUp();
        rt::AssetQueue::get().reset();
        std::filesystem::remove(dir / "completetask.xml");
        loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, "completetask", dir / "completetask.xml");
    }
    void arrive() { ASSERT_TRUE(rt::writeTextFile(dir / "completetask.xml", kLibrary)); }
    // A sprite on a parent, as the features place them.
    std::shared_ptr<EffectSprite> place(int repeat, double delay) {
        auto sprite = rt::make<EffectSprite>("completetask", 10, "play", repeat, delay);
        parent->addChild(sprite);
        return sprite;
    }
    static void advance(double ms) { rt::Runtime::get().advance(ms); }
    std::shared_ptr<rt::Sprite> parent = rt::make<rt::Sprite>();
};

}  // namespace

TEST_F(EffectSpriteTest, WaitsForItsLibraryWithinTheWindowAndNoLonger) {
    // Without a window the sprite stays empty, also once the library is in.
    auto empty = place(1, 0);
    EXPECT_FALSE(empty->g_skin);
    EXPECT_FALSE(empty->waiting());

    // A window that passes before the library: the sprite leaves its parent
    // having shown nothing, and a later arrival changes nothing.
    auto missed = place(1, 200);
    advance(150);
    EXPECT_EQ(missed->parent(), parent.get());
    EXPECT_TRUE(missed->waiting());
    advance(100);
    EXPECT_EQ(missed->parent(), nullptr);
    EXPECT_FALSE(missed->waiting());

    // The library arrives while the window is open: a retry (every 50 ms)
    // starts the clip.
    auto late = place(-1, 2000);
    advance(1000);
    EXPECT_FALSE(late->g_skin);
    arrive();
    advance(2 * EffectSprite::RETRY_MS);  // one retry starts the load again, the next finds the clip
    ASSERT_TRUE(late->g_skin);
    EXPECT_EQ(late->g_skin->parent(), late.get());
    EXPECT_EQ(late->g_skin->playingLabel(), "play");
    EXPECT_FALSE(late->g_skin->paused());
    EXPECT_FALSE(late->waiting());

    advance(3000);
    EXPECT_FALSE(empty->g_skin);
    EXPECT_EQ(empty->parent(), parent.get());
    EXPECT_FALSE(missed->g_skin);
    late->dispose();
}

TEST_F(EffectSpriteTest, DisposesAfterItsPlaysAndGivesTheClipBack) {
    arrive();
    loader->load();
    ASSERT_TRUE(loaded());
    struct Case {
        int repeat;
        bool disposedAfterTwoPlays;
    };
    for (const Case c : {Case{2, true}, Case{-1, false}, Case{0, false}}) {
        SCOPED_TRACE(c.repeat);
        auto sprite = place(c.repeat, 0);
        ASSERT_TRUE(sprite->g_skin) << "a loaded library starts at once";
        advance(150);  // "play" is frames 1 and 2 at 10 frames a second: one pass in 200 ms
        EXPECT_FALSE(sprite->disposed());
        advance(250);
        EXPECT_EQ(sprite->disposed(), c.disposedAfterTwoPlays);
        EXPECT_EQ(sprite->parent() == nullptr, c.disposedAfterTwoPlays);
        if (!c.disposedAfterTwoPlays) {
            advance(5000);
            EXPECT_FALSE(sprite->disposed()) << "only the owner ends it";
            sprite->dispose();
        }
        EXPECT_FALSE(sprite->g_skin);
        EXPECT_EQ(RAdaruVoduEffectTool::pooled("completetask"), 1u) << "the clip is back in its pool";
        sprite->dispose();  // a second call changes nothing
        EXPECT_EQ(RAdaruVoduEffectTool::pooled("completetask"), 1u);
    }
}
