// Frame animations on the manual clock: sequences, passes, directions,
// follow-on sequences, frame scripts and the two orders of "complete".
// The display runs at 1000 frames a second so that the frame-driven timer
// ticks on the very millisecond its delay has passed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "tool/bitmap/BitmapAnimation.h"
#include "tool/bitmap/ClipAnimation.h"

namespace {

// An editor clip of n frames; labels by frame number.
std::shared_ptr<rt::MovieClip> clipOf(int n, std::vector<std::pair<int, std::string>> labels = {}) {
    std::vector<rt::Frame> frames(static_cast<size_t>(n));
    // Labels count frames from 1 and the vector from 0, so frame 3 is index 2. The index is
    // unchecked: a label's number must lie between 1 and n.
    for (auto& [at, name] : labels) frames[size_t(at) - 1].label = name;
    auto clip = rt::make<rt::MovieClip>();
    clip->setFrames(std::move(frames));
    return clip;
}

// n frames of 4 x 4 pictures, frame k offset by (k, 2k); labels by frame.
std::vector<BitmapFrameInfo> framesOf(int n, std::vector<std::pair<int, std::string>> labels = {}) {
    std::vector<BitmapFrameInfo> out;
    // Each frame gets a picture of its own, so a test can tell by pointer which one is shown.
    // Frame 5 has the offset (5, 10).
    for (int k = 1; k <= n; ++k) out.push_back({std::make_shared<rt::BitmapData>(4, 4), double(k), 2.0 * k, {}});
    for (auto& [at, name] : labels) out[size_t(at) - 1].label = name;
    return out;
}

class AnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::Runtime::get().setFrameRate(1000);
    }
    // The Runtime is shared by the whole test program, so the rate of 1000 must not leak into
    // tests that run later.
    void TearDown() override { rt::Runtime::get().setFrameRate(30); }
    void advance(double ms) { rt::Runtime::get().advance(ms); }
    testsupport::TraceCapture trace;

    // Records every frame shown and every "complete" (with the state then).
    void watch(SequencedAnimation& a) {
        // The callbacks hold plain references to the animation and the fixture, so neither may be
        // gone while they can still run. A frame shown before watch() is called is not recorded.
        a.addEachFrameScript([this, &a] { shown.push_back(a.currentFrame()); });
        a.addEventListener(rt::Event::COMPLETE, [this, &a](rt::Event&) {
            completes.push_back({a.currentFrame(), a.isPlaying()});
        });
    }
    struct Complete {
        int frame;
        bool playing;
        bool operator==(const Complete&) const = default;
    };

    // Filled only through watch() and never emptied by it, so a test that runs several animations
    // clears both lists in between.
    std::vector<int> shown;
    std::vector<Complete> completes;
};

TEST_F(AnimationsTest, AClipPlaysAllItsFramesWithoutEndAtTheRatesTick) {
    auto a = rt::make<ClipAnimation>(clipOf(20));
    EXPECT_EQ(a->sequence(), "all");
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_EQ(a->clip()->currentFrame(), 1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->totalFrames(), 20);
    EXPECT_EQ(a->tickDelay(), 33);
    watch(*a);
    advance(33);
    EXPECT_TRUE(shown.empty()) << "a tick needs more than its delay";
    advance(1);
    EXPECT_EQ(shown, (std::vector<int>{2}));
    // The first tick fell at 34 ms and the next ones follow 33 ms apart. Nineteen more ticks show
    // frames 3 to 20 and then 1, which with frame 2 makes twenty.
    advance(33 * 19);
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.back(), 1) << "after frame 20 comes frame 1";
    EXPECT_EQ(a->clip()->currentFrame(), 1);
    EXPECT_FALSE(a->clip()->isPlaying()) << "the clip itself stays halted";
    EXPECT_TRUE(completes.empty());

    // The delay is 1000 divided by the rate with the fraction cut off: 1000 / 24 = 41.67 gives 41,
    // where rounding would give 42.
    for (auto [rate, delay] : std::vector<std::pair<int, int>>{{24, 41}, {12, 83}, {10, 100}, {8, 125}, {6, 166}}) {
        a->setFrameRate(rate);
        EXPECT_EQ(a->tickDelay(), delay) << rate;
    }
    a->setFrameRate(0);
    EXPECT_EQ(a->frameRate(), 6) << "a rate below 1 is refused";
}

