#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "rt/skin/SkinLibrary.h"

using namespace rt;

namespace {

// Six 1x1 frames: "stand" 1-2, "run" 3-6; frame n's point is (n, 10 n).
std::shared_ptr<const BitmapClip::Sheet> sheet() {
    auto s = std::make_shared<BitmapClip::Sheet>();
    for (int i = 1; i <= 6; ++i) {
        s->frames.push_back(std::make_shared<BitmapData>(1, 1));
        s->points.push_back({double(i), 10.0 * i});
    }
    s->labels = {{"stand", 1}, {"run", 3}};
    return s;
}

class LabelClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::get().reset();
        clip = make<BitmapClip>();
        clip->setSheet(sheet());
        clip->setFrameRate(10);  // a frame each 100 ms
        clip->addEventListener(LabelEvent::LABEL_END, [this](Event& e) { ends.push_back(e.as<LabelEvent>()->label); });
    }
    std::shared_ptr<BitmapClip> clip;
    std::vector<std::string> ends;
};

}  // namespace

TEST_F(LabelClipTest, PlaysALabelTheGivenTimesAndStopsOnItsLastFrame) {
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->play("run", 2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->bitmap()->x(), -3);  // the frame's point on the origin
    EXPECT_EQ(clip->bitmap()->y(), -30);
    Runtime::get().advance(300);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_TRUE(ends.empty());
    Runtime::get().advance(100);  // end of the first pass
    EXPECT_EQ(ends, std::vector<std::string>{"run"});
    EXPECT_EQ(clip->currentFrame(), 3);
    Runtime::get().advance(1000);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_EQ(clip->currentLabel(), "run");
}

TEST_F(LabelClipTest, EndlessPlayCatchesUpAfterASlowFrameAndPauseStopsTheClock) {
    clip->play("stand", -1);
    Runtime::get().advance(1000);  // 10 steps: five passes of two frames
    EXPECT_EQ(ends.size(), 5u);
    clip->setPaused(true);
    Runtime::get().advance(5000);
    EXPECT_EQ(ends.size(), 5u);
    clip->setPaused(false);
    Runtime::get().advance(200);
    EXPECT_EQ(ends.size(), 6u);
    clip->play("nowhere");  // a diagnostic; the play goes on
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(LabelClipTest, AListenerMayChangeTheCourseAtTheEndOfAPass) {
    clip->addEventListener(LabelEvent::LABEL_END, [this](Event&) {
        if (ends.size() == 1) clip->play("stand", 1);
        else clip->destroy();
    });
    clip->play("run", -1);
    Runtime::get().advance(400);
    EXPECT_EQ(clip->currentFrame(), 1);
    Runtime::get().advance(200);
    EXPECT_EQ(ends, (std::vector<std::string>{"run", "stand"}));
    EXPECT_TRUE(clip->destroyed());
    EXPECT_EQ(clip->totalFrames(), 0);
    Runtime::get().advance(1000);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(LabelClipTest, EveryPlayAnnouncesItsLabelOnceItsFirstFrameShows) {
    std::vector<std::pair<std::string, int>> starts;  // label, frame shown then
    clip->addEventListener(LabelEvent::LABEL_START, [&](Event& e) {
        starts.push_back({e.as<LabelEvent>()->label, clip->currentFrame()});
        if (e.as<LabelEvent>()->label == "run") clip->play("stand", 1);  // a listener may take another course
    });
    clip->play("run", -1);
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{{"run", 3}, {"stand", 1}}));
    Runtime::get().advance(1000);  // further passes and the end start nothing
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(ends, std::vector<std::string>{"stand"});
    clip->play("missing");  // a label the clip lacks starts nothing
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(LabelClipTest, AFollowerShowsTheLeadersFramesAndDestroyKeepsSharedFrames) {
    auto rider = make<BitmapClip>();
    auto frames = sheet();
    rider->setSheet(frames);
    rider->follow(clip);
    clip->play("run", 1);
    EXPECT_EQ(rider->currentFrame(), 3);
    Runtime::get().advance(200);
    EXPECT_EQ(rider->currentFrame(), 5);
    clip->follow(rider);  // a ring is refused
    EXPECT_EQ(clip->isPlaying(), true);

    rider->setDisposeFramesOnDestroy(false);
    rider->destroy();
    EXPECT_FALSE(frames->frames[0]->disposed());
    Runtime::get().advance(100);
    EXPECT_EQ(rider->currentFrame(), 0);
    clip->destroy();  // its own frames go
    EXPECT_TRUE(frames->frames.size() == 6);
}

TEST_F(LabelClipTest, FrameFunctionsRunWhenTheirFrameShows) {
    std::vector<int> seen;
    clip->setFrameFunction(4, [&] { seen.push_back(4); });
    clip->setFrameFunction(5, [&] {
        seen.push_back(5);
        if (seen.size() == 2) clip->play("stand", 1);  // changes the course: the step stops there
    });
    clip->play("run", 1);
    Runtime::get().advance(100);
    EXPECT_EQ(seen, (std::vector<int>{4}));
    Runtime::get().advance(100);
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->playingLabel(), "stand");

    clip->gotoAndStop(4);  // a goto shows the frame too
    EXPECT_EQ(seen.back(), 4);
    clip->setFrameFunction(4, nullptr);
    clip->gotoAndStop(3);
    clip->gotoAndStop(4);
    EXPECT_EQ(seen.size(), 3u);

    auto rider = make<BitmapClip>();  // a follower runs its own on the leader's frames
    rider->setSheet(sheet());
    int riderSaw = 0;
    rider->setFrameFunction(5, [&] { ++riderSaw; });
    rider->follow(clip);
    clip->gotoAndStop(5);
    EXPECT_EQ(riderSaw, 1);
    clip->clearFrameFunctions();
    const size_t before = seen.size();
    clip->gotoAndStop(5);
    EXPECT_EQ(seen.size(), before);
    clip->destroy();
}

