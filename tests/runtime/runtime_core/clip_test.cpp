#include <gtest/gtest.h>

#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"

using namespace rt;

namespace {
std::shared_ptr<Shape> part(const std::string& n) {
    auto s = make<Shape>();
    s->setName(n);
    return s;
}

// Five frames: "a" on 1-3, "b" from 2 on with a moving x, labels on 1 and 4.
std::vector<Frame> timeline(std::shared_ptr<Shape> a, std::shared_ptr<Shape> b) {
    std::vector<Frame> f(5);
    f[0].label = "idle";
    f[0].placements = {{a}};
    f[1].placements = {{a}, {b, 10.0, 0.0}};
    f[2].placements = {{a}, {b, 20.0, 0.0}};
    f[3].label = "run";
    f[3].placements = {{b, 30.0, 0.0}};
    f[4].placements = {{b, 40.0, 0.0}};
    return f;
}
}  // namespace

class ClipTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }
    double frameMs() const { return 1000.0 / Runtime::get().frameRate(); }
};

TEST_F(ClipTest, FramesChildrenAndLabels) {
    auto a = part("a"), b = part("b");
    auto clip = make<MovieClip>();
    clip->setFrames(timeline(a, b));
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_EQ(clip->getChildByName("b"), nullptr);
    EXPECT_TRUE(clip->isPlaying());

    Runtime::get().advance(frameMs());
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->getChildByName("b"), b);
    EXPECT_DOUBLE_EQ(b->x(), 10);
    EXPECT_EQ(clip->currentLabel(), "idle");
    EXPECT_EQ(clip->currentFrameLabel(), "");

    clip->gotoAndStop("run");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->getChildByName("a"), nullptr);
    EXPECT_EQ(clip->getChildByName("b"), b);  // the same instance stays
    EXPECT_DOUBLE_EQ(b->x(), 30);
    Runtime::get().advance(frameMs() * 3);
    EXPECT_EQ(clip->currentFrame(), 4);  // stopped

    clip->gotoAndPlay(5);
    Runtime::get().advance(frameMs());
    EXPECT_EQ(clip->currentFrame(), 1);  // loops
    clip->gotoAndStop("nosuch");         // a diagnostic, no move
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    ASSERT_EQ(clip->currentLabels().size(), 2u);
    EXPECT_EQ(clip->currentLabels()[1].frame, 4);
}

TEST_F(ClipTest, CodeChildrenStayAboveTheTimeline) {
    auto a = part("a"), b = part("b");
    auto clip = make<MovieClip>();
    clip->setFrames(timeline(a, b));
    auto mine = part("mine");
    clip->addChild(mine);
    clip->gotoAndStop(3);
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->getChildAt(2), mine);
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->getChildAt(1), mine);
}

TEST_F(ClipTest, FrameActionsAndScripts) {
    auto clip = make<MovieClip>();
    std::vector<Frame> f(64);
    f[63].actions = {FrameAction::stop()};
    f[9].actions = {FrameAction::dispatch("hitFrame", true)};
    clip->setFrames(f);
    auto parent = make<Sprite>();
    parent->addChild(clip);
    int heard = 0;
    parent->addEventListener("hitFrame", [&](Event&) { ++heard; });  // bubbled up from the clip
    std::vector<int> scripted;
    clip->addFrameScript(19, [&] { scripted.push_back(clip->currentFrame()); });
    Runtime::get().advance(frameMs() * 100);
    EXPECT_EQ(clip->currentFrame(), 64);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(scripted, std::vector<int>{20});

    // A goto runs the actions of the frame it lands on.
    clip->gotoAndStop(10);
    EXPECT_EQ(heard, 2);

    // Actions that jump: frame 2 sends the playhead to "loop" and plays on.
    auto jumper = make<MovieClip>();
    std::vector<Frame> g(4);
    g[2].label = "loop";
    g[1].actions = {FrameAction::gotoAndPlay(std::string("loop"))};
    g[3].actions = {FrameAction::gotoAndStop(1)};
    jumper->setFrames(g);
    Runtime::get().advance(frameMs());
    EXPECT_EQ(jumper->currentFrame(), 3);
    Runtime::get().advance(frameMs());
    EXPECT_EQ(jumper->currentFrame(), 1);
    EXPECT_FALSE(jumper->isPlaying());
}

TEST_F(ClipTest, FrameOneStopRunsAtOnce) {
    auto clip = make<MovieClip>();
    std::vector<Frame> f(3);
    f[0].actions = {FrameAction::stop()};
    clip->setFrames(f);
    Runtime::get().advance(frameMs() * 5);
    EXPECT_EQ(clip->currentFrame(), 1);
}

// A clip that takes itself off its parent from one of its own frames (the
// usual end of a one-shot effect) may be gone when the frame's actions end.
TEST_F(ClipTest, ClipRemovedByItsOwnFrameEndsCleanly) {
    struct Counted : MovieClip {
        explicit Counted(int& d) : deaths(d) {}
        ~Counted() override { ++deaths; }
        int& deaths;
    };
    int deaths = 0;
    auto parent = make<Sprite>();
    // A frame action tells the parent, which lets the clip go.
    std::vector<Frame> f(4);
    f[2].actions = {FrameAction::dispatch("effectDone", true), FrameAction::stop()};
    std::shared_ptr<MovieClip> clip(new Counted(deaths));  // its own allocation, so a stale access shows
    clip->setFrames(f);
    parent->addChild(clip);
    DisplayObject* raw = clip.get();
    clip.reset();
    parent->addEventListener("effectDone", [&](Event&) { parent->removeChild(raw); });
    // The script form of the same: the clip's last frame drops it.
    std::shared_ptr<MovieClip> other(new Counted(deaths));
    other->setFrames(std::vector<Frame>(3));
    other->addFrameScript(2, [p = parent.get(), c = other.get()] { p->removeChild(c); });
    parent->addChild(other);
    other.reset();

    Runtime::get().advance(frameMs() * 4);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(parent->numChildren(), 0);
}

// While the playheads move, a frame script may drop a clip that has not
// moved yet (it stays where it was) or make a new one (it waits for the
// next frame).
TEST_F(ClipTest, ClipsDroppedOrMadeDuringAFrame) {
    auto first = make<MovieClip>();
    first->setFrames(std::vector<Frame>(5));
    std::shared_ptr<MovieClip> later(new MovieClip);  // its own allocation, so a stale access shows
    later->setFrames(std::vector<Frame>(5));
    std::shared_ptr<MovieClip> made;
    first->addFrameScript(1, [&] {
        later.reset();
        made = make<MovieClip>();
        made->setFrames(std::vector<Frame>(5));
    });
    Runtime::get().advance(frameMs());
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_FALSE(later);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currentFrame(), 1);
    Runtime::get().advance(frameMs());
    EXPECT_EQ(made->currentFrame(), 2);
    EXPECT_EQ(first->currentFrame(), 3);
}
