// What a hit shows: the one first-in first-out queue of numbers, the hit
// point rules by actor and kind of hit (the top bar's sums, the reactions,
// the kinds of digits), misses, hurt clips and the barrage, buffs, talents
// and the deaths of a hit phase.
#include "PlaybackFixture.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "view/fight/FightBuffTool.h"

using namespace fighttest;

class HitsTest : public PlaybackFixture {
protected:
    // The clips of the class now on the screen.
    std::vector<std::shared_ptr<rt::DisplayObject>> clipsOf(const std::string& library, const std::string& cls) {
        // The result holds shared pointers, so a clip stays valid for the caller even if the
        // container drops it in the meantime.
        std::vector<std::shared_ptr<rt::DisplayObject>> out;
        const auto skin = rt::getSkinClass(library, cls);
        // Hidden children are left out, so a clip counts only while it can be seen.
        for (const auto& child : screen->viewContainer()->children())
            if (skin.made(*child) && child->visible()) out.push_back(child);
        return out;
    }
    // A higher index is drawn later, so a clip one above its target's index lies directly over it.
    int depth(const rt::DisplayObject& o) { return screen->viewContainer()->getChildIndex(&o); }
    // There is no check for an unknown key: the fighter must be in the current fight.
    Fighter& f(const std::string& key) { return *screen->playback().fighter(key); }
};

TEST_F(HitsTest, NumbersShowInTheOrderTheyWereQueued) {
    // A replay: the first action queues its number in slot 6 at normal
    // speed (due 1200 ms after its hit phase); the second, at fourfold
    // speed, queues one in slot 1 that falls due first and shows the older.
    const uint32_t block = FightEffectVO::BLOCK;
    // The six blocks take slots 0 to 5, which leaves slot 6 for the number: 6 x 200 ms after the
    // hit phase at 500 is 1700.
    FightAttackVO first = action("L1", 5,
                                 {hit("R2", 0, block), hit("R3", 0, block), hit("R2", 0, block), hit("R3", 0, block),
                                  hit("R2", 0, block), hit("R3", 0, block), hit("R1", -11)});
    FightAttackVO second = action("L1", 6, {hit("R2", 0, block), hit("R1", -22)});
    play(std::vector<FightAttackVO>{first, second}, true);
    // Stops 710 ms after the first tick: the first hit phase at 500 has set its delays at normal
    // speed, and the second tick at 1150 is still to come.
    advance(FightPlayback::ROUND_TIME + 710);
    screen->speedHandle(true);
    advance(1100);
    // At fourfold speed the second hit phase comes 500 / 4 = 125 ms after its tick, at 1275, and
    // slot 1 adds 200 / 4 = 50. So 1325 is the second action's moment, yet it shows -11, the head
    // of the queue. The first action's own moment, 1700, then shows -22.
    EXPECT_EQ(only({"tick", "number"}),
              (std::vector<std::string>{"0 tick 05", "1150 tick 06", "1325 number -11", "1700 number -22"}));
    EXPECT_EQ(screen->playback().waitingNumbers(), 0u);
}

