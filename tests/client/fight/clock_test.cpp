// The fight clock: from the tick of an action to the next tick, for each
// kind of action and vocation, at normal and fourfold speed, as an event
// log on the manual clock (times from the tick): the hit phase (the top
// bar moves), the numbers, the restart of the step timer, the deaths and
// the next tick; a grenade's landing, a dialogue, the counter-attack text.
#include <algorithm>

#include "PlaybackFixture.h"
#include "VO/GeneralVOPtr.h"

using namespace fighttest;

namespace {

enum class Kind { Attack, Skill, Actorless };

struct ClockCase {
    const char* name;
    Kind kind;
    uint32_t vocation;
    bool fourfold;
    int hit, restart, next;  // ms after the tick
};

// The table of the fight clock.
const ClockCase kClock[] = {
    {"attack, vocation 1", Kind::Attack, 1, false, 500, 700, 1150},
    {"attack, vocation 1, fourfold", Kind::Attack, 1, true, 125, 175, 625},
    {"attack, vocation 2", Kind::Attack, 2, false, 600, 800, 1250},
    {"attack, vocation 2, fourfold", Kind::Attack, 2, true, 150, 200, 650},
    {"attack, vocation 5", Kind::Attack, 5, false, 500, 700, 1150},
    {"skill, vocation 1", Kind::Skill, 1, false, 1000, 1200, 1650},
    {"skill, vocation 1, fourfold", Kind::Skill, 1, true, 250, 300, 750},
    {"skill, vocation 2", Kind::Skill, 2, false, 400, 600, 1050},
    {"skill, vocation 2, fourfold", Kind::Skill, 2, true, 100, 150, 600},
    {"skill, vocation 3", Kind::Skill, 3, false, 500, 700, 1150},
    {"skill, vocation 3, fourfold", Kind::Skill, 3, true, 125, 175, 625},
    {"skill, vocation 4", Kind::Skill, 4, false, 1200, 1400, 1850},
    {"skill, vocation 4, fourfold", Kind::Skill, 4, true, 300, 350, 800},
    {"skill, vocation 5", Kind::Skill, 5, false, 1500, 1700, 2150},
    {"skill, vocation 5, fourfold", Kind::Skill, 5, true, 375, 425, 875},
    {"no actor on screen", Kind::Actorless, 1, false, 0, 200, 650},
    {"no actor on screen, fourfold", Kind::Actorless, 1, true, 0, 50, 500},
};

// Lines in the order the log writes one moment's changes.
int rank(const std::string& line) {
    static const char* order[] = {"tick", "H", "number", "bomb", "word", "restart", "death", "request", "note"};
    const std::string what = line.substr(line.find(' ') + 1);
    for (int i = 0; i < 9; ++i)
        if (what.rfind(order[i], 0) == 0) return i;
    return 9;
}

std::vector<std::string> sorted(std::vector<std::pair<int, std::string>> lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : rank(" " + a.second) < rank(" " + b.second);
    });
    std::vector<std::string> out;
    for (const auto& [t, what] : lines) out.push_back(std::to_string(t) + " " + what);
    return out;
}

}  // namespace

class ClockTest : public PlaybackFixture {};

TEST_F(ClockTest, FromTickToNextTickByKindVocationAndSpeed) {
    for (const ClockCase& c : kClock) {
        SCOPED_TRACE(c.name);
        proxy->isPlayAgain = c.fourfold;  // only replays have the speed buttons
        const double t = c.fourfold ? 0.25 : 1;
        std::vector<GeneralVOPtr> fighters = {record("A", "L", c.vocation, 0), record("R1", "R", 1, 0)};
        if (c.kind == Kind::Actorless) fighters.erase(fighters.begin());
        FightAttackVO first = action("A", 5, {hit("R1", -40, FightEffectVO::HP, false)});
        if (c.kind == Kind::Skill) first = withSkill(first, 301, 1, 0);
        const FightAttackVO second = action("A", 6, {});
        play(std::vector<FightEntry>{first, second}, c.fourfold, fighters);
        if (c.fourfold) screen->speedHandle(true);

        std::vector<std::pair<int, std::string>> expected = {
            {0, "tick 05"}, {c.restart, "restart"}, {c.next, "tick 06"}};
        if (c.kind != Kind::Actorless) expected.push_back({c.hit, "H"});  // the top bar moves with an actor only
        if (c.kind == Kind::Skill) expected.push_back({0, "word skill0"});
        // The number takes the slot after the skill's name.
        expected.push_back({c.hit + (c.kind == Kind::Skill ? int(200 * t) : 0), "number -40"});
        const int death = c.hit + int(800 * t);
        if (death <= c.next) expected.push_back({death, "death R1"});
        advance(FightPlayback::ROUND_TIME + c.next);
        EXPECT_EQ(take(), sorted(expected));
        if (death > c.next) {
            advance(death - c.next);
            EXPECT_EQ(only({"death"}), (std::vector<std::string>{std::to_string(death) + " death R1"}))
                << "at normal speed the next action comes before the death";
        }
        screen->removeAllFighter();
    }
}

