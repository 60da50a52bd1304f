// The resource battle's state and protocol against a connected client: the
// next-entry countdown on the test clock, the requests byte by byte, and
// the war state, sign-up, open state, war start, entry and battle room
// packets from byte fixtures.
#include <gtest/gtest.h>

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Mediator/resourceBattle/ResourceBattleInfoMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "ResourceBattleFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/Interval.h"
#include "view/layout/VList.h"

namespace hud {
namespace {

using nettest::Bytes;

// The cases share the proxy and the recorder that the fixture's SetUp prepares. reply feeds one
// packet body to the client under its op code, advance moves the test clock, and requests hands
// over what the client has sent since it was last asked, so each comparison covers just the calls
// made in between.
class ResourceBattle : public ResourceBattleTest {};

// Each row replaces a countdown that is already running. Setting 3 sends 2, 1, 0, while 0 and -1
// both send a single 0. nextTime() goes on returning the value that was set, so code that needs
// the remaining seconds has to take them from the notification.
TEST_F(ResourceBattle, TheNextTimeCountsDownFromOneBelowAndKeepsTheValueSet) {
    struct Row {
        int32_t set;
        std::vector<int32_t> sent;
    };
    for (const Row& row : std::vector<Row>{{3, {2, 1, 0}}, {0, {0}}, {-1, {0}}}) {
        SCOPED_TRACE(row.set);
        battle->setNextTime(9);
        // More than a second passes, so the countdown from 9 is really ticking when the row's
        // value replaces it. Had it survived, its later values would turn up among those of the
        // row.
        advance(1100);
        // Drops what the countdown from 9 has sent, so that row.sent can be compared as the
        // complete list.
        notes->notes.clear();
        battle->setNextTime(row.set);
        EXPECT_EQ(battle->nextTime(), row.set);
        // Just over three seconds, enough for the longest row to reach 0.
        advance(3100);
        EXPECT_EQ(notes->bodies(EventConst::UPDATE_RES_BATTLE_NEXT_TIME), row.sent) << "the old countdown stopped";
        EXPECT_EQ(battle->nextTime(), row.set) << "the stored value does not count";
        advance(2000);
        EXPECT_EQ(notes->bodies(EventConst::UPDATE_RES_BATTLE_NEXT_TIME), row.sent) << "nothing after 0";
        // Either state is accepted after the end: no timer at all, or one that has stopped.
        EXPECT_FALSE(battle->nextTimer() && battle->nextTimer()->isRunnging());
    }
}

// Integers go out as four bytes, lowest first: 1101 is 0x044D and becomes 4D 04 00 00. A reward id
// takes one byte, so -3 becomes FD (256 - 3 = 253). A string is a two-byte length followed by its
// characters. Nine calls give eight packets, in call order.
TEST_F(ResourceBattle, RequestsAreWrittenByteForByte) {
    battle->signUp(1101);
    battle->gainAward(4);
    battle->gainAward(-3);
    send(PacketConst::RESOURCEWAR_INIT_S);
    send(PacketConst::RESOURCEWAR_ENTER_S);
    send(PacketConst::RESOURCEWAR_BEGIN_PVP_S, std::string(""));
    send(PacketConst::RESOURCEWAR_BEGIN_PVP_S, std::string("r7"));
    send(PacketConst::RES_DROP_BOX_GET_S, 2);
    send(PacketConst::RES_FLAG_HOLD_S, true);
    EXPECT_EQ(requests(), (std::vector<Sent>{{SIGN_UP, {0x4D, 0x04, 0x00, 0x00}},
                                             {GAIN, {0x04}},
                                             {GAIN, {0xFD}},
                                             {INIT, {}},
                                             {ENTER, {}},
                                             {PVP, {0x02, 0x00, 'r', '7'}},
                                             {BOX, {0x02, 0x00, 0x00, 0x00}},
                                             {FLAG, {0x01}}}))
        << "an empty player id sends nothing";
}

// Two sites held by the own corps with unclaimed rewards, a site id the
// table lacks between them, the war not running.
TEST_F(ResourceBattle, TheWarStateRebuildsTheSitesReadsPastAnUnknownSiteAndKeepsTheLastOwnReward) {
    // 77 is a marker. The packet below says that the war is not running and carries no next entry,
    // so the stored value has to survive it.
    battle->keepNextTime(77);
    // The entry 9999 has a sign-up, a holder and a reward, so each of its variable-length parts
    // must be consumed although the site is dropped. If the reader skipped too little, 1102 and 2
    // after it would be decoded from the wrong bytes.
    const std::vector<SiteBody> sites = {
        {1101, "橡胶园", 0, {{"狼群", 4}, {OWN, 3}}, OWN, {{1, 0, 10001, 2, false}}},
        {9999, "无名", 0, {{"某", 1}}, OWN, {{9, 0, 10001, 1, false}}},
        {1102, "兵工厂", 1, {}, OWN, {{3, 0, 10001, 5, true}, {4, 50, 10002, 1, false}}},
        {2, "钢铁厂", 0, {}, "狼群", {{5, 0, 10001, 1, false}}},
    };
    reply(INIT, warState(3, true, 90, sites));
    ASSERT_TRUE(battle->copyInfoList);
    const auto& list = *battle->copyInfoList;
    // The list is built from the table and not from the packet, which names three of the five
    // sites. The packet only fills in the sites it mentions.
    ASSERT_EQ(list.size(), 5u) << "every site of the table, in table order";
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[2]->id, 1101);
    EXPECT_TRUE(battle->isSignup);
    EXPECT_EQ(battle->signupCountDown, 90);
    EXPECT_EQ(battle->armyGroupLevel(), 3);
    for (const auto& site : list) EXPECT_EQ(site->armyGroupLevel, 3) << site->id;
    EXPECT_TRUE(battle->hasAward);
    // 1101 and 1102 both qualify: reward 1 is unclaimed in the first, and reward 4 in the second
    // although reward 3 there is claimed. Each match overwrites the one before, which leaves 1102.
    EXPECT_EQ(battle->awardCopyID, 1102) << "the later own site in the packet";
    EXPECT_EQ(battle->nextTime(), 77) << "the war does not run";
    // The packet gave 9999 the own corps as holder and an unclaimed reward, but the lookup goes
    // through the table's sites, so the answer is still no.
    EXPECT_FALSE(battle->checkCopyHasAward(9999));
    EXPECT_TRUE(battle->checkCopyHasAward(1101));
    EXPECT_FALSE(battle->checkCopyHasAward(2)) << "held by another corps";