// The same sequences on both implementations: frames shown, where they
// finish and how often "complete" comes.
TEST_F(AnimationsTest, SequencesPlayTheirPassesInTheirDirection) {
    struct Case {
        int start, end, loops, mode;
        std::vector<int> frames;
        int last;
    };
    const std::vector<Case> cases = {
        {2, 3, 1, PlayMode::FORWARD, {2, 3}, 3},
        {2, 3, 4, PlayMode::FORWARD, {2, 3, 2, 3, 2, 3, 2, 3}, 3},
        {1, 5, 1, PlayMode::BACKWARD, {5, 4, 3, 2, 1}, 1},
    };
    // Kind 0 is the clip and kind 1 the bitmap animation. Both run the same rows through the base
    // class, so the expected frames have to hold for either.
    for (int kind = 0; kind < 2; ++kind) {
        for (const Case& c : cases) {
            shown.clear();
            completes.clear();
            std::shared_ptr<SequencedAnimation> a;
            if (kind == 0) a = rt::make<ClipAnimation>(clipOf(10));
            else a = rt::make<BitmapAnimation>(framesOf(10));
            watch(*a);
            a->addSequence("s", c.start, c.end, c.loops, c.mode);
            // Choosing a sequence shows its first frame at once, which is why the expected lists
            // begin with it: the start going forward, the end going backward.
            ASSERT_TRUE(a->setSequence("s"));
            // Far more than the longest row needs (eight frames, under 300 ms), so a sequence that
            // ran on or reported its end twice would be caught.
            advance(2000);
            const std::string what = (kind ? "bitmap " : "clip ") + std::to_string(c.start) + "-" +
                                     std::to_string(c.end) + " x" + std::to_string(c.loops);
            EXPECT_EQ(shown, c.frames) << what;
            EXPECT_EQ(a->currentFrame(), c.last) << what;
            EXPECT_FALSE(a->isPlaying()) << what;
            // Reaching the end clears the pass counter, just as stop() does.
            EXPECT_EQ(a->loopCount(), 0) << what;
            EXPECT_EQ(completes.size(), 1u) << what;
            EXPECT_EQ(a->playMode(), c.mode) << what;
        }
    }

    // Without a pass limit a sequence never finishes.
    completes.clear();
    auto endless = rt::make<BitmapAnimation>(framesOf(3));
    watch(*endless);
    endless->addSequence("s", 2, 3, 0);
    endless->setSequence("s");
    advance(34 * 100);
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(endless->isPlaying());
    // 3400 ms hold about 103 ticks, and at two frames a pass that is about 51 passes. The bound of
    // 40 leaves room for the exact tick times.
    EXPECT_GT(endless->loopCount(), 40);
}

TEST_F(AnimationsTest, CompleteComesBeforeTheStopForBitmapsAndAfterItForClips) {
    auto bitmap = rt::make<BitmapAnimation>(framesOf(4));
    auto clip = rt::make<ClipAnimation>(clipOf(4));
    std::vector<std::string> log;
    for (SequencedAnimation* a :
         {static_cast<SequencedAnimation*>(bitmap.get()), static_cast<SequencedAnimation*>(clip.get())}) {
        const std::string who = a == bitmap.get() ? "bitmap" : "clip";
        a->addEventListener(rt::Event::COMPLETE, [&log, who, a](rt::Event&) {
            log.push_back(who + " " + std::to_string(a->currentFrame()) + (a->isPlaying() ? " playing" : " stopped"));
        });
        a->addSequence("once", 1, 2, 1);
        // The follow-on is given by name and "idle" is only added afterwards, so the name need not
        // exist yet at this point.
        a->addSequence("then", 1, 2, 1, PlayMode::FORWARD, "idle");
        // A single frame with no pass limit: it counts as playing although the picture stays the
        // same.
        a->addSequence("idle", 4, 4, 0);
        a->setSequence("once");
    }
    advance(200);
    // The bitmap animation reports while its frame number is already one past the end (3 for the
    // range 1 to 2) and it still plays. The clip has settled on frame 2 and halted first. A
    // listener that reads the frame must allow for this.
    EXPECT_EQ(log, (std::vector<std::string>{"bitmap 3 playing", "clip 2 stopped"}));

    // With a follow-on: only the bitmap animation tells.
    log.clear();
    bitmap->setSequence("then");
    clip->setSequence("then");
    advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"bitmap 3 playing"}));
    EXPECT_EQ(bitmap->sequence(), "idle");
    EXPECT_EQ(clip->sequence(), "idle");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(AnimationsTest, AFollowOnWaitsForItsDelayAndYieldsToTheCaller) {
    auto a = rt::make<ClipAnimation>(clipOf(6));
    // The last argument is the wait in milliseconds between the end of "calc" and the start of
    // "stand".
    a->addSequence("calc", 1, 2, 1, PlayMode::FORWARD, "stand", 500);
    a->addSequence("stand", 5, 6, 0);

    a->setSequence("calc");  // 1, then 2 at 34 ms; finished at 67 ms
    advance(100);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_FALSE(a->isPlaying());
    // The wait runs from the end at 67 ms, so "stand" is due at 567. This step reaches 566 and the
    // next one 567.
    advance(466);
    EXPECT_EQ(a->sequence(), "calc") << "not before the delay";
    advance(1);
    EXPECT_EQ(a->sequence(), "stand");
    EXPECT_EQ(a->currentFrame(), 5);
    EXPECT_TRUE(a->isPlaying());

    // The caller stops it while the follow-on waits: it never starts.
    a->setSequence("calc");
    advance(100);
    // The animation has already halted here, but stop() must still cancel the waiting follow-on.
    // Returning early because nothing plays would let "stand" start later.
    a->stop();
    advance(1000);
    EXPECT_EQ(a->sequence(), "calc");
    EXPECT_FALSE(a->isPlaying());

    // Destroyed while it waits: nothing starts.
    a->setSequence("calc");
    advance(100);
    // The test still holds the object, so a timer left running would find something to act on. The
    // follow-on has to be cancelled by destory() itself.
    a->destory();
    advance(1000);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(a->sequence());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_FALSE(a->clip());
}

