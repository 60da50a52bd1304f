// Effect clip pools over a skin library loaded from a file, and the role
// sheet component over a shipped sheet.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/GameConst.h"
#include "LibraryFixture.h"
#include "rt/io/Files.h"
#include "tool/RAdaruVoduEffectTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/comm/RAdaruVoduComponent.h"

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
        rt::Runtime::get().reset();
        rt::AssetQueue::get().reset();
        BitmapClipCacher::instance().reset();
        GameFacade::reset(ClassScope::Program);
        GameConst::initUrl(rt::pathToFileUrl(std::string(GAME_SOURCE_DIR) + "/res") + "/");
    }
    void TearDown() override {
        BitmapClipCacher::instance().reset();
        rt::AssetQueue::get().reset();
        GameFacade::reset(ClassScope::Program);
    }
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
