#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>

#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Sprite.h"

using namespace rt;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }
};

TEST_F(TimeTest, TimeoutsAndIntervalsFireInDueOrder) {
    std::vector<std::string> log;
    auto stamp = [&](const std::string& s) { log.push_back(s + "@" + std::to_string(getTimer())); };
    setTimeout([&] { stamp("t250"); }, 250);
    auto iv = setInterval([&] { stamp("i100"); }, 100);
    setTimeout([&] { stamp("t100"); }, 100);  // same due time as the first tick: scheduled later, runs later
    Runtime::get().advance(350);
    clearInterval(iv);
    Runtime::get().advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"i100@100", "t100@100", "i100@200", "t250@250", "i100@300"}));
    EXPECT_EQ(getTimer(), 1350);
}

// An owner holding its timers in a scope, as mediators and views do.
struct TimedOwner {
    explicit TimedOwner(std::vector<std::string>* l) : log(l) {}
    std::vector<std::string>* log;
    TimerScope timers;
    void note(const std::string& s) { log->push_back(s + "@" + std::to_string(getTimer())); }
};

TEST_F(TimeTest, TimerScopeTimersEndWithTheirOwner) {
    std::vector<std::string> log;
    auto owner = std::make_unique<TimedOwner>(&log);
    owner->timers.after(100, [o = owner.get()] { o->note("once"); });
    owner->timers.every(40, [o = owner.get()] { o->note("tick"); });
    EXPECT_TRUE(owner->timers.running());
    Runtime::get().advance(90);
    owner.reset();  // both still pending: neither may touch the dead owner
    Runtime::get().advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@40", "tick@80"}));

    // stop(), stop(id) and re-arming.
    log.clear();
    TimedOwner o(&log);
    const TimeoutId a = o.timers.after(50, [&] { o.note("a"); });
    o.timers.after(60, [&] { o.note("b"); });
    o.timers.stop(a);
    o.timers.stop(a + 1000);  // not one of its own: nothing happens
    Runtime::get().advance(100);
    EXPECT_FALSE(o.timers.running());
    o.timers.every(10, [&] { o.note("old"); });
    o.timers.stop();
    o.timers.after(10, [&] { o.note("new"); });
    Runtime::get().advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"b@1150", "new@1200"}));
}

TEST_F(TimeTest, TimerScopeCallbacksMayStopRearmOrDestroyTheOwner) {
    std::vector<std::string> log;
    TimedOwner o(&log);
    // An interval that stops its own scope, then one that re-arms it from
    // a one-shot timer.
    o.timers.every(10, [&] {
        o.note("stops");
        o.timers.stop();
    });
    Runtime::get().advance(50);
    o.timers.after(10, [&] {
        o.note("rearms");
        o.timers.after(10, [&] { o.note("again"); });
    });
    Runtime::get().advance(50);
    EXPECT_FALSE(o.timers.running());
    EXPECT_EQ(log, (std::vector<std::string>{"stops@10", "rearms@60", "again@70"}));

    // An interval whose tick destroys the owner, with another timer of the
    // same scope still due: nothing more fires.
    log.clear();
    auto dying = std::make_unique<TimedOwner>(&log);
    dying->timers.every(10, [&] {
        dying->note("last");
        dying.reset();
    });
    dying->timers.after(15, [&] { log.push_back("after death"); });
    Runtime::get().advance(100);
    EXPECT_EQ(dying, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"last@110"}));
}

// A callback may be the last owner of the scope holding its own timer:
// dropping the callback (a reset of the runtime, a cancel) runs the scope's
// destructor, which cancels that same timer again.
TEST_F(TimeTest, ACallbackOwningItsOwnScopeIsDroppedOnce) {
    for (bool byReset : {true, false}) {
        auto scope = std::make_shared<TimerScope>();
        int fired = 0;
        const TimeoutId interval = scope->every(10, [scope, &fired] { ++fired; });
        scope->after(15, [scope, &fired] { ++fired; });
        const std::weak_ptr<TimerScope> alive = scope;
        scope.reset();
        Runtime::get().advance(25);  // 10, 15, 20: the interval's callback is the last owner
        EXPECT_EQ(fired, 3);
        if (byReset) Runtime::get().reset();
        else clearInterval(interval);
        EXPECT_TRUE(alive.expired());
        Runtime::get().advance(100);
        EXPECT_EQ(fired, 3);
    }
}

TEST_F(TimeTest, CatchUpFiresEachTickOnce) {
    Timer t(33);
    std::vector<int64_t> at;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { at.push_back(getTimer()); });
    t.start();
    Runtime::get().advance(100);  // three ticks due in one step
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 33);
    EXPECT_EQ(at[1], 66);
    EXPECT_EQ(at[2], 99);
    EXPECT_EQ(t.currentCount(), 3);
}

