// A fight closed while its playback has work pending: the hit phase in its
// wait, a grenade in flight, a barrage, numbers and deaths in their queues,
// a dialogue waiting. Taking the fighters off, starting another fight or
// dropping the whole screen leaves that work without effect and touches
// nothing freed (the sanitizer run of this binary checks the last).
#include "GameMvc/GameFacade.h"
#include "PlaybackFixture.h"
#include "VO/GeneralFight.h"

using namespace fighttest;

namespace {

// An action for every kind of pending work.
std::vector<FightEntry> busyFight() {
    FightAttackVO barrage = withSkill(action("L1", 5, {hit("R1", -30), hit("R2", -30, 1, false)}), 301, 1, 3);
    FightAttackVO grenade = action("L2", 6, {hit("R3", -40, 1, false)});
    grenade.grenadeID = 2;
    FightAttackVO queue = action("L1", 7, {hit("R2", 0, FightEffectVO::BLOCK), hit("R1", -10), hit("R3", -10)});
    auto line = std::make_shared<TalkVO>();
    line->talk = "坚持住!";
    return {barrage, grenade, queue, FightTalk{line}, action("L3", 8, {hit("R1", -5)})};
}

}  // namespace

class LifetimeTest : public PlaybackFixture {};

TEST_F(LifetimeTest, TakingTheFightersOffLeavesTheirWorkWithoutEffect) {
    // Moments to close it at (from the start; the first tick comes at 450):
    // the skill's wait, the barrage, a number and a death queued, the
    // grenade in flight, a death after the landing, numbers of the third
    // action queued, the dialogue.
    for (int closeAt : {700, 1460, 1700, 2500, 3700, 4600, 5400}) {
        SCOPED_TRACE(closeAt);
        rt::Runtime::get().seedRandom(7);  // the same grenade flight each time
        play(busyFight());
        advance(closeAt);
        const auto& playback = screen->playback();
        const size_t waiting = playback.waitingNumbers() + playback.waitingDeaths();
        EXPECT_TRUE(closeAt != 1700 || waiting == 2u) << "a number and a death wait";
        EXPECT_TRUE(closeAt != 2500 || MoveTool::parabolaFlights().size() == 1u) << "the grenade flies";
        EXPECT_TRUE(closeAt != 3700 || (MoveTool::parabolaFlights().empty() && waiting == 1u)) << "a death waits";
        EXPECT_TRUE(closeAt != 4600 || playback.waitingNumbers() == 2u) << "two numbers wait";
        EXPECT_TRUE(closeAt != 5400 || resume) << "the dialogue waits";
        screen->removeAllFighter();
        EXPECT_FALSE(screen->isPlayFight());
        EXPECT_FALSE(screen->playback().stepTimerRunning());
        take();
        advance(4000);
        EXPECT_EQ(only({"tick", "H", "number", "bomb", "word", "restart", "death", "request"}),
                  std::vector<std::string>{})
            << "nothing of the closed fight shows";
        if (resume) resume();  // a dialogue that ends after its fight
        advance(1000);
        EXPECT_FALSE(screen->playback().stepTimerRunning());
        resume = nullptr;
    }
}

TEST_F(LifetimeTest, ANewFightIsNotPlayedByTheWorkOfTheOldOne) {
    play(busyFight());
    advance(FightPlayback::ROUND_TIME + 500);  // the barrage skill waits for its hit phase
    // The next fight, same keys, before the old one's hit phase.
    play(std::vector<FightEntry>{action("L3", 9, {hit("R1", -1)})});
    const int32_t before = screen->playback().RCurrentHp;
    advance(FightPlayback::ROUND_TIME + 1150);
    EXPECT_EQ(only({"tick", "H", "number", "restart"}),
              (std::vector<std::string>{"0 tick 09", "500 H", "500 number -1", "700 restart"}))
        << "the old skill's hit phase at 1000 did nothing";
    EXPECT_EQ(before - screen->playback().RCurrentHp, 1);
    EXPECT_EQ(fightOf(*screen->playback().fighter("R1")->data()).currentHP, 299);
}

TEST_F(LifetimeTest, TheScreenGoneMidPlaybackTouchesNothing) {
    for (int closeAt : {700, 1460, 1700, 2500, 3700, 4600, 5400}) {
        SCOPED_TRACE(closeAt);
        rt::Runtime::get().seedRandom(7);
        play(busyFight());
        advance(closeAt);
        std::weak_ptr<FightMediator> gone = screen;
        screen.reset();
        talks.reset();
        GameFacade::reset(ClassScope::Game);  // the facade drops the screen with its playback
        EXPECT_TRUE(gone.expired());
        for (int i = 0; i < 400; ++i) {
            rt::Runtime::get().advance(10);
            rt::Runtime::get().pump();
        }
        if (resume) resume();
        rt::Runtime::get().advance(1000);
        SetUp();  // a new screen for the next moment
    }
}
