// The kill action's protocol against a connected client: the requests byte
// by byte, the list replies from byte fixtures (the pass flag only after a
// true vip, partial updates before a list and outside it), the price, the
// respawn tip, the monster group of the room and the final award's flag.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/Command/killAction/KillActionReplies.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "KillActionFixture.h"
#include "VO/GeneralPlace.h"
#include "VO/newSence/RoomVO.h"
#include "tool/ClientTextSeam.h"

namespace hud {
namespace {

class KillActionProtocol : public KillActionTest {
protected:
    // Keeps the SHOW_UI notes that name this very descriptor, compared by address. The notes pile
    // up over a test, so a second opening raises the size from 1 to 2.
    std::vector<UIConstWrapper> shown(const BoardDescriptor* board) const {
        std::vector<UIConstWrapper> out;
        for (const auto& w : screens->bodies(EventConst::SHOW_UI))
            if (w.uiConst == board) out.push_back(w);
        return out;
    }
};

TEST_F(KillActionProtocol, RequestsAreWrittenByteForByte) {
    KillActionJoin go;
    // Two different bytes make the byte order visible: 0x0102 must leave as 2, 1, 0, 0. The type
    // is not set here and goes out as 0.
    go.id = 0x0102;
    KillActionJoin kill;
    kill.id = 7;
    kill.type = KillActionJoin::INSTANT_KILL;
    send(PacketConst::KILL_ACTION_COPY_JOIN_S, go);
    send(PacketConst::KILL_ACTION_COPY_JOIN_S, kill);
    // The empty id must leave no trace in the list below, while "r2" is written as a two-byte
    // length, 2 and 0, followed by its characters.
    send(PacketConst::KILL_ACTION_COPY_PVP_START_S, std::string());
    send(PacketConst::KILL_ACTION_COPY_PVP_START_S, std::string("r2"));
    send(PacketConst::KILL_ACTION_COPY_FINAL_AWARD_GET_S);
    send(PacketConst::KILL_ACTION_COPY_LIST_S);
    proxy->getKillNeedCash(9);
    // The whole list is compared, so an extra, missing or reordered request fails as well as a
    // wrong byte.
    EXPECT_EQ(requests(), (std::vector<Sent>{{JOIN, {0, 0, 0, 0, 2, 1, 0, 0}},
                                             {JOIN, {1, 0, 0, 0, 7, 0, 0, 0}},
                                             {PVP, {2, 0, 'r', '2'}},
                                             {AWARD_GET, {}},
                                             {LIST, {}},
                                             {NEED_CASH, {9, 0, 0, 0}}}))
        << "type before id; nothing for an empty player id";
}

TEST_F(KillActionProtocol, TheFullListReadsThePassOnlyAfterATrueVipAndOpensTheBoard) {
    TargetBody first{.name = "A", .openID = 999999, .id = 11, .vip = false};
    TargetBody second{
        .name = "B", .down = true, .open = false, .openID = KNOWN_GATE, .id = 12, .vip = true, .isPass = true};
    EXPECT_FALSE(proxy->killActionListModel) << "no list before the first reply";
    reply(LIST, fullList({first, second}));
    ASSERT_TRUE(proxy->killActionListModel);
    // This reference is used only until the next full list, which replaces the model; the checks
    // after that go through the proxy again.
    const auto& list = *proxy->killActionListModel;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name, "A");
    EXPECT_FALSE(list[0]->isPass);
    EXPECT_EQ(list[0]->openDesc, "") << "a gate the table lacks";
    EXPECT_EQ(list[1]->name, "B") << "the second entry starts right after the first one's vip";
    EXPECT_TRUE(list[1]->bossIsDie);
    EXPECT_TRUE(list[1]->isPass);
    EXPECT_EQ(list[1]->id, 12);
    EXPECT_EQ(list[1]->openDesc, killaction::openDesc(KNOWN_GATE));
    EXPECT_NE(list[1]->openDesc.find("<font color='#ff9900'>海岸防线</font>"), std::string::npos) << list[1]->openDesc;
    EXPECT_EQ(shown(&GameConst::KILLACTION_CONST).size(), 1u);