TEST_F(HitsTest, HitPointRulesByActorAndKindOfHit) {
    struct Case {
        const char* name;
        std::string actor;  // key in sides()
        int32_t targetHp;   // R1's hit points left
        int32_t point;
        bool bomb;
        int32_t topBarDrop;  // of side R
        int32_t hpAfter;     // R1's currentHP after the hit
        const char* shown;   // the number line
        const char* kind;    // the digits
    };
    const Case cases[] = {
        {"a loss beyond what is left", "L1", 120, -500, false, 120, 0, "number -500", "hurt"},
        {"vocation 3 counts the whole loss", "L3", 120, -500, false, 500, 0, "number -500", "hurt"},
        {"a heal with the bomb flag rises as a heal", "L1", 120, 30, true, -30, 150, "number +30", "heal"},
        {"a bomb loss", "L1", 300, -70, true, 70, 230, "bomb -70", "bomb"},
    };
    // Each case starts a fight of its own, so neither hit points nor sums carry over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fighters = sides();
        // Index 3 of sides() is R1, the target in each case. Its hit points must be set before
        // initFighter, which is when the fighters are made from them.
        fightOf(*fighters[3]).currentHP = c.targetHp;
        FightAttackVO a = action(c.actor, 5, {hit("R1", c.point)});
        a.isBomb = c.bomb;
        proxy->isPlayAgain = false;
        screen->removeAllFighter();
        screen->initFighter(fighters);
        screen->startFight(std::vector<FightEntry>{a});
        // The recorded times count from firstTick, so it has to be set anew for each fight started
        // without play().
        firstTick = rt::Runtime::get().nowMs() + FightPlayback::ROUND_TIME;
        watch();
        // Read after the start and before the first tick, so the difference below is the work of
        // this one hit.
        const int32_t before = screen->playback().RCurrentHp;
        advance(FightPlayback::ROUND_TIME + 600);
        // The top bar's drop is normally cut to what the target has left: 500 against 120 drops
        // 120. For an actor of vocation 3 it is the full 500, while R1 itself still stops at 0. A
        // heal of 30 gives -30, because the sum rises.
        EXPECT_EQ(before - screen->playback().RCurrentHp, c.topBarDrop);
        EXPECT_EQ(fightOf(*f("R1").data()).currentHP, c.hpAfter);
        const auto numbers = only({"number", "bomb"});
        ASSERT_EQ(numbers.size(), 1u);
        // Cuts the time off the front, so that "500 number -500" is compared as "number -500".
        EXPECT_EQ(numbers[0].substr(numbers[0].find(' ') + 1), c.shown);
        auto& floats = screen->playback().floats();
        const auto kind = FightFloatLayer::kindOf(c.point, c.bomb, false);
        EXPECT_STREQ(kind == FightFloatLayer::Kind::Heal   ? "heal"
                     : kind == FightFloatLayer::Kind::Bomb ? "bomb"
                                                           : "hurt",
                     c.kind);
        // Together with the 100 ms since the hit phase this passes the second for which a number
        // lives.
        advance(1000);
        EXPECT_EQ(floats.pooled(kind), 1u) << "back in its pool after its second";
        // The bomb number stood still 150 px above the fighter; the others rose.
    }
}

TEST_F(HitsTest, AnArmouredFighterShowsItsLossesInTheArmourDigits) {
    // L2 (vocation 2) uses its skill and holds its pose; R1 hits it twice.
    FightAttackVO skill = withSkill(action("L2", 5, {hit("R1", -5)}), 301);
    FightAttackVO back = action("R1", 6, {hit("L2", -40)});
    play(std::vector<FightAttackVO>{skill, back, back});
    // The skill's round gets 1050 ms and the counter attack 600 more. Its hit phase at 500 has
    // shown one loss, and the second counter attack has not landed yet, so just one number is
    // expected.
    advance(FightPlayback::ROUND_TIME + 1050 + 600);
    ASSERT_TRUE(f("L2").isZJ());
    // The kinds of digits share one class and differ in their picture, so the picture is what
    // tells the armour digits from those of R1's own loss.
    const auto zj = rt::getSkinClass("fightSwf", "zjNumBitmapData").picture();
    int armour = 0;
    for (const auto& child : screen->viewContainer()->children())
        if (const auto* digits = dynamic_cast<const BitmapText*>(child.get()); digits && digits->glyphs() == zj)
            ++armour;
    EXPECT_EQ(armour, 1) << "the loss of L2 in its skill pose";
    EXPECT_EQ(FightFloatLayer::kindOf(-40, false, true), FightFloatLayer::Kind::Armour);
}

TEST_F(HitsTest, AMissShowsWithTheNextItem) {
    // A miss takes no slot of its own. It shares slot 0 with the block at 500, and the number
    // takes slot 1 at 700.
    play(std::vector<FightAttackVO>{action("L1", 5, {miss("R2"), hit("R3", 0, FightEffectVO::BLOCK), hit("R1", -9)})});
    advance(FightPlayback::ROUND_TIME + 800);
    EXPECT_EQ(only({"word", "number"}),
              (std::vector<std::string>{"500 word MissSkin", "500 word BlockSkin", "700 number -9"}));
}