    // The sign-ups keep the packet's sequence: order is numbered from 1, and index is the string
    // that came with the entry.
    auto rubber = battle->getCopyVO(1101);
    ASSERT_EQ(rubber->signupList.size(), 2u);
    EXPECT_EQ(rubber->signupList[1]->order, 2);
    EXPECT_EQ(rubber->signupList[1]->index, "c2");
    EXPECT_FALSE(rubber->signupList[0]->isMyArmyGroup);
    EXPECT_TRUE(rubber->signupList[1]->isMyArmyGroup);
    // The two marks have different sources. isMyArmyGroup tells that the own corps is among the
    // site's sign-ups, hostIsOwn that it holds the site. Here both are true; a site held without a
    // sign-up has only the second.
    EXPECT_TRUE(rubber->isMyArmyGroup);
    EXPECT_TRUE(rubber->hostIsOwn);
    auto arms = battle->getCopyVO(1102);
    EXPECT_EQ(arms->state, 1) << "applied after the unknown site";
    ASSERT_EQ(arms->awards.size(), 2u);
    EXPECT_EQ(arms->awards[1]->cost, 50);
    EXPECT_EQ(arms->awards[1]->itemID, 10002);
    // The packet does not mention 1103, so it keeps the defaults of a fresh entry.
    auto untouched = battle->getCopyVO(1103);
    EXPECT_FALSE(untouched->occupied);
    EXPECT_TRUE(untouched->awards.empty());
    EXPECT_EQ(battle->getCopyVO(2)->occupiedName, "狼群");
    // The recorder also listens for UPDATE_RES_BATTLE_NEXT_TIME, so its absence from this list is
    // part of the check.
    EXPECT_EQ(notes->order(), (std::vector<std::string>{EventConst::UPDATE_RES_BATTLE_STATE,
                                                        EventConst::SHOW_RESOURCE_BATTLE_SIGNUP_INFO,
                                                        EventConst::UPDATE_RES_AWARD_INFO}))
        << "the packet's notifications go out";