TEST_F(AnimationsTest, GotoKeepsNumbersInTheSequenceAndFindsLabels) {
    auto a = rt::make<BitmapAnimation>(framesOf(12, {{11, "win"}, {12, "win"}}));
    a->addSequence("s", 1, 10);
    a->setSequence("s");
    // Numbers are brought into the range 1 to 10 of "s", not into the 12 frames there are: 99
    // becomes 10, 0 becomes 1, and 4.8 is cut to 4.
    ASSERT_TRUE(a->gotoAndStop(99));
    EXPECT_EQ(a->currentFrame(), 10);
    EXPECT_FALSE(a->isPlaying());
    a->gotoAndStop(0);
    EXPECT_EQ(a->currentFrame(), 1);
    a->gotoAndStop(4.8);
    EXPECT_EQ(a->currentFrame(), 4);
    // Text that reads as a number is taken as a frame number, not looked up as a label.
    ASSERT_TRUE(a->gotoAndPlay("5"));
    EXPECT_EQ(a->currentFrame(), 5);
    EXPECT_TRUE(a->isPlaying());
    // The picture is placed at the negated offset, so frame 5 with (5, 10) sits at (-5, -10). Its
    // entry in frames() is index 4.
    EXPECT_EQ(a->bitmap()->x(), -5);
    EXPECT_EQ(a->bitmap()->y(), -10);
    EXPECT_EQ(a->bitmap()->bitmapData(), a->frames()[4].bitmapData);

    // A label is the first frame that carries it, outside the range too.
    ASSERT_TRUE(a->gotoAndStop("win"));
    EXPECT_EQ(a->currentFrame(), 11);

    trace.clear();
    // A failed search changes nothing: the frame, the halted state and the sequence stay as they
    // were, and the only effects are the false result and a trace line.
    EXPECT_FALSE(a->gotoAndPlay("lose"));
    EXPECT_EQ(a->currentFrame(), 11);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(a->setSequence("none"));
    EXPECT_EQ(a->sequence(), "s");
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"找不到名称为:lose的标签", "none序列不存在，请先调用addSequence()"}));

    // Clip labels: the clip's frame labels.
    auto c = rt::make<ClipAnimation>(clipOf(8, {{3, "hit"}, {6, "hit"}}));
    ASSERT_TRUE(c->gotoAndStop("hit"));
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(c->clip()->currentFrame(), 3);

    // Stepping: kept in the sequence, always stopped.
    a->gotoAndPlay(10);
    a->nextFrame();
    EXPECT_EQ(a->currentFrame(), 10);
    EXPECT_FALSE(a->isPlaying());
    a->prevFrame();
    EXPECT_EQ(a->currentFrame(), 9);
}

TEST_F(AnimationsTest, StopCountsThePassesAgainAndARateChangeTakesTheNextTick) {
    auto a = rt::make<BitmapAnimation>(framesOf(3));
    watch(*a);
    a->addSequence("s", 1, 2, 2);
    a->setSequence("s");
    advance(34 * 2);  // 1, 2, 1: one pass done
    EXPECT_EQ(a->loopCount(), 1);
    // stop() drops the finished pass but keeps the frame, so play() goes on from frame 1 with both
    // passes still to do.
    a->stop();
    EXPECT_EQ(a->loopCount(), 0);
    a->play();
    // Three ticks show 2, 1 and 2, which is one pass and a half. The fourth ends the second pass.
    advance(34 * 3);
    EXPECT_TRUE(completes.empty()) << "two more passes are needed after the stop";
    advance(34);
    EXPECT_EQ(completes.size(), 1u);

    // Writes into the stored sequence, so the limit is gone when "s" is chosen again. With two
    // passes it would end before enough ticks had been timed.
    a->setLoops(0);
    EXPECT_EQ(a->findSequence("s")->loops, 0);
    a->setSequence("s");
    // Stops between two ticks, so the rate changes while a delay is partly used up.
    advance(50);
    std::vector<int64_t> times;
    a->addEachFrameScript([&] { times.push_back(rt::Runtime::get().getTimer()); });
    const int64_t changed = rt::Runtime::get().getTimer();
    a->setFrameRate(10);
    advance(400);
    ASSERT_GE(times.size(), 3u);
    // The first tick after the change may come early but not later than one new delay and the
    // extra millisecond. The steady 100 ms is therefore measured between the second and third
    // ticks.
    EXPECT_LE(times[0] - changed, 101);
    EXPECT_EQ(times[2] - times[1], 100);
}