TEST(ClipPlayer, DrivesAnEditorClipAtItsOwnRate) {
    Runtime::get().reset();
    auto mc = make<MovieClip>();
    std::vector<Frame> frames(4);
    frames[0].label = "idle";
    frames[2].label = "play";
    mc->setFrames(frames);
    auto player = make<ClipPlayer>(mc);
    player->setFrameRate(12);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(player->labels().size(), 2u);
    int ends = 0;
    player->addEventListener(LabelEvent::LABEL_END, [&](Event&) { ++ends; });
    player->play("play", -1);
    EXPECT_EQ(mc->currentFrame(), 3);
    Runtime::get().advance(100);  // steps come on display frames
    EXPECT_EQ(mc->currentFrame(), 4);
    Runtime::get().advance(1000);  // 12 steps: six passes of two frames
    EXPECT_EQ(ends, 6);
    EXPECT_FALSE(mc->isPlaying());  // the clip's own playhead never runs
}

// An editor clip of six frames: "start" 1-2, "glow" 3-4, "fade" 5-6.
class ClipPlayerTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::get().reset();
        auto mc = make<MovieClip>();
        std::vector<Frame> frames(6);
        frames[0].label = "start";
        frames[2].label = "glow";
        frames[4].label = "fade";
        mc->setFrames(frames);
        player = make<ClipPlayer>(mc);
        player->setFrameRate(10);  // a frame each 100 ms
        for (const char* type : {LabelEvent::LABEL_START, LabelEvent::LABEL_END, LabelEvent::TIMELINE_END})
            player->addEventListener(type, [this, type](Event& e) {
                events.push_back(std::string(type) + ":" + e.as<LabelEvent>()->label);
            });
    }
    std::shared_ptr<ClipPlayer> player;
    std::vector<std::string> events;
};

