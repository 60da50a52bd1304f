// The VIP trial countdown, the elite copy ticker and the chat store's small
// form, on the manual clock.
#include "ChatBodies.h"
#include "SessionFixture.h"

#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"
#include "VO/ArgsInitVo.h"

using namespace session;

namespace {

using SessionProxies = SessionFixture;

// Keeps the values in the order they arrived and skips a note whose body is not a trial value, so
// a test can compare the whole sequence.
std::vector<int32_t> trialValues(const Recorder& r) {
    std::vector<int32_t> out;
    for (const auto& n : r.notes)
        if (const int32_t* v = n.body(EventConst::UPDATE_VIP_EXP_TIME)) out.push_back(*v);
    return out;
}

TEST_F(SessionProxies, TheTrialCountsDownOnceASecondToZero) {
    auto r = record({EventConst::UPDATE_VIP_EXP_TIME});
    vip->setExperienceTime(5);
    EXPECT_EQ(trialValues(*r), (std::vector<int32_t>{5}));
    // Five steps reach zero; the three spare ones would append -1 and lower if the countdown did
    // not end there.
    for (int i = 0; i < 8; ++i) rt::Runtime::get().advance(1001);
    EXPECT_EQ(trialValues(*r), (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(vip->experienceTime(), 5) << "the countdown does not change the state";
    EXPECT_FALSE(vip->counting());
}

TEST_F(SessionProxies, ANewTrialValueStopsTheCountdownFirst) {
    auto r = record({EventConst::UPDATE_VIP_EXP_TIME});
    vip->setExperienceTime(3);
    rt::Runtime::get().advance(1100);
    // The 1100 ms step above gave the 2. Here -7 is announced as -1, and 0 as itself. Had the
    // first countdown survived, the five steps below would append more values.
    vip->setExperienceTime(-7);
    vip->setExperienceTime(0);
    for (int i = 0; i < 5; ++i) rt::Runtime::get().advance(1001);
    EXPECT_EQ(trialValues(*r), (std::vector<int32_t>{3, 2, -1, 0}));
}

TEST_F(SessionProxies, TheEliteTickerStartsOnceAndCountsTheWindowDown) {
    auto r = record({EventConst::ELITE_CHANGE_TIME});
    rt::Runtime::get().advance(2500);
    // At 2500 ms the clock counts as 2 whole seconds, so the end is kept as second 3663. At 3500
    // ms, 3663 - 3 leaves 3660 seconds, shown as 01:01:00.
    copy->setWindow(true, 3661);
    EXPECT_EQ(copy->lastTime, 2 + 3661);
    copy->timerStart();
    copy->timerStart();
    rt::Runtime::get().advance(1000);
    ASSERT_EQ(r->notes.size(), 2u) << "one tick at once, one a second, one ticker";
    EXPECT_EQ(r->notes[0].body(EventConst::ELITE_CHANGE_TIME)->timeLeft, "01:01:01");
    EXPECT_EQ(r->notes[1].body(EventConst::ELITE_CHANGE_TIME)->timeLeft, "01:01:00");
    // The end now lies 30 seconds in the past, and the text stops at zero instead of going
    // negative.
    copy->setWindow(false, -30);
    EXPECT_EQ(copy->getLastTimeStr(), "00:00:00");
}

TEST_F(SessionProxies, TheChatStoreFilesTrimsAndThrottles) {
    // These are w0 to w59. With w10 at the front afterwards, the ten oldest were dropped from the
    // head.
    for (int i = 0; i < 60; ++i) chat->AddMessage({1, 0, "w" + std::to_string(i)});
    chat->AddMessage({ChatProxy::CHAT_SYSTEM, 1, "s"});
    chat->AddMessage({11, 0, "warn"});
    chat->AddMessage({9, 0, "nowhere"});
    EXPECT_EQ(chat->lines(1).size(), ChatProxy::MessageCount);
    EXPECT_TRUE(chat->lines(1).front().ends_with("w10"));
    EXPECT_EQ(testsupport::chatBodies(chat->lines(4)), (std::vector<std::string>{"s", "warn"}));
    EXPECT_EQ(chat->lines(5).size(), ChatProxy::MessageCount);
    EXPECT_EQ(testsupport::chatBodies(std::vector<std::string>{chat->lines(5).back()}),
              std::vector<std::string>{"warn"})
        << "system line 's' stays in channel 4 alone";
    EXPECT_TRUE(trace.contains("channel 9"));

    EXPECT_TRUE(chat->GetMessage(1).has_value());
    EXPECT_FALSE(chat->GetMessage(1).has_value()) << "within the window";
    rt::Runtime::get().advance(ChatProxy::REFRESH_MS);
    EXPECT_TRUE(chat->GetMessage(1).has_value());
    // The clock does not move after the last read, so the next one still falls within REFRESH_MS
    // of it.
    chat->AddMessage({ChatProxy::CHAT_SYSTEM, 1, "t"});
    EXPECT_TRUE(chat->GetMessage(4).has_value()) << "a system line clears the window";
}

TEST_F(SessionProxies, TheSendTestWaitsTheSessionInterval) {
    GameFacade::getInstance().registerCommand<R_ArgsInitCmd>(PacketConst::ARGS_INIT_R);
    receive(
        PacketConst::ARGS_INIT,
        PacketBytes().i16(2000).i16(0).i32(0).i32(0).i32(1).i32(1).i32(0).i32(600).boolean(true).i16(0).i8(0).i8(0));
    rt::Runtime::get().advance(2500);
    EXPECT_TRUE(chat->getUpTime().mayGo);
    rt::Runtime::get().advance(500);
    // The granted test above restarted the interval, so elapsed counts from 2500 ms and not from
    // the start.
    const auto wait = chat->getUpTime();
    EXPECT_FALSE(wait.mayGo);
    EXPECT_EQ(wait.elapsed, 500);
    EXPECT_EQ(wait.warning, "请2秒后再发言");
    // 500 + 1501 is 2001 ms since the granted test, just past the 2000 of the packet. The refused
    // test in between must not restart the interval, or only 1501 ms would have passed.
    rt::Runtime::get().advance(1501);
    EXPECT_TRUE(chat->getUpTime().mayGo);
    EXPECT_EQ(vip->expTotalTime, 600) << "the trial length went to its owner";
    // The session arguments are static and would otherwise carry over into later tests.
    ArgsInitVo::reset();
}

}  // namespace
