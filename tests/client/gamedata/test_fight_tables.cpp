/*
 * Checks the effects played for fight actions on foot and on mounts, and the two buff tables.
 * Effect lists are first reduced to plain values and then compared as a whole, which covers count,
 * order and position together. The collected notices separate an action without effects from an
 * action that does not exist.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "xmlUtils/BuffInfoXmlUtild.h"
#include "xmlUtils/BuffXmlUtild.h"
#include "xmlUtils/FightActionEffectXmlUtild.h"

class FightTables : public FixtureRoot {
protected:
    MissNotices notices;
    using Texts = std::vector<std::string>;
};

namespace {
// Carries the compared fields only; the defaulted equality lets whole lists be compared by value
// instead of by pointer.
struct Effect {
    std::string id;
    int32_t x, y;
    uint32_t frame;
    bool operator==(const Effect&) const = default;
};
std::vector<Effect> plain(const std::vector<FightAttackEffectVOPtr>& effects) {
    std::vector<Effect> list;
    for (const auto& e : effects) list.push_back({e->id, e->x, e->y, e->frame});
    return list;
}
}  // namespace

TEST_F(FightTables, FootEffects) {
    EXPECT_EQ(plain(FightActionEffectXmlUtild::createFightAttackEffect(101)),
              (std::vector<Effect>{{"e1", 10, -20, 3}, {"e2", 0, 0, 5}}));
    EXPECT_TRUE(FightActionEffectXmlUtild::createFightAttackEffect(102).empty());
    EXPECT_TRUE(notices.texts().empty()) << "an empty action sends nothing";
    // The result is an empty list just as for action 102, so only the notice shows that action 9
    // is unknown.
    EXPECT_TRUE(FightActionEffectXmlUtild::createFightAttackEffect(9).empty());
    EXPECT_EQ(notices.texts(), Texts{"在配置文件没有找到id为9的b战斗动作特效"});
}

TEST_F(FightTables, MountEffectsAreScaled) {
    // x 15 x 0.9 = 13.5 -> 13, -15 -> -13; y 20 x 0.8 = 16, 21 -> 16.8 -> 16.
    EXPECT_EQ(plain(FightActionEffectXmlUtild::createMountAttackEffect(2, 1, 0)),
              (std::vector<Effect>{{"m0", 13, 16, 7}}));
    // The level 0 effects come first and those of the weapon level are appended, so the order of
    // the list matters.
    EXPECT_EQ(plain(FightActionEffectXmlUtild::createMountFightAttackEffect(2, 1, 3)),
              (std::vector<Effect>{{"m0", 13, 16, 7}, {"m3", -13, 16, 2}}));
    EXPECT_EQ(plain(FightActionEffectXmlUtild::createMountFightAttackEffect(2, 1, 0)),
              (std::vector<Effect>{{"m0", 13, 16, 7}}))
        << "weapon level 0 plays the level-0 effects once";
    EXPECT_TRUE(notices.texts().empty());

    // A weapon level without a row still plays the level 0 effects, and the miss is only reported.
    EXPECT_EQ(plain(FightActionEffectXmlUtild::createMountFightAttackEffect(2, 1, 13)),
              (std::vector<Effect>{{"m0", 13, 16, 7}}));
    EXPECT_TRUE(FightActionEffectXmlUtild::createMountAttackEffect(2, 9, 0).empty());
    // The reported id joins the first and third arguments: 2 and 13 give 213, 2 and 0 give 20. The
    // second argument does not appear in it.
    EXPECT_EQ(notices.texts(),
              (Texts{"在配置文件没有找到id为213的战斗动作特效", "在配置文件没有找到id为20的战斗动作特效"}));
}

TEST_F(FightTables, BuffsAndWorldBuffs) {
    auto buff = BuffXmlUtild::createBuffById(1);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->id, 1u);
    EXPECT_EQ(buff->xPos, -10);
    EXPECT_EQ(buff->yPos, 20);
    EXPECT_EQ(BuffXmlUtild::createBuffById(6)->yPos, -40);

    auto world = BuffInfoXmlUtild::createBuffById(1);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->type, 1);
    EXPECT_EQ(world->icon, 501);
    EXPECT_EQ(world->name, "攻击提升");
    EXPECT_EQ(world->lastTime, -1);
    EXPECT_EQ(world->desc, "[b]全服[/b]");
    EXPECT_EQ(world->affectAttri, 1);
    EXPECT_EQ(world->valueType, 2);
    EXPECT_EQ(world->tipStr, "");
    EXPECT_FALSE(BuffInfoXmlUtild::createBuffById(2));
    // Has to stand between the two misses of id 2: the world buff has just failed silently, and
    // the plain buff below will report.
    EXPECT_TRUE(notices.texts().empty()) << "world buffs miss silently";
    EXPECT_FALSE(BuffXmlUtild::createBuffById(2));
    EXPECT_EQ(notices.texts(), Texts{"在配置文件没有找到id为2的buff"});
}
