// Cool-downs: CD_INIT (op 441) and CD_UPDATE (op 442) on the manual clock,
// the boards they reach, and the clear request (op 443).
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "NoticesFixture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"

using namespace notices;

namespace {

using CoolDowns = NoticesTest;

// One cool-down: its type, the seconds left and the server's flag. The same record is the whole
// body of an update and one element of the list.
PacketBytes entry(int32_t type, int32_t left, bool inCd) {
    PacketBytes b;
    b.i32(type).i32(left).boolean(inCd);
    return b;
}
// A negative count writes the true number of entries. Giving a larger one builds a list that ends
// before its announced length.
PacketBytes list(const std::vector<PacketBytes>& entries, int32_t count = -1) {
    PacketBytes b;
    b.i32(count < 0 ? int32_t(entries.size()) : count);
    for (const auto& e : entries) b.append(e);
    return b;
}
size_t activityChanges(const Recorder& r) { return r.named(EventConst::ACTIVITY_COUNT_CHANGE.name).size(); }

}  // namespace

TEST_F(CoolDowns, TheEndIsTheClockInSecondsPlusTheSecondsLeftFractionCut) {
    rt::Runtime::get().advance(1500);
    // At 1.5 s the ends are 11.5 and 6.5, stored as 11 and 6. Type 9 has no board among those
    // checked and does not stop the others.
    reply(PacketConst::CD_INIT, list({entry(1, 10, false), entry(2, 5, true), entry(9, 100, true)}));
    EXPECT_EQ(challenge->challengeCd, 11);
    EXPECT_FALSE(challenge->isInCd);
    EXPECT_EQ(grenade->challengeCd, 6);
    EXPECT_TRUE(grenade->isInCd);
    // One announcement for the whole list, not one per entry.
    EXPECT_EQ(activityChanges(*recorder), 1u);

    // 1500 + 9499 = 10999 ms, one millisecond before the end, so the next advance of 1 lands
    // exactly on it and the cool-down is over.
    rt::Runtime::get().advance(9499);  // 10.999 s
    EXPECT_TRUE(challenge->showing());
    rt::Runtime::get().advance(1);  // 11 s
    EXPECT_FALSE(challenge->showing());
    // Its end of 6 s is long past, so the clock alone would have ended it.
    EXPECT_TRUE(grenade->showing()) << "the server's flag holds it";

    rt::Runtime::get().advance(700);  // 11.7 s: 11.7 + 3 cuts to 14
    reply(PacketConst::CD_UPDATE, entry(1, 3, false));
    EXPECT_EQ(challenge->challengeCd, 14);
    reply(PacketConst::CD_UPDATE, entry(1, -20, false));
    // The exact value is -8.3; rounding down would give -9.
    EXPECT_EQ(challenge->challengeCd, -8) << "11.7 - 20 cuts toward zero";
    EXPECT_FALSE(challenge->showing());
}

TEST_F(CoolDowns, AShortListChangesNothing) {
    // Two entries are announced and one is there. That one is complete, yet it is not applied
    // either: the list takes effect as a whole or not at all.
    reply(PacketConst::CD_INIT, list({entry(1, 10, true)}, 2));
    EXPECT_EQ(challenge->challengeCd, 0);
    EXPECT_FALSE(challenge->isInCd);
    EXPECT_EQ(activityChanges(*recorder), 0u);
    // An empty list is complete, so it still announces the change.
    reply(PacketConst::CD_INIT, list({}));
    EXPECT_EQ(activityChanges(*recorder), 1u);
}

TEST_F(CoolDowns, UpdatesReachTheirBoards) {
    reply(PacketConst::CD_UPDATE, entry(1, 30, true));  // the arena board is closed
    // A closed board is only marked as having new data, and nothing is redrawn until it is on the
    // stage.
    EXPECT_TRUE(arena->dataUpdata);
    EXPECT_EQ(arena->shown, 0);
    EXPECT_EQ(arena->nowClearTime, 0);
    EXPECT_EQ(activityChanges(*recorder), 1u);

    auto view = rt::make<rt::Sprite>();
    arena->initUI(view);
    stage->addChild(view);
    // Cleared so that the next update can show that an open board is refreshed at once and not
    // marked.
    arena->dataUpdata = false;
    reply(PacketConst::CD_UPDATE, entry(1, 30, true));
    EXPECT_EQ(arena->nowClearTime, -1);
    EXPECT_EQ(arena->shown, 1);
    EXPECT_FALSE(arena->dataUpdata);
    EXPECT_EQ(activityChanges(*recorder), 2u);

    reply(PacketConst::CD_UPDATE, entry(2, 30, false));  // the mine page is not built
    EXPECT_EQ(mine->checked, 0);
    EXPECT_EQ(grenade->challengeCd, 30);
    mine->init(rt::make<rt::Sprite>());
    reply(PacketConst::CD_UPDATE, entry(2, 30, false));
    EXPECT_EQ(mine->checked, 1);
    // A type without a board here: neither the mine's check count nor the arena's showings move.
    reply(PacketConst::CD_UPDATE, entry(7, 30, false));
    EXPECT_EQ(mine->checked, 1);
    EXPECT_EQ(arena->shown, 1);
    EXPECT_EQ(activityChanges(*recorder), 2u) << "only the arena's update announces it";
}

TEST_F(CoolDowns, TheClearRequestCarriesTheType) {
    for (int32_t type : {1, 2}) {
        rt::Facade::getInstance().send(PacketConst::CD_CLEAR_S, type);
        auto frames = requests();
        // One frame in each round, so requests() hands over only what was sent since the last
        // call.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].op, 443u);
        EXPECT_EQ(frames[0].body, int32Bytes(type));
    }
}
