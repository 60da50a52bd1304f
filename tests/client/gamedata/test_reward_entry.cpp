// The reward entry: its bytes, and the names, items and generals it looks
// up once.
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "GameLogic/Network/PacketUnderflow.h"
#include "PacketBytes.h"
#include "VO/GeneralLook.h"
#include "VO/RewardVo.h"

namespace {

class RewardEntry : public ShippedRoot {};

// The entry is three 32-bit integers: kind, id, count. The fourth value, 99, is there to show that
// reading stops right after the count.
TEST_F(RewardEntry, ReadsKindIdAndCountAndNamesTheItem) {
    auto packet = PacketBytes().i32(7).i32(145402404).i32(3).i32(99).packet();
    RewardVo r = RewardVo::readReward(packet);
    EXPECT_EQ(r.type, 7);
    EXPECT_EQ(r.id, 145402404);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(packet.readInt(), 99) << "exactly twelve bytes are read";
    EXPECT_EQ(r.name(), "<font color='#ff00'>经验</font>");
    EXPECT_EQ(r.generalVo(), nullptr);
    auto item = r.itemVo();
    ASSERT_TRUE(item);
    EXPECT_EQ(r.itemVo(), item) << "created once";
}

// Two integers are 8 bytes of the 12 needed, so the read throws instead of returning a half-filled
// entry.
TEST_F(RewardEntry, AShortBodyGivesNothing) {
    auto packet = PacketBytes().i32(7).i32(1).packet();
    EXPECT_THROW(RewardVo::readReward(packet), PacketUnderflow);
}

TEST_F(RewardEntry, CountedKindsAreNamedByClientTexts) {
    const struct {
        int32_t kind;
        const char* name;
    } kinds[] = {{1, "军票"},   {2, "礼券"}, {3, "金条"},  {4, "功勋"}, {5, "容量点"},
                 {6, "天赋点"}, {9, "荣誉"}, {10, "经验"}, {0, ""},     {11, ""}};
    // The id is the same valid item id for each kind, so only the kind can decide the outcome.
    // Kinds 0 and 11 lie outside the named ones and give an empty name.
    for (const auto& k : kinds) {
        RewardVo r(k.kind, 145402404, 500);
        EXPECT_EQ(r.name(), k.name) << "kind " << k.kind;
        EXPECT_EQ(r.itemVo(), nullptr) << "only kind 7 has an item, whatever the id";
    }
}

// A name set by hand wins over the one the kind would give.
TEST_F(RewardEntry, AWrittenNameIsKept) {
    RewardVo r(RewardVo::TYPE_ONE, 0, 1);
    r.setName("勋章");
    EXPECT_EQ(r.name(), "勋章");
    RewardVo item(RewardVo::TYPE_SEVEN, 999999, 1);
    EXPECT_EQ(item.name(), "") << "an item no table holds has no name";
}

class RewardGeneral : public FixtureRoot {
protected:
    MissNotices notices;
};

// The kind picks the lookup: this entry yields a general and no item. Asking twice returns the
// same object, and the name is that general's coloured name.
TEST_F(RewardGeneral, AGeneralEntryShowsTheTemplateGeneral) {
    RewardVo r(RewardVo::TYPE_EIGHT, 10001, 1);
    auto general = r.generalVo();
    ASSERT_TRUE(general);
    EXPECT_EQ(r.generalVo(), general);
    EXPECT_EQ(r.name(), colorNameOf(*general));
    EXPECT_NE(r.name().find("李云"), std::string::npos);
    EXPECT_EQ(r.itemVo(), nullptr);
}

}  // namespace