    reply(LIST, fullList({}));
    ASSERT_TRUE(proxy->killActionListModel);
    EXPECT_TRUE(proxy->killActionListModel->empty()) << "an empty list replaces the old one";
    EXPECT_EQ(shown(&GameConst::KILLACTION_CONST).size(), 2u) << "and still opens the board";
}

TEST_F(KillActionProtocol, PartialUpdatesNeedAListAndSkipPositionsOutsideIt) {
    // Kind 1 and op 727 before any list are dropped.
    reply(LIST, Fields().intv(1).intv(0).byte(1).str("09:00"));
    // An op 727 body is a count followed by position, vip and, after a true vip, the pass flag.
    // This one would set both flags on position 0 if there were a list.
    reply(UPDATE, Fields().intv(1).intv(0).byte(1).byte(1));
    EXPECT_FALSE(proxy->killActionListModel);
    EXPECT_TRUE(screens->bodies(EventConst::SHOW_UI).empty());

    reply(LIST, fullList({{.id = 1, .vip = true, .isPass = true}, {.id = 2}}));
    // Kind 1 changes a single target: position 1, boss down, new time. It opens no board.
    reply(LIST, Fields().intv(1).intv(1).byte(1).str("09:00"));
    const auto& list = *proxy->killActionListModel;
    EXPECT_TRUE(list[1]->bossIsDie);
    EXPECT_EQ(list[1]->time, "09:00");
    // Position 5 lies past the two targets, and kind 7 in the next reply is neither a full list
    // nor a single change. Both must leave the list and the board count alone.
    reply(LIST, Fields().intv(1).intv(5).byte(1).str("x"));
    reply(LIST, Fields().intv(7));
    EXPECT_EQ(shown(&GameConst::KILLACTION_CONST).size(), 1u) << "only a full list opens the board";

    // Positions 9 and -1 are skipped, the others applied; vip false keeps isPass.
    reply(UPDATE, Fields().intv(4).intv(9).byte(1).byte(0).intv(0).byte(0).intv(-1).byte(0).intv(1).byte(1).byte(1));
    // The body holds four entries of uneven length: 9 true false, 0 false, -1 false, 1 true true.
    // A skipped position must still be read to its end, or the entry after it would start at the
    // wrong byte.
    EXPECT_FALSE(list[0]->vip);
    EXPECT_TRUE(list[0]->isPass);
    EXPECT_TRUE(list[1]->vip);
    EXPECT_TRUE(list[1]->isPass);

    // A short body changes nothing.
    reply(UPDATE, Fields().intv(2).intv(1).byte(1).byte(0).intv(0));
    // The body promises two entries but ends inside the second. Its first entry is complete and
    // would clear the pass of position 1, so the flag surviving shows that nothing is applied
    // until the whole body has been read.
    EXPECT_TRUE(list[1]->isPass);
    reply(LIST, Fields().intv(0).intv(1).intv(1));
    // The full list was cut off inside its only entry, so the old list of two stays instead of
    // being replaced by a partial one.
    EXPECT_EQ(proxy->killActionListModel->size(), 2u);
}

TEST_F(KillActionProtocol, TheFullListKeepsItsLimit) {
    // The limit is read from the proxy rather than written as a number, so the test follows a
    // changed setting. Two entries more than the limit must be cut back to exactly the limit.
    const int64_t keep = KillActionProxy::listLimit.value();
    std::vector<TargetBody> many(size_t(keep + 2));
    reply(LIST, fullList(many));
    ASSERT_TRUE(proxy->killActionListModel);
    EXPECT_EQ(int64_t(proxy->killActionListModel->size()), keep);
}

TEST_F(KillActionProtocol, TheRespawnTipShowsTheClockOrHides) {
    // The fields are shown, tomorrow, hour, minute and second: 1, 1, 7, 5, 0 gives "07:05:00" for
    // tomorrow. A hide reply, as further down, ends after its first byte.
    reply(BOSS_REBIRTH, Fields().byte(1).byte(1).intv(7).intv(5).intv(0));
    const auto tips = shown(&GameConst::KILL_ACTION_BOSS_UPDATE_TIME_CONST);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].event, std::string(EventConst::SHOW_KILL_ACTION_BOSS_UPDATE_TIME.name));
    auto tip = notes->last(EventConst::SHOW_KILL_ACTION_BOSS_UPDATE_TIME);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isTomorrow);
    EXPECT_EQ(tip->time, "07:05:00");
    reply(BOSS_REBIRTH, Fields().byte(0));
    EXPECT_EQ(hidden(), std::vector<std::string>{"KillActionBossUpdateTipMediator"});
    // Numbers are clamped to 0 through 99 and not to clock ranges: 120 becomes 99 here, and -3
    // becomes 00 in the next check.
    EXPECT_EQ(killaction::clockText(23, 59, 120), "23:59:99") << "each number stays two digits";
    EXPECT_EQ(killaction::clockText(-3, 0, 9), "00:00:09");
}