TEST_F(ClockTest, AGrenadeHitsWhenItLands) {
    for (bool fourfold : {false, true}) {
        SCOPED_TRACE(fourfold ? "fourfold" : "normal");
        FightAttackVO throwIt = action("L1", 5, {hit("R1", -60)});
        throwIt.grenadeID = 1;
        play(std::vector<FightEntry>{throwIt, action("L1", 6, {})}, fourfold);
        if (fourfold) screen->speedHandle(true);
        advance(FightPlayback::ROUND_TIME + 3000);
        const auto hits = only({"H"});
        ASSERT_EQ(hits.size(), 1u);
        const int landing = std::stoi(hits[0]);
        EXPECT_GT(landing, 0) << "the grenade flies first";
        const int tail = fourfold ? 50 : 200;
        auto ticks = only({"restart", "tick"});
        ticks.resize(std::min<size_t>(ticks.size(), 3));  // up to the next tick
        EXPECT_EQ(ticks, (std::vector<std::string>{"0 tick 05", std::to_string(landing + tail) + " restart",
                                                   std::to_string(landing + tail + 450) + " tick 06"}));
        EXPECT_EQ(only({"number"}), (std::vector<std::string>{std::to_string(landing) + " number -60"}));
        screen->removeAllFighter();
    }
}

TEST_F(ClockTest, ASkillWithACounterAttackTextPushesTheNumberOneSlot) {
    for (bool counter : {false, true}) {
        SCOPED_TRACE(counter ? "counter-attack" : "plain");
        FightAttackVO skill = withSkill(action("L1", 5, {hit("R1", -40)}), 301, 1, 0);
        skill.isFightBack = counter;
        play(std::vector<FightAttackVO>{skill, action("L1", 6, {})});
        advance(FightPlayback::ROUND_TIME + 1650);
        std::vector<std::string> expected = {"0 tick 05", "0 word skill0"};
        if (counter) expected.push_back("200 word FightBackSkin");
        expected.insert(expected.end(),
                        {"1000 H", counter ? "1400 number -40" : "1200 number -40", "1200 restart", "1650 tick 06"});
        std::vector<std::string> got = take();
        std::stable_sort(got.begin(), got.end(), [](const auto& a, const auto& b) {
            return std::stoi(a) != std::stoi(b) ? std::stoi(a) < std::stoi(b) : rank(a) < rank(b);
        });
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return std::stoi(a) != std::stoi(b) ? std::stoi(a) < std::stoi(b) : rank(a) < rank(b);
        });
        EXPECT_EQ(got, expected);
        screen->removeAllFighter();
    }
}

TEST_F(ClockTest, ATalkStopsTheClockUntilTheDialogueCallsBack) {
    auto line = std::make_shared<TalkVO>();
    line->talk = "冲啊!";
    play(std::vector<FightEntry>{FightTalk{line}, action("L1", 5, {hit("R1", -10)})});
    advance(FightPlayback::ROUND_TIME + 2000);
    EXPECT_EQ(take(), (std::vector<std::string>{"0 note SHOW_TALK"})) << "nothing goes on while the dialogue shows";
    ASSERT_TRUE(resume);
    resume();
    compare(sample());
    advance(450);
    EXPECT_EQ(only({"tick", "restart"}), (std::vector<std::string>{"2000 restart", "2450 tick 05"}));
}

TEST_F(ClockTest, TheStepTimerIsNeverScaled) {
    // A replay at fourfold speed: the waits inside the actions shrink, the
    // 450 ms between the restart and the next tick does not.
    play(std::vector<FightAttackVO>{action("L1", 5, {hit("R1", -1)}), action("L1", 6, {hit("R1", -1)}),
                                    action("L1", 7, {hit("R1", -1)})},
         true);
    advance(FightPlayback::ROUND_TIME + 1150);  // the second tick at normal speed
    screen->speedHandle(true);                  // applies to what is scheduled from now
    advance(1200);
    // The second action's wait was scheduled before the change, its tail after.
    EXPECT_EQ(only({"tick", "restart"}), (std::vector<std::string>{"0 tick 05", "700 restart", "1150 tick 06",
                                                                   "1700 restart", "2150 tick 07", "2325 restart"}));
}