TEST_F(AnimationsTest, FrameScriptsRunWhenTheirFrameShowsAlsoInABurst) {
    auto a = rt::make<ClipAnimation>(clipOf(10));
    int once = 0, seven = 0;
    a->addFrameScript(2, [&] {
        ++once;
        // This replaces the function that is being executed, so the animation must keep the
        // running script alive until it returns. Frame 2 shows again on the eleventh tick, and
        // `once` must stay at 1.
        a->addFrameScript(2, nullptr);  // clears its own slot while it runs
    });
    a->addFrameScript(7, [&] { ++seven; });
    // A slow display: one frame every 200 ms, six ticks in each.
    rt::Runtime::get().setFrameRate(5);
    advance(400);
    EXPECT_EQ(a->currentFrame(), 3) << "twelve ticks in two display frames: 2 to 10, then 1 to 3";
    EXPECT_EQ(once, 1);
    EXPECT_EQ(seven, 1);
    advance(400);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(seven, 2);

    // A script may end the animation inside a burst; the burst ends there.
    auto b = rt::make<BitmapAnimation>(framesOf(10));
    std::weak_ptr<BitmapAnimation> weak = b;
    int after = 0;
    b->addFrameScript(3, [&] {
        // destory() comes first because `b` is empty after the reset. From then on the tick must
        // not touch the animation's members unless it holds a reference of its own.
        b->destory();
        b.reset();  // the last owner lets go inside the tick
    });
    b->addFrameScript(4, [&] { ++after; });
    // Frame 4 would be the next tick of the same burst, so `after` staying 0 shows that the
    // remaining ticks were dropped, and the expired pointer that nothing kept the object.
    advance(400);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, 0);
}

TEST_F(AnimationsTest, ACompleteListenerThatChoosesKeepsItsChoice) {
    auto a = rt::make<BitmapAnimation>(framesOf(6));
    a->addSequence("fail", 1, 2, 1);
    a->addSequence("stand", 5, 6, 0);
    // A bitmap animation reports "complete" before it halts, so the listener changes the sequence
    // in the middle of the finishing step. The stop that would follow must not hit the new
    // sequence.
    a->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { a->setSequence("stand"); });
    a->setSequence("fail");
    advance(34 * 3);
    EXPECT_EQ(a->sequence(), "stand");
    EXPECT_TRUE(a->isPlaying());
    // "stand" alternates between 5 and 6, and either may be showing by now.
    EXPECT_GE(a->currentFrame(), 5);
}

TEST_F(AnimationsTest, DestroyLetsGoOfSharedPicturesWithoutFreeingThem) {
    // The test keeps its own list. The animation's copy shares the pictures through their
    // pointers, as several animations may do.
    auto frames = framesOf(3);
    auto a = rt::make<BitmapAnimation>(frames);
    a->setSmothing(true);
    EXPECT_TRUE(a->smothing());
    a->destory();
    EXPECT_FALSE(a->bitmap());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_TRUE(a->frames().empty());
    EXPECT_FALSE(frames[0].bitmapData->disposed()) << "the pictures belong to whoever made them";
    // Calls after destory() must be harmless: a jump is refused and play() does not start
    // anything.
    EXPECT_FALSE(a->gotoAndPlay(1));
    a->play();
    EXPECT_FALSE(a->isPlaying());

    // Empty animations wait for their frames.
    auto empty = rt::make<BitmapAnimation>();
    EXPECT_FALSE(empty->sequence());
    EXPECT_FALSE(empty->isPlaying());
    // An empty list does not create the default sequence, so there is still nothing to play.
    empty->setFrames({});
    EXPECT_FALSE(empty->sequence());
    auto none = rt::make<ClipAnimation>();
    EXPECT_EQ(none->totalFrames(), 0);
    // The first real content brings the "all" sequence with it and puts the clip on the display
    // list.
    none->setClip(clipOf(2));
    EXPECT_EQ(none->sequence(), "all");
    EXPECT_EQ(none->numChildren(), 1);
}

}  // namespace
