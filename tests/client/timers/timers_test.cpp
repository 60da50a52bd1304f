/*
 * Steps the shared runtime's clock by hand to check timers, delayed and deferred calls, the
 * slow-frame watch and object pools without real waiting. The frame rate sets how long a frame
 * lasts and advance(ms) moves the clock, so the expected tick counts follow from those two
 * numbers. The runtime, InvalidRenderTool and FPSTool are process-wide, so the fixture clears the
 * first two before a test and stops or resets the tools after it. The pool test needs no clock and
 * does without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst.h"
#include "NoteRecorder.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"
#include "tool/BasicTimer.h"
#include "tool/DelayCallTool.h"
#include "tool/FPSTool.h"
#include "tool/Interval.h"
#include "tool/InvalidRenderTool.h"
#include "tool/ObjectPool.h"

namespace {

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        InvalidRenderTool::reset();
    }
    void TearDown() override {
        FPSTool::instance().stop();
        InvalidRenderTool::reset();
        // Tests here set rates as low as one frame in 5000 ms, so the rate is put back for
        // whatever runs next.
        rt::Runtime::get().setFrameRate(30);
    }
};

// Logs both events in one list so that their order can be checked. The listeners capture this, so
// an object must stay where it was built for as long as its timer may fire.
struct Counts {
    explicit Counts(BasicTimer& t) {
        t.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { log.push_back("timer"); });
        t.addEventListener(rt::TimerEvent::TIMER_COMPLETE, [this](rt::Event&) { log.push_back("complete"); });
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TimersTest, ASlowFrameCatchesUpEveryTick) {
    rt::Runtime::get().setFrameRate(1000.0 / 3500);  // one frame 3500 ms after the start
    BasicTimer timer(1000, 3);
    Counts c(timer);
    timer.start();
    rt::Runtime::get().advance(3500);
    // The single frame gathers 3500 ms, enough for three ticks of 1000. The third reaches the
    // repeat count, so "complete" follows it in the same frame.
    EXPECT_EQ(c.log, (std::vector<std::string>{"timer", "timer", "timer", "complete"}));
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_FALSE(timer.isRunnging());
    rt::Runtime::get().advance(7000);
    EXPECT_EQ(c.log.size(), 4u);
}

TEST_F(TimersTest, GatheredTimeSurvivesStopAndATickNeedsMoreThanTheDelay) {
    BasicTimer timer(1000);
    Counts c(timer);
    timer.start();
    rt::Runtime::get().advance(1000);
    EXPECT_TRUE(c.log.empty());  // exactly 1000 ms gathered: not yet
    // At 30 frames a second a frame lasts about 33.3 ms, so this brings one more frame and takes
    // the gathered time past 1000.
    rt::Runtime::get().advance(34);
    EXPECT_EQ(c.log.size(), 1u);
    // reset() also clears the count: the one tick above is forgotten, and the last check finds 1,
    // not 2.
    timer.reset();
    timer.start();
    rt::Runtime::get().advance(600);
    timer.stop();
    // Time that passes while the timer is stopped is not gathered; the 600 ms from before stay.
    rt::Runtime::get().advance(5000);
    timer.start();
    rt::Runtime::get().advance(400);
    // 600 + 400 is exactly 1000 again, which is still not more than the delay.
    EXPECT_EQ(c.log.size(), 1u);
    rt::Runtime::get().advance(40);
    EXPECT_EQ(c.log.size(), 2u);  // a little more than 400 further ms
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(TimersTest, AListenerMayStopOrResetInsideATick) {
    rt::Runtime::get().setFrameRate(1000.0 / 5000);
    BasicTimer timer(1000);
    int ticks = 0;
    timer.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) {
        // More ticks are due in this 5000 ms frame. The reset must end the catch-up at once, and
        // the loop may not write its own count or offset back afterwards.
        if (++ticks == 2) timer.reset();
    });
    timer.start();
    rt::Runtime::get().advance(5000);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_EQ(timer.offset(), 0);
}

TEST_F(TimersTest, IntervalsCallWithTheirArgumentsAndDelayedCallsRunOnce) {
    std::vector<std::string> calls;
    auto once = Interval::setTimeOut([&](int a, std::string b) { calls.push_back(std::to_string(a) + b); }, 100, 7,
                                     std::string("x"));
    rt::Runtime::get().advance(500);
    EXPECT_TRUE(calls.empty());  // not started
    once->start();
    rt::Runtime::get().advance(500);
    EXPECT_EQ(calls, std::vector<std::string>{"7x"});

    int n = 0;
    auto countdown = Interval::setInterval([&] { ++n; }, 1000);
    countdown->setRepeateCount(3);
    countdown->start();
    rt::Runtime::get().advance(1100);
    EXPECT_EQ(countdown->repeateCount() - countdown->currentCount(), 2);  // seconds left
    countdown->dispose();
    rt::Runtime::get().advance(5000);
    EXPECT_EQ(n, 1);

    int later = 0;
    // Unlike setTimeOut, this needs no start(), and it fires at exactly 800 ms instead of needing
    // more than the delay.
    DelayCallTool::delayCall(
        800, [&](int by) { later += by; }, 5);
    DelayCallTool::delayCall(800, std::function<void()>{});  // null: nothing
    rt::Runtime::get().advance(799);
    EXPECT_EQ(later, 0);
    rt::Runtime::get().advance(1);
    EXPECT_EQ(later, 5);
}

TEST_F(TimersTest, DeferredCallsRunOnceOnTheNextFrameWithTheLastArguments) {
    int key = 0, other = 0;
    std::vector<int> seen;
    // The address is the key. A later registration replaces the call but keeps its place, so 3
    // still runs before 10.
    for (int arg : {1, 2, 3}) InvalidRenderTool::registerFunction(&key, [&seen, arg] { seen.push_back(arg); });
    InvalidRenderTool::registerFunction(&other, [&] {
        seen.push_back(10);
        // Registered during the walk: runs in the same walk.
        InvalidRenderTool::registerFunction(&seen, [&] { seen.push_back(20); });
    });
    EXPECT_TRUE(seen.empty());
    rt::Runtime::get().advance(34);
    EXPECT_EQ(seen, (std::vector<int>{3, 10, 20}));
    rt::Runtime::get().advance(100);
    EXPECT_EQ(seen.size(), 3u);

    // A call that keeps asking for itself cannot hold the frame.
    std::function<void()> again = [&] {
        seen.push_back(0);
        InvalidRenderTool::registerFunction(&again, again);
    };
    InvalidRenderTool::registerFunction(&again, again);
    rt::Runtime::get().advance(34);
    // Each call registers itself again within the same walk, so only WALK_LIMIT ends it.
    EXPECT_EQ(seen.size(), 3u + InvalidRenderTool::WALK_LIMIT);
    // The call is still registered and refers to locals of this test, so it is dropped while they
    // live.
    InvalidRenderTool::reset();
}

TEST_F(TimersTest, FpsWatchReportsTheThirdSlowSampleInARow) {
    auto facade = std::make_shared<rt::Facade>();
    rt::Facade::setInstance(facade);
    auto watch = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::FPS_LOW_EVENT.name},
                                                             "FpsWatch");
    facade->registerMediator(watch);
    auto samples = [](int n, double fps) {
        rt::Runtime::get().setFrameRate(fps);
        // A sample spans 30 frames: at 10 frames a second one sample takes 3000 ms, at 30 it takes
        // 1000 ms.
        rt::Runtime::get().advance(n * 30 * 1000.0 / fps);
    };
    rt::Runtime::get().setFrameRate(10);
    FPSTool::instance().start();
    samples(2, 10);
    EXPECT_EQ(watch->count(EventConst::FPS_LOW_EVENT), 0u);
    samples(2, 10);
    // The third and the fourth slow sample each report, so a long run keeps reporting.
    EXPECT_EQ(watch->count(EventConst::FPS_LOW_EVENT), 2u);
    // One good sample breaks the run, so the next two slow ones count as first and second and stay
    // silent.
    samples(1, 30);
    samples(2, 10);
    EXPECT_EQ(watch->count(EventConst::FPS_LOW_EVENT), 2u);
    samples(1, 10);
    EXPECT_EQ(watch->count(EventConst::FPS_LOW_EVENT), 3u);
    FPSTool::instance().stop();
    samples(5, 10);
    EXPECT_EQ(watch->count(EventConst::FPS_LOW_EVENT), 3u);
    rt::Facade::setInstance(nullptr);
}

TEST(ObjectPoolTest, HandsOutTheObjectGivenBackLongestAgo) {
    struct Thing {
        int id = 0;
    };
    struct Holder {
        explicit Holder(std::shared_ptr<Thing> t) : thing(std::move(t)) {}
        std::shared_ptr<Thing> thing;
    };
    auto& pool = ObjectPool<Thing>::getPool();
    EXPECT_EQ(&pool, &ObjectPool<Thing>::getPool());
    auto a = pool.getObject(), b = pool.getObject();
    EXPECT_NE(a, b);
    pool.returnObject(a);
    pool.returnObject(b);
    EXPECT_EQ(pool.getObject(), a);
    EXPECT_EQ(pool.getObject(), b);
    // Holder has no default constructor, so this pool has to supply the Thing it is built with.
    auto held = ObjectPool<Holder>::getPoolByTwoClass<Thing>().getObject();
    ASSERT_TRUE(held->thing);
    int made = 0;
    auto& keyed = ObjectPool<Thing>::getPoolByKey("fight/num1", [&] {
        ++made;
        return std::make_shared<Thing>();
    });
    keyed.getObject();
    EXPECT_EQ(made, 1);
    // The key already has its pool, so the null factory is not needed.
    EXPECT_EQ(&keyed, &ObjectPool<Thing>::getPoolByKey("fight/num1", nullptr));
}

TEST_F(TimersTest, AListenerMayDropTheTimerItHears) {
    // Countdown labels drop their timer when it completes, or on a tick
    // while later ticks of the same frame are still due.
    rt::Runtime::get().setFrameRate(1000.0 / 3500);
    auto done = std::make_shared<BasicTimer>(1000, 2);
    int completes = 0;
    done->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [&](rt::Event&) {
        ++completes;
        // This drops the test's pointer, not the timer's count. The timer is in the middle of its
        // own dispatch and must stay alive until that returns.
        done.reset();
    });
    done->start();
    std::shared_ptr<Interval> ticking;
    int ticks = 0;
    ticking = Interval::setInterval(
        [&] {
            ++ticks;
            // The interval owns the callback now running, so both must outlive this line even
            // though the last outside pointer goes.
            ticking.reset();
        },
        1000);
    ticking->start();
    rt::Runtime::get().advance(3500);  // three ticks due in one frame
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(done, nullptr);
    EXPECT_EQ(ticks, 1) << "the dropped timer ticks no more";
    EXPECT_EQ(ticking, nullptr);
}