    // An unheld site shows the nobody text; a namesake of the own corps counts as own.
    reply(INIT, warState(3, false, 0, {{1101, "橡胶园", 0, {}, "", {}}, {1102, "兵工厂", 0, {}, OWN, {}}}));
    EXPECT_EQ(battle->getCopyVO(1101)->occupiedName, ClientText::get(4844));
    EXPECT_TRUE(battle->getCopyVO(1102)->hostIsOwn);
    // Neither site carries a reward now, so the flag set by the previous packet has to be cleared
    // and not merely left alone.
    EXPECT_FALSE(battle->hasAward);
}

// The running part of the packet has three forms. With 30 or 0 a next entry follows and is stored
// as it is; with -1 the war runs but no entry follows, and -1 is stored. So 0 and -1 must stay
// distinct.
TEST_F(ResourceBattle, ARunningWarSetsTheNextTimeAndAShortStateChangesNothing) {
    struct Row {
        int32_t next;
        int32_t stored;
    };
    for (const Row& row : std::vector<Row>{{30, 30}, {-1, -1}, {0, 0}}) {
        reply(INIT, warState(3, true, 0, {}, row.next));
        EXPECT_TRUE(battle->isStarted);
        EXPECT_EQ(battle->nextTime(), row.stored) << row.next;
    }
    // The body is cut by three bytes: the running flag, the reward count of 1103 and the last byte
    // of its holder's name. The reader therefore runs out inside the last site, long after it has
    // read level 5 and the cleared sign-up flag. Level 3 and the set flag must remain and nothing
    // may be announced, so a packet is applied whole or not at all.
    const size_t before = notes->notes.size();
    Bytes cut = warState(5, false, 60, threeSites());
    cut.resize(cut.size() - 3);
    reply(INIT, cut);
    EXPECT_EQ(battle->armyGroupLevel(), 3);
    EXPECT_TRUE(battle->isSignup);
    EXPECT_EQ(notes->notes.size(), before);
}

TEST_F(ResourceBattle, TheArmyGroupLevelIsKeptOnlyWithASiteList) {
    battle->setArmyGroupLevel(4);
    EXPECT_EQ(battle->armyGroupLevel(), 0) << "no list yet";
    // A war state without any site entries still creates the list from the table, and that is
    // enough for a level to be kept.
    reply(INIT, warState(2, false, 0, {}));
    // The new level replaces the 2 from the packet and is copied into every site as well, because
    // each site holds its own copy.
    battle->setArmyGroupLevel(6);
    EXPECT_EQ(battle->armyGroupLevel(), 6);
    for (const auto& site : *battle->copyInfoList) EXPECT_EQ(site->armyGroupLevel, 6);
}

// The reply's result byte is taken at any time, but the site list behind it, like the pushed one,
// is applied only after the sign-up board has been built. Until then the sign-ups are those of the
// last war state.
TEST_F(ResourceBattle, SignUpRepliesAndPushesAreReadOnlyOnceTheBoardWasBuilt) {
    reply(INIT, warState(3, false, 0, threeSites()));
    Fields accepted;
    accepted.byte(1);
    reply(SIGN_UP, Fields(accepted).intv(1101).str("x").intv(0).intv(1).str("c").str(OWN).intv(3));
    EXPECT_TRUE(battle->isSignup);
    EXPECT_EQ(battle->getCopyVO(1101)->signupList.size(), 1u) << "not read further before the board";
    // The pushed list is empty, so applying it would take the size from 1 to 0.
    reply(UPDATE, siteSignups(1101, {}));
    EXPECT_EQ(battle->getCopyVO(1101)->signupList.size(), 1u) << "ignored before the board";

    auto board = openBoard(warState(3, false, 0, threeSites()));
    ASSERT_TRUE(board);
    Fields body;
    body.byte(1);
    // An accepted reply is one result byte followed by the same layout as a push, so the push body
    // can serve as its tail.
    const Bytes tail = siteSignups(1102, {{"狼群", 4}, {OWN, 3}, {"虎贲", 2}});
    Bytes full = body;
    full.insert(full.end(), tail.begin(), tail.end());
    reply(SIGN_UP, full);
    // The list is replaced, not extended, and the own marks and order numbers of its entries are
    // worked out anew.
    auto arms = battle->getCopyVO(1102);
    ASSERT_EQ(arms->signupList.size(), 3u);
    EXPECT_TRUE(arms->signupList[1]->isMyArmyGroup);
    EXPECT_EQ(arms->signupList[2]->order, 3);
    EXPECT_FALSE(arms->isMyArmyGroup) << "the site's own mark stays as the war state set it";
    EXPECT_TRUE(board->signupFlag->visible()) << "the board redrew: signed up";

    // The push is for 1103 while 1102 is chosen. The single row on the board, where 1102 would
    // have three, shows that the display follows the push although the choice does not.
    reply(UPDATE, siteSignups(1103, {{"狼群", 4}}));
    EXPECT_EQ(battle->getCopyVO(1103)->signupList.size(), 1u);
    EXPECT_EQ(board->signupList()->dataProvider().size(), 1u) << "the board shows the pushed site";
    EXPECT_EQ(board->selectedCopy, battle->getCopyVO(1102)) << "the chosen site stays";
    reply(UPDATE, siteSignups(4242, {{"狼群", 4}}));
    EXPECT_EQ(battle->getCopyVO(1103)->signupList.size(), 1u) << "an unknown site changes nothing";

    // A refusal is the byte 0 alone with no site behind it, and it clears the flag that the
    // accepted reply had set.
    Fields refused;
    refused.byte(0);
    reply(SIGN_UP, refused);
    EXPECT_FALSE(battle->isSignup);
}

TEST_F(ResourceBattle, OpenStatePushesNeedTheSiteList) {
    reply(OPEN_STATE, Fields().intv(1101).intv(1));
    EXPECT_FALSE(battle->copyInfoList) << "dropped before the first war state";
    reply(INIT, warState(3, false, 0, threeSites()));
    // threeSites() gives 1103 the state 1, so reading 0 afterwards proves that the push was
    // applied.
    reply(OPEN_STATE, Fields().intv(1103).intv(0));
    EXPECT_EQ(battle->getCopyVO(1103)->state, 0);
    // An id outside the table must not add a site: the size stays at the table's five.
    reply(OPEN_STATE, Fields().intv(777).intv(1));
    EXPECT_EQ(battle->copyInfoList->size(), 5u);
}

// Entries are matched by corps name. The 5 belongs to another corps and is passed over, 12 is the
// first own entry, and the later 40 must not replace it.
TEST_F(ResourceBattle, TheWarStartTakesTheOwnCorpsFirstEntry) {
    auto entries = [](std::vector<std::pair<std::string, int32_t>> rows) {
        Fields f;
        f.byte(1).intv(int32_t(rows.size()));
        for (const auto& [name, seconds] : rows) f.str("x").str(name).intv(seconds);
        return f;
    };
    battle->keepNextTime(-1);
    reply(STARTED, entries({{"狼群", 5}, {OWN, 12}, {OWN, 40}}));
    EXPECT_TRUE(battle->isStarted);
    EXPECT_EQ(battle->nextTime(), 12);
    EXPECT_EQ(notes->bodies(EventConst::UPDATE_RES_BATTLE_STATE), std::vector<bool>{true});
    EXPECT_EQ(notes->count(EventConst::UPDATE_RES_AWARD_INFO), 1u);
    reply(STARTED, entries({{"狼群", 5}}));
    EXPECT_EQ(battle->nextTime(), 12) << "the own corps is not listed";
    // The own corps is known only through this object. With it gone, an entry under the same name
    // must match nothing and must not break the reading.
    rt::find<CorpsInfoProxy>()->vo.reset();
    reply(STARTED, entries({{OWN, 8}}));
    EXPECT_EQ(battle->nextTime(), 12) << "without a corps nothing is own";
    // When the war is over the body is just the flag 0, with no count or entries behind it.
    Fields over;
    over.byte(0);
    reply(STARTED, over);
    EXPECT_FALSE(battle->isStarted);
}

// Both packets end up in the same stored value: 0 means the entry is open, a positive number is
// the wait for the next one, and -1 means there is none. The end packet's first byte tells whether
// a wait follows.
TEST_F(ResourceBattle, TheEntryOpensAndTheOwnBattleEnds) {
    Fields open;
    open.byte(1);
    reply(START, open);
    EXPECT_TRUE(battle->isStarted);
    EXPECT_EQ(battle->nextTime(), 0);
    Fields next;
    next.byte(1).intv(600);
    reply(END, next);
    EXPECT_EQ(battle->nextTime(), 600);
    Fields none;
    none.byte(0);
    reply(END, none);
    EXPECT_EQ(battle->nextTime(), -1);
}

// The byte after the two corps names selects the rest of the body. With 0 only the seconds to the
// start follow; with 1 come the station, the battle and award seconds, and then three counts, the
// last of which is the kills.
TEST_F(ResourceBattle, TheEntryReplyStoresTheSidesAndOpensThePanelInItsState) {
    reply(ENTER, Fields().intv(2).str(OWN).str("狼群").byte(0).intv(30));
    EXPECT_EQ(rt::find<TeamMemberProxy>()->selfTeam, 2);
    EXPECT_EQ(battle->teamID, 2);
    EXPECT_EQ(battle->attackName, OWN);
    EXPECT_EQ(battle->defenseName, "狼群");
    EXPECT_EQ(battle->battleStartCountDown, 30);
    reply(ENTER, Fields().intv(1).str("甲").str("乙").byte(1).str("北坡").intv(300).intv(10).intv(5).intv(4).intv(2));
    EXPECT_EQ(battle->station, "北坡");
    EXPECT_EQ(battle->countDownFinish, 300);
    EXPECT_EQ(battle->countDownAward, 10);
    EXPECT_EQ(battle->killCount, 2);
    // Both replies ask for the panel through the common SHOW_UI event, so the recorded requests
    // are filtered by the panel's own constant. The parameter is the panel's state: flag 0 gives
    // 1, flag 1 gives 2.
    std::vector<int32_t> params;
    for (const auto& w : screens->bodies(EventConst::SHOW_UI))
        if (w.uiConst == &GameConst::RESOURCE_BATTLE_INFO_CONST) {
            EXPECT_EQ(w.event, EventConst::SHOW_RES_BATTLE_INFO.name);
            if (w.param && w.param->as<int32_t>()) params.push_back(*w.param->as<int32_t>());
        }
    EXPECT_EQ(params, (std::vector<int32_t>{1, 2}));

    reply(INFO, Fields().intv(200).intv(7).intv(6).intv(3));
    // This packet carries only the kill count, which goes from 2 to 9 and leaves the other figures
    // alone.
    reply(KILLS, Fields().intv(9));
    EXPECT_EQ(battle->countDownFinish, 200);
    EXPECT_EQ(battle->enemyCount, 3);
    EXPECT_EQ(battle->killCount, 9) << "stored before the panel exists";
}

// Side 1 has one member in room 901 and three in 902. The player stands in 901 and is subtracted
// there, 1 - 1 = 0, so its flag is hidden. Nothing is subtracted in 902, which shows 3, with 2 for
// the other side.
TEST_F(ResourceBattle, MiniMapMarksLeaveThePlayerOutOfTheCurrentRoom) {
    testsupport::registerLibrary("fbSceneSwf");
    auto mini = rt::find<NavigationMapMediator>();
    ASSERT_TRUE(mini);
    auto room = [](int32_t id, double x) {
        auto r = std::make_shared<RoomVO>();
        r->id = id;
        r->mPoint = {x, 10};
        return r;
    };
    auto here = room(901, 10), there = room(902, 60);
    auto marks = Fields().intv(2).intv(901).intv(0).intv(1).intv(-2).intv(0).intv(902).intv(0).intv(3).intv(5).intv(2);
    reply(MAP, marks);  // outside a room: ignored
    mini->init1(rt::createSkin("fbSceneSwf", "MapSkin"));
    mini->initData({here, there});
    // This makes 901 the current room, the one in which the player is left out of the count.
    rt::find<FbSceneProxy>()->room = here;
    reply(MAP, marks);
    const auto& cells = mini->fullCellArr();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->teamFlag->visible()) << "without an own side nothing shows";
    // Which count is the own one and which the enemy's depends on the player's side, so the same
    // packet marks the map only after this is set.
    rt::find<TeamMemberProxy>()->selfTeam = 1;
    reply(MAP, marks);
    EXPECT_FALSE(cells[0]->teamFlag->visible()) << "the player alone in the current room";
    EXPECT_FALSE(cells[0]->monsterFlag->visible()) << "monsters 0: cleared";
    EXPECT_TRUE(cells[1]->teamFlag->visible());
    EXPECT_EQ(cells[1]->teamCount_txt->text(), "3");
    EXPECT_TRUE(cells[1]->enemyFlag->visible());
    EXPECT_EQ(cells[1]->enemyCount_txt->text(), "2");
}

TEST_F(ResourceBattle, RoomRepliesOutsideAShownRoomDoNothing) {
    // The value is static and outlives a single case, so it gets a known start here before the
    // flag reply is checked against it.
    FbBaseSceneMediator::OPEN_FLAG_TIME = 10000;
    reply(FLAG, Fields().byte(6));
    reply(BOX, Fields().intv(3));
    EXPECT_EQ(FbBaseSceneMediator::OPEN_FLAG_TIME, 10000);
}

}  // namespace
}  // namespace hud