TEST_F(ClipPlayerTimelineTest, PlaysFromALabelAcrossLaterLabelsToTheTimelinesEnd) {
    player->playToEnd("start");
    EXPECT_EQ(player->clip()->currentFrame(), 1);
    Runtime::get().advance(400);  // frames 2 to 5
    EXPECT_EQ(player->clip()->currentFrame(), 5);
    EXPECT_TRUE(player->isPlaying());
    Runtime::get().advance(200);  // frame 6, then the end
    EXPECT_EQ(events, (std::vector<std::string>{"label_start:start", "timeline_end:start"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->clip()->currentFrame(), 6);
    Runtime::get().advance(1000);  // it stays on the last frame and reports once
    EXPECT_EQ(events.size(), 2u);

    events.clear();
    player->play("fade", 2);  // a label that reaches the last frame reports both ends per pass
    Runtime::get().advance(500);
    EXPECT_EQ(events, (std::vector<std::string>{"label_start:fade", "label_end:fade", "timeline_end:fade",
                                                "label_end:fade", "timeline_end:fade"}));
    events.clear();
    player->play("glow", 1);  // a label that ends earlier reports only its own end
    Runtime::get().advance(500);
    EXPECT_EQ(events, (std::vector<std::string>{"label_start:glow", "label_end:glow"}));
    player->playToEnd("missing");  // one diagnostic line; nothing changes
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->clip()->currentFrame(), 4);
}

TEST_F(ClipPlayerTimelineTest, AQueuedLabelFollowsTheLastPassAndAnyNewCourseDropsIt) {
    player->play("start", 2);
    player->queue("glow", 1);
    player->queue("fade", 1);  // a later queue replaces the waiting label
    EXPECT_EQ(player->queuedLabel(), "fade");
    Runtime::get().advance(400);  // two passes of two frames
    EXPECT_EQ(events, (std::vector<std::string>{"label_start:start", "label_end:start", "label_end:start",
                                                "label_start:fade"}));
    EXPECT_FALSE(player->hasQueued());
    EXPECT_EQ(player->clip()->currentFrame(), 5);
    Runtime::get().advance(200);
    EXPECT_EQ(events.back(), "timeline_end:fade");
    EXPECT_FALSE(player->isPlaying());

    events.clear();
    player->queue("glow", 1);  // nothing playing: it plays at once
    EXPECT_EQ(events, std::vector<std::string>{"label_start:glow"});
    player->queue("start", 1);
    player->stop();  // a stop drops the waiting label
    EXPECT_FALSE(player->hasQueued());
    player->playToEnd("glow");
    player->queue("start", 1);
    player->play("fade", 1);  // so does a new play
    EXPECT_FALSE(player->hasQueued());
    Runtime::get().advance(1000);
    EXPECT_EQ(player->playingLabel(), "fade");

    events.clear();
    player->playToEnd("glow");  // a play to the end may be followed too
    player->queue("start", 1);
    player->addEventListener(LabelEvent::TIMELINE_END, [this](Event&) {
        if (events.size() == 2) player->play("glow", 1);  // a listener's own course wins over the queue
    });
    Runtime::get().advance(500);
    EXPECT_EQ(events, (std::vector<std::string>{"label_start:glow", "timeline_end:glow", "label_start:glow"}));
    player->queue("missing");  // one diagnostic line; nothing waits
    EXPECT_FALSE(player->hasQueued());
}

TEST(SkinClassMade, TellsInstancesOfAClassFromOthers) {
    auto lib = SkinLibrary::parse(R"(<skins><clip class="Tab"><frame/><frame/></clip>
        <sprite class="Bar"><instance name="t" class="Tab"/></sprite></skins>)",
                                  "/tmp/");
    ASSERT_TRUE(lib);
    auto tab = lib->getClass("Tab");
    auto bar = std::dynamic_pointer_cast<DisplayObjectContainer>(lib->create("Bar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(tab.made(*lib->create("Tab")));
    EXPECT_TRUE(tab.made(*bar->getChildByName("t")));
    EXPECT_FALSE(tab.made(*bar));
    EXPECT_FALSE(tab.made(*make<MovieClip>()));
}

namespace {

// Two clips of the same sheet started together: one stepped by the frame
// loop, one in a dormant container, for the same plays.
struct Twins {
    std::shared_ptr<BitmapClip> stepped = make<BitmapClip>(), dormant = make<BitmapClip>();
    std::shared_ptr<Sprite> far = make<Sprite>();
    explicit Twins(double fps) {
        Runtime::get().reset();
        far->setDormant(true);
        far->addChild(dormant);
        const auto frames = sheet();  // the same pictures
        for (auto& clip : {stepped, dormant}) {
            clip->setSheet(frames);
            clip->setFrameRate(fps);
        }
    }
    void play(const std::string& label, int times = -1) {
        stepped->play(label, times);
        dormant->play(label, times);
    }
    bool dozing() const { return !dormant->hasEventListener(Event::ENTER_FRAME); }
    // The frame told, and once awake the frame shown, are the stepped one's.
    void expectSame(const std::string& where) const {
        EXPECT_EQ(dormant->currentFrame(), stepped->currentFrame()) << where;
        EXPECT_EQ(dormant->currentLabel(), stepped->currentLabel()) << where;
        EXPECT_EQ(dormant->isPlaying(), stepped->isPlaying()) << where;
        if (dozing()) return;
        EXPECT_EQ(dormant->bitmap()->bitmapData(), stepped->bitmap()->bitmapData()) << where;
        EXPECT_EQ(dormant->bitmap()->x(), stepped->bitmap()->x()) << where;
    }
};

}  // namespace

TEST(DormantLabelClip, LeavesTheFrameLoopAndShowsTheFrameItWouldHaveReached) {
    struct Case {
        double fps;
        const char* label;
        std::vector<double> spans;  // ms advanced between looks
    };
    const Case cases[] = {
        {3, "stand", {40, 333, 1000, 17, 2500}},  // an actor standing
        {12, "run", {33, 100, 1234, 7, 4000}},    // running
        {30, "", {1, 33.3, 500, 999}},            // a step on every display frame, every frame of the sheet
        {7.5, "run", {10000, 250, 61000}},        // long spans, the count moving its start
        {0.5, "stand", {1999, 2001, 4000}},       // slower than the display
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.label) + "@" + std::to_string(c.fps);
        Twins t(c.fps);
        const size_t listening = Runtime::get().frameListenerCount(EventType::ENTER_FRAME);
        t.play(c.label);
        EXPECT_TRUE(t.dozing()) << name;
        EXPECT_EQ(Runtime::get().frameListenerCount(EventType::ENTER_FRAME), listening + 1) << name;
        double at = 0;
        for (double span : c.spans) {
            Runtime::get().advance(span);
            at += span;
            t.expectSame(name + " dormant at " + std::to_string(at));
        }
        EXPECT_TRUE(t.dozing()) << name;
        t.far->setDormant(false);  // in view again: it shows the frame it reached
        EXPECT_FALSE(t.dozing()) << name;
        t.expectSame(name + " awake");
        for (double span : c.spans) {
            Runtime::get().advance(span);
            at += span;
            t.expectSame(name + " awake at " + std::to_string(at));
            t.far->setDormant(span > 100);  // and so on, dormant or not
        }
        t.far->setDormant(false);
        t.expectSame(name + " at the end");
    }
}

TEST(DormantLabelClip, StaysSteppedWhileAnythingButItsFrameWouldSeeTheSteps) {
    // Each case is set up alike on both twins: the clip, the container
    // above it, what the clip keeps alive, and a log of what is seen.
    using SetUp = std::function<void(const std::shared_ptr<BitmapClip>&, Sprite& above,
                                     std::vector<std::shared_ptr<DisplayObject>>& kept, std::vector<std::string>& log)>;
    struct Case {
        const char* what;
        SetUp setUp;
        int times = -1;
    };
    const Case cases[] = {
        {"a listener of its ends",
         [](const auto& clip, Sprite&, auto&, auto& log) {
             clip->addEventListener(LabelEvent::LABEL_END, [&log, raw = clip.get()](Event&) {
                 log.push_back("end at " + std::to_string(raw->currentFrame()));
             });
         }},
        {"a capture listener of its ends above it",
         [](const auto&, Sprite& above, auto&, auto& log) {
             above.addEventListener(
                 LabelEvent::TIMELINE_END, [&log](Event&) { log.push_back("timeline end"); }, true);
         }},
        {"a play of three passes", [](const auto&, Sprite&, auto&, auto&) {}, 3},
        {"a frame function", [](const auto& clip, Sprite&, auto&,
                                auto& log) { clip->setFrameFunction(4, [&log] { log.push_back("frame 4"); }); }},
        {"a follower",
         [](const auto& clip, Sprite&, auto& kept, auto& log) {
             auto rider = make<BitmapClip>();
             rider->setSheet(sheet());
             rider->follow(clip);
             rider->setFrameFunction(6, [&log] { log.push_back("rider at 6"); });
             kept.push_back(rider);
         }},
        {"a queued label",
         [](const auto& clip, Sprite&, auto&, auto&) {
             clip->play("stand");
             clip->queue("stand", 1);
         }},
    };
    for (const Case& c : cases) {
        Twins t(10);
        auto near = make<Sprite>();
        near->addChild(t.stepped);
        std::vector<std::shared_ptr<DisplayObject>> kept;
        std::vector<std::string> logs[2];
        const bool queued = std::string(c.what) == "a queued label";
        c.setUp(t.stepped, *near, kept, logs[0]);
        c.setUp(t.dormant, *t.far, kept, logs[1]);
        if (!queued) t.play("run", c.times);
        EXPECT_FALSE(t.dozing()) << c.what;
        for (double span : {50.0, 150.0, 700.0, 2000.0}) {
            Runtime::get().advance(span);
            t.expectSame(c.what);
        }
        EXPECT_EQ(logs[1], logs[0]) << c.what;
        EXPECT_TRUE(!logs[0].empty() || c.times > 0 || queued) << c.what;
    }
}

TEST(DormantLabelClip, WakesWhenItsCourseChangesAndGoesOnAsTheSteppedOne) {
    Twins t(12);
    std::vector<std::string> logs[2];
    t.play("run");
    Runtime::get().advance(1000);
    ASSERT_TRUE(t.dozing());
    // A listener of its ends, added now, hears the ends from now on.
    for (int i = 0; i < 2; ++i)
        (i ? t.dormant : t.stepped)->addEventListener(LabelEvent::LABEL_END, [&logs, i](Event&) {
            logs[i].push_back(std::to_string(Runtime::get().getTimer()));
        });
    EXPECT_FALSE(t.dozing());
    t.expectSame("a listener added");
    Runtime::get().advance(700);
    t.expectSame("heard");
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_FALSE(logs[0].empty());
    t.dormant->removeEventListeners(LabelEvent::LABEL_END);
    t.stepped->removeEventListeners(LabelEvent::LABEL_END);
    // Every change of course, made on both at once, dormant or not.
    const std::vector<std::pair<const char*, std::function<void(BitmapClip&)>>> changes = {
        {"a new play", [](BitmapClip& c) { c.play("stand"); }},
        {"a pause", [](BitmapClip& c) { c.setPaused(true); }},
        {"the end of the pause", [](BitmapClip& c) { c.setPaused(false); }},
        {"a new rate", [](BitmapClip& c) { c.setFrameRate(5); }},
        {"a play of the whole sheet", [](BitmapClip& c) { c.play(""); }},
        {"a stop", [](BitmapClip& c) { c.stop(); }},
        {"a play again", [](BitmapClip& c) { c.play("run"); }},
    };
    for (const auto& [what, change] : changes) {
        change(*t.stepped);
        change(*t.dormant);
        t.expectSame(what);
        for (double span : {20.0, 450.0, 1300.0}) {
            Runtime::get().advance(span);
            t.expectSame(what);
        }
    }
    // Taken out of the dormant container, it is stepped again.
    ASSERT_TRUE(t.dozing());
    t.far->removeChild(t.dormant);
    EXPECT_FALSE(t.dozing());
    t.expectSame("taken out");
    // Put into one, it dozes again.
    t.far->addChild(t.dormant);
    EXPECT_TRUE(t.dozing());
    Runtime::get().advance(3000);
    t.expectSame("put back");
}