TEST_F(KillActionProtocol, TheFinalAwardHoldsTheCommanderUntilItsClaimIsRefused) {
    reply(AWARD, Fields().byte(0));
    EXPECT_TRUE(shown(&GameConst::KILL_ACTION_AWARD_CONST).empty());
    EXPECT_FALSE(proxy->isAward);
    reply(AWARD, Fields().byte(1));
    const auto award = shown(&GameConst::KILL_ACTION_AWARD_CONST);
    ASSERT_EQ(award.size(), 1u);
    // Compared as an optional, so a note that leaves isTween unset fails too; the award must ask
    // for no tween explicitly.
    EXPECT_EQ(award[0].isTween, std::optional<bool>(false));
    EXPECT_TRUE(proxy->isAward);
    reply(AWARD_GET, Fields().byte(1));
    EXPECT_TRUE(proxy->isAward) << "true leaves it playing";
    EXPECT_TRUE(hidden().empty());
    reply(AWARD_GET, Fields().byte(0));
    EXPECT_FALSE(proxy->isAward);
    EXPECT_EQ(hidden(), std::vector<std::string>{"KillActionAwardMediator"});
}

TEST_F(KillActionProtocol, TheMonsterUpdateReplacesTheFirstGroupOfThatRoomOnly) {
    auto rooms = rt::find<FbSceneProxy>();
    // The leading 905 is matched against the current room's id. The same bytes are therefore
    // dropped without a room and in room 906, and taken once the id is 905.
    const Fields group = Fields().intv(905).byte(2).intv(1).intv(44).byte(0);
    reply(MONSTERS, group);
    EXPECT_TRUE(rooms->monsters.empty()) << "in no room";
    auto room = std::make_shared<RoomVO>();
    room->id = 906;
    room->roomType = RoomVO::KILL_ACTION;
    rooms->room = room;
    reply(MONSTERS, group);
    EXPECT_TRUE(rooms->monsters.empty()) << "in another room";
    room->id = 905;
    // The first of these updates fills an empty list and the second must take its place, so the
    // size stays 1 instead of growing to 2.
    reply(MONSTERS, Fields().intv(905).byte(1).intv(2).intv(40).byte(0));
    reply(MONSTERS, Fields().intv(905).byte(1).intv(3).intv(41).byte(0));
    ASSERT_EQ(rooms->monsters.size(), 1u);
    reply(MONSTERS, group);
    ASSERT_EQ(rooms->monsters.size(), 1u);
    ASSERT_FALSE(rooms->monsters[0].empty());
    // 44 comes from the last update, while the two before it carried 40 and 41, so the index tells
    // which group survived.
    EXPECT_EQ(placeOf(*rooms->monsters[0].front()).groupIndex, 44);
}

}  // namespace
}  // namespace hud