TEST_F(HitsTest, HurtClipsByKindOfHit) {
    struct Case {
        const char* name;
        std::string actor;
        int hurtEffect;  // -1: no skill
        bool grenade;
        const char* clip;  // nullptr: none
        bool reacts;
    };
    const Case cases[] = {
        {"a normal attack", "L1", -1, false, "hurt", true},
        {"a normal attack of vocation 5", "R3", -1, false, nullptr, true},
        {"a grenade", "L1", -1, true, nullptr, true},
        {"a skill of hurt effect 1", "L1", 1, false, "hurtSkill1", true},
        {"a skill of hurt effect 2", "L1", 2, false, "hurtSkill2", true},
        {"a skill of hurt effect 0", "L1", 0, false, nullptr, false},
        {"a skill of a hurt clip the library lacks", "L1", 21, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target has to be on the other side from the actor, so R3 strikes L2 and everyone
        // else strikes R2.
        const std::string target = c.actor == "R3" ? "L2" : "R2";
        FightAttackVO a = action(c.actor, 5, {hit(target, -25)});
        if (c.hurtEffect >= 0) a = withSkill(a, 301, 1, uint32_t(c.hurtEffect));
        if (c.grenade) a.grenadeID = 1;
        auto fighters = sides();
        placeOf(*fighters[4]).seatID = 4;  // R2 in the middle of the second column: its row point is seat 1's
        play(std::vector<FightEntry>{a}, false, fighters);
        const int32_t hp = fightOf(*f(target).data()).currentHP;
        bool seen = false;
        // Steps of 5 ms catch the clip soon after it appears, before it can end and go back to its
        // pool. The search gives up after 2000 ms, which is the expected outcome for the cases
        // without a clip.
        for (int i = 0; i < 2000 && !seen; i += 5) {
            advance(5);
            for (const char* cls : {"hurt", "hurtSkill1", "hurtSkill2"}) {
                const auto shown = clipsOf("skillEffect", cls);
                if (shown.empty()) continue;
                seen = true;
                // A clip of the wrong class fails here. So does a clip in a case that expects
                // none, as a null pointer never equals a string.
                EXPECT_STREQ(cls, c.clip);
                if (std::string(cls) == "hurtSkill2") {
                    // At the row point of the target, directly above it.
                    const auto& row = screen->playback().RPointArr[placeOf(*f(target).data()).seatID % 3];
                    EXPECT_EQ(shown[0]->x(), row.x);
                    EXPECT_EQ(depth(*shown[0]), depth(f(target)) + 1);
                } else {
                    EXPECT_EQ(shown[0]->x(), f(target).x());
                }
                EXPECT_EQ(shown[0]->scaleX(), target[0] == 'R' ? -1 : 1) << "mirrored on side R";
            }
        }
        EXPECT_EQ(seen, c.clip != nullptr);
        advance(3000);
        // Hurt effect 0 is the one case without a reaction, and the target keeps its hit points. A
        // clip the library lacks costs only the picture: the 25 points are still lost.
        EXPECT_EQ(fightOf(*f(target).data()).currentHP, c.reacts ? hp - 25 : hp);
        EXPECT_TRUE(clipsOf("skillEffect", "hurt").empty() && clipsOf("skillEffect", "hurtSkill1").empty())
            << "back in their pools at their stop";
        // Clears the screen before the next case, so a leftover clip cannot be taken for the next
        // one's.
        screen->removeAllFighter();
    }
}

TEST_F(HitsTest, ABarrageRainsOnTheColumnBeforeItsTargetsReact) {
    // A skill of hurt effect 3 on two targets of R's first column (seats 0
    // and 2): one barrage; both react n x 20 ms after the hit phase.
    auto fighters = sides();
    // Index 5 is R3. Seats 0 and 2 put both targets in the same column, so they share one barrage
    // instead of getting one each.
    placeOf(*fighters[5]).seatID = 2;
    FightAttackVO a = withSkill(action("L1", 5, {hit("R1", -30), hit("R3", -30)}), 301, 1, 3);
    play(std::vector<FightEntry>{a}, false, fighters);
    rt::Runtime::get().advance(FightPlayback::ROUND_TIME + 1000);  // the hit phase
    const auto& pts = screen->playback().RPointArr;
    // The barrage reaches 100 px beyond the outermost row points at both ends, whichever of the
    // two seats lies higher.
    const double top = std::min(pts[0].y, pts[2].y) - 100, bottom = std::max(pts[0].y, pts[2].y) + 100;
    EXPECT_EQ(screen->playback().clips().pooled("hurtSkill3"), 0u);
    EXPECT_EQ(clipsOf("skillEffect", "hurtSkill3").size(), 1u) << "the first clip plays at once, the others follow";
    EXPECT_EQ(fightOf(*f("R1").data()).currentHP, 300) << "the targets wait for the barrage";
    int n = 0;
    // Counts the 20 ms steps until the targets react. The limit of 100 ends the loop if they never
    // do.
    while (n < 100 && fightOf(*f("R1").data()).currentHP == 300) {
        rt::Runtime::get().advance(20);
        ++n;
        for (const auto& clip : clipsOf("skillEffect", "hurtSkill3")) {
            // Clip positions are cut to whole pixels, so the lower limit is cut too: a top of
            // 150.5 allows 150.
            EXPECT_GE(clip->y(), std::trunc(top));
            EXPECT_LE(clip->y(), bottom);
            EXPECT_EQ(clip->y(), std::trunc(clip->y())) << "whole pixels";
        }
    }
    // Each step moves 10 to 20 px down, so a column of 400 px needs at least 400 / 20 = 20 and at
    // most 400 / 10 + 1 = 41 clips.
    EXPECT_GE(n, int((bottom - top) / 20)) << "a clip every 10 to 20 px down the column";
    EXPECT_LE(n, int((bottom - top) / 10) + 1);
    EXPECT_EQ(fightOf(*f("R1").data()).currentHP, 270);
    EXPECT_EQ(fightOf(*f("R3").data()).currentHP, 270) << "both react together";
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(screen->playback().clips().pooled("hurtSkill3"), size_t(n)) << "n clips, all back in their pool";
}

TEST_F(HitsTest, AHiddenBuffAndItsRemovalStandTheFighter) {
    BuffVO on;
    on.id = 1;
    on.index = "L2";
    on.displayType = 1;
    on.displayTime = 1;
    on.xPos = -30;
    on.yPos = -90;
    // The removal is a copy with the same id and fighter and differs only in displayType: 1 puts
    // the buff on, 2 takes it off.
    BuffVO off = on;
    off.displayType = 2;
    FightAttackVO skill = withSkill(action("L2", 5, {hit("R1", -5)}), 301);
    skill.buffArr = {on};
    FightAttackVO lift = action("R1", 6, {hit("L1", -1)});
    lift.buffArr = {off};
    play(std::vector<FightAttackVO>{skill, lift});
    // Ten milliseconds into the first action is enough, because buffs and the skill pose start
    // with the tick and not with the hit phase.
    advance(FightPlayback::ROUND_TIME + 10);
    ASSERT_EQ(FightBuffTool::shown().size(), 1u);
    EXPECT_FALSE(FightBuffTool::shown()[0].clip->visible()) << "buff 1 never shows";
    EXPECT_TRUE(f("L2").isZJ());
    // Runs past the tick of the second action, which carries the removal. L2 is not hit by it, so
    // only the removal can have ended the pose.
    advance(1050);
    EXPECT_TRUE(FightBuffTool::shown().empty());
    EXPECT_FALSE(f("L2").isZJ()) << "its removal stands the fighter";
}

TEST_F(HitsTest, TalentsShowTheirWordAndAnUnknownTypeWritesOneLine) {
    FightAttackVO a = action("L1", 5, {hit("R1", -5)});
    // The number in the middle is the talent type: 23 gives the word talentClass23, while 99 has
    // no word and leaves only the line in the trace.
    a.talentArr = {{"L1", 23, 1}, {"R1", 99, 2}};
    play(std::vector<FightAttackVO>{a});
    advance(FightPlayback::ROUND_TIME + 1000);
    EXPECT_EQ(only({"word"}), (std::vector<std::string>{"0 word talentClass23"}));
    EXPECT_TRUE(trace.contains(FightPlayback::MISSING_TEXT));
    // The unknown word still took its slot (1, after the talent's 0): the
    // number comes in slot 2 of the hit phase at 500.
    EXPECT_EQ(only({"number"}), (std::vector<std::string>{"900 number -5"}));
}

TEST_F(HitsTest, TwoDeathsOfAHitPhaseShowTogether) {
    // Both targets have 300 hit points and the hits are marked as not survived. The second action
    // has no hits, so it adds no number or death of its own.
    play(std::vector<FightAttackVO>{action("L1", 5, {hit("R1", -300, 1, false), hit("R2", -300, 1, false)}),
                                    action("L2", 6, {})});
    advance(FightPlayback::ROUND_TIME + 1400);
    // Both deaths carry the same time, 1300. If each took its own turn in a queue, the second
    // would come later.
    EXPECT_EQ(only({"death", "tick"}),
              (std::vector<std::string>{"0 tick 05", "1150 tick 06", "1300 death R1", "1300 death R2"}));
    EXPECT_EQ(screen->playback().deadArr().size(), 2u) << "summed at the start";
    // The end value is summed from the fight's hits: 300 - 300 = 0.
    EXPECT_EQ(f("R1").endHP, 0);
}