TEST_F(TimeTest, TimerRepeatCountAndComplete) {
    Timer t(1000, 3);
    int ticks = 0, done = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++done; });
    t.start();
    Runtime::get().advance(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.running());
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    t.start();
    Runtime::get().advance(1000);
    EXPECT_EQ(ticks, 4);
}

// The owner may drop its timer from the listener of the last tick.
TEST_F(TimeTest, TimerDestroyedByItsLastTick) {
    auto t = std::make_unique<Timer>(100, 2);
    int ticks = 0;
    t->addEventListener(TimerEvent::TIMER, [&](Event&) {
        if (++ticks == 2) t.reset();
    });
    t->start();
    Runtime::get().advance(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(t, nullptr);
}

TEST_F(TimeTest, ChangesInsideCallbacks) {
    std::vector<std::string> log;
    Timer t(100);
    TimeoutId late = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) {
        log.push_back("tick" + std::to_string(t.currentCount()));
        if (t.currentCount() == 1) {
            setTimeout([&] { log.push_back("nested@" + std::to_string(getTimer())); }, 50);
            late = setTimeout([&] { log.push_back("cancelled"); }, 60);
        }
        if (t.currentCount() == 2) t.stop();
    });
    setTimeout([&] { clearTimeout(late); }, 155);
    t.start();
    Runtime::get().advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick1", "nested@150", "tick2"}));

    // An interval that clears itself in its first call runs once.
    int runs = 0;
    TimeoutId self = 0;
    self = setInterval(
        [&] {
            ++runs;
            clearInterval(self);
        },
        10);
    Runtime::get().advance(100);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeTest, FramesAtTheStageRate) {
    auto s = make<Sprite>();  // enterFrame reaches objects whether or not they are on a stage
    int frames = 0;
    auto id = s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    Runtime::get().advance(1000);
    EXPECT_EQ(frames, 30);
    s->removeEventListener(id);
    Runtime::get().advance(1000);
    EXPECT_EQ(frames, 30);

    // A listener that removes itself and adds another during a frame.
    std::vector<std::string> log;
    auto other = make<Sprite>();
    ListenerId first = 0;
    first = s->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("first");
        s->removeEventListener(first);
        other->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("second"); });
    });
    Runtime::get().advance(1000.0 / 30 * 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimeTest, AFrameIsHeardByEachListenerAtItsOwnObjectOnly) {
    // A frame is no event of the tree: a parent listening (capture or not)
    // hears its own frame once, never its children's.
    auto parent = make<Sprite>(), child = make<Sprite>();
    parent->addChild(child);
    std::vector<std::string> log;
    auto note = [&](const char* who) {
        return [&log, who](Event& e) {
            log.push_back(std::string(who) + (e.eventPhase() == EventPhase::AtTarget ? " at target" : " elsewhere") +
                          (e.target() == e.currentTarget() ? "" : " of another"));
        };
    };
    parent->addEventListener(Event::ENTER_FRAME, note("parent"));
    parent->addEventListener(Event::ENTER_FRAME, note("parent capturing"), true);
    child->addEventListener(Event::ENTER_FRAME, note("child"));
    child->addEventListener(Event::ENTER_FRAME, note("child again"));
    Runtime::get().advance(1000.0 / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"parent at target", "child at target", "child again at target"}));
}

TEST_F(TimeTest, WallClockAndRandomAreInjectable) {
    Runtime::get().setWallClock([] { return 1700000000.5; });
    EXPECT_DOUBLE_EQ(Runtime::get().wallSeconds(), 1700000000.5);
    Runtime::get().seedRandom(7);
    double a = Runtime::get().randomUnit();
    Runtime::get().seedRandom(7);
    EXPECT_DOUBLE_EQ(Runtime::get().randomUnit(), a);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 1.0);
}

TEST_F(TimeTest, PollersRunEveryTurnAndCanRemoveThemselves) {
    int polls = 0;
    Runtime::HookId id = 0;
    id = Runtime::get().addPoller([&] {
        if (++polls == 3) Runtime::get().removePoller(id);
    });
    Runtime::get().pump();
    Runtime::get().advance(100);  // pumps around each frame
    Runtime::get().pump();
    EXPECT_EQ(polls, 3);
}

// A failing timer, poller or frame listener is reported and the loop goes
// on with the rest of its work.
TEST_F(TimeTest, FailuresInLoopWorkAreContained) {
    std::vector<std::string> log;
    setTimeout([] { throw std::runtime_error("timer broke"); }, 10);
    setTimeout([&] { log.push_back("later timer"); }, 20);
    auto poller = Runtime::get().addPoller([] { throw 7; });
    auto a = make<Sprite>(), b = make<Sprite>();
    a->addEventListener(Event::ENTER_FRAME, [](Event&) { throw std::runtime_error("frame broke"); });
    int frames = 0;
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    Runtime::get().advance(100);
    Runtime::get().removePoller(poller);
    EXPECT_EQ(log, std::vector<std::string>{"later timer"});
    EXPECT_EQ(frames, 3);
}
