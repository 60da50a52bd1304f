// Lists within lists of the replies, each level with its bound, through the
// whole client in the city (the replies target's client): a reply whose
// counts pass the bounds keeps what the bounds allow, reads the rest past so
// that the fields after each list are read right, and says so in one line,
// however often it comes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "PacketBytes.h"
#include "ReplyClient.h"
#include "TraceCapture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVO.h"
#include "VO/IntelligenceVO.h"
#include "VO/MilitaryRankVO.h"
#include "VO/gameInstance/TeamMemberVO.h"
#include "VO/gift/ActivitieVO.h"
#include "VO/gift/GiftVO.h"
#include "VO/resourceBattle/CopyInfoVO.h"
#include "VO/task/TaskVO.h"
#include "rt/core/Settings.h"
#include "rt/mvc/Facade.h"
#include "view/MarketValue/MarketValueTool.h"

namespace {

// A general's record (template 20001) with these book ids and the count of
// books after them.
PacketBytes general(int32_t id, const std::string& name, const std::vector<int32_t>& books, int32_t bookNum) {
    PacketBytes b;
    b.i32(id).i32(20001).text(name).i32(6).i32(0).i32(100).i32(400).i32(500);
    b.i32(14).i32(12).i32(11).i32(10).i8(1).i32(0);
    b.i32(34).i32(27).i32(30).i32(24).i32(32);
    for (int i = 0; i < 8; ++i) b.i32(0);
    b.i8(0).i8(0).i8(0);
    b.i32(int32_t(books.size()));
    for (int32_t book : books) b.i32(book).i32(1).i32(10).i32(0).i32(1).boolean(false);
    return b.i32(bookNum);
}

// A friend list entry and the fields after it.
PacketBytes friendEntry(const std::string& name, int8_t type, int16_t lv) {
    return PacketBytes().text(name).i8(type).i8(1).boolean(true).i16(lv).i8(0).i32(0).text("x").i32(0);
}

// A member of a gathering's roster.
PacketBytes gatherMember(const std::string& key) {
    return PacketBytes().text(key).text("m" + key).i16(10).i8(0).text("c").i32(1).i32(20001).i8(0);
}

// One activity (101) of two tiers (11, 12) in the welfare window, no state.
PacketBytes oneActivity() {
    PacketBytes b;
    b.i32(0).i16(1).i32(101).text("a").text("t").text("d").boolean(false).i8(9).i16(2);
    for (int32_t tier : {11, 12}) b.i32(tier).i8(1).text("d").i8(0).boolean(false).i32(0).i32(0).i32(0);
    return b;
}

// The tasks the store held before a case's replies.
size_t heldTasks = 0;

struct Case {
    const char* what;
    uint16_t op;
    std::map<std::string, std::string> settings;
    std::function<PacketBytes()> body;    // made once the client is in the city
    std::map<std::string, size_t> lines;  // diagnostic lines naming each setting, over both replies
    std::function<void()> check;
    std::function<void(fuzz::replies::Client&)> before = {};
};

std::vector<Case> cases() {
    std::vector<Case> out;

    // Market value notes: three of two values each, two notes of one value kept.
    PacketBytes market;
    market.i32(3);
    for (int k = 1; k <= 3; ++k) {
        market.i8(9).i32(k).i8(1).i8(1).text("note" + std::to_string(k)).i32(2);
        market.i32(1).i32(10 * k + 1).i32(1).i32(10 * k + 2);
    }
    out.push_back({"market notes and their values",
                   PacketConst::MARKET_VALUE,
                   {{"market.maxNoteLines", "2"}, {"market.maxLineValues", "1"}},
                   [=] { return market; },
                   {{"market.maxNoteLines", 1}, {"market.maxLineValues", 0}},
                   [] {
                       const std::string notes = MarketValueTool::marketStr(9);
                       for (const char* kept : {"note1", "note2", "+11", "+21"})
                           EXPECT_NE(notes.find(kept), std::string::npos) << kept << " in " << notes;
                       for (const char* left : {"note3", "+12", "+22", "+31"})
                           EXPECT_EQ(notes.find(left), std::string::npos) << left << " in " << notes;
                   }});

    // Friends: two names a list, a name again replaces its entry, a type
    // without a list is read past.
    PacketBytes friends;
    friends.i16(6)
        .append(friendEntry("A", 0, 1))
        .append(friendEntry("B", 0, 2))
        .append(friendEntry("A", 0, 9))
        .append(friendEntry("C", 0, 3))
        .append(friendEntry("Z", 7, 4))
        .append(friendEntry("R", 2, 5));
    out.push_back({"friend lists",
                   PacketConst::FRIEND_LIST_INIT,
                   {{"social.maxEntries", "2"}},
                   [=] { return friends; },
                   {{"social.maxEntries", 1}},
                   [] {
                       auto social = rt::find<SocialProxy>();
                       ASSERT_TRUE(social);
                       std::map<std::string, uint32_t> held;
                       for (const auto& e : social->getList(SocialProxy::FRIEND)->items())
                           held[coreOf(*e).name] = coreOf(*e).lv;
                       EXPECT_EQ(held, (std::map<std::string, uint32_t>{{"A", 9}, {"B", 2}}));
                       ASSERT_EQ(social->getList(SocialProxy::RECENT)->items().size(), 1u);
                       EXPECT_EQ(coreOf(*social->getList(SocialProxy::RECENT)->items()[0]).lv, 5u);
                   }});

    // Welfare draw states: one activity of one tier kept.
    PacketBytes draw;
    draw.i32(2).i32(101).i32(2).i32(11).boolean(true).i32(12).boolean(true);
    draw.i32(102).i32(1).i32(21).boolean(true);
    out.push_back({"welfare draw states",
                   PacketConst::ACTIVITY_DRAW_STATE_UPDATE,
                   {{"welfare.maxActivities", "1"}, {"welfare.maxTiers", "1"}},
                   [=] { return draw; },
                   {{"welfare.maxActivities", 1}, {"welfare.maxTiers", 0}},
                   [] {
                       auto activity = rt::find<GiftProxy>()->getActuvuteVo(101);
                       ASSERT_TRUE(activity);
                       ASSERT_EQ(activity->giftArr.size(), 2u);
                       EXPECT_EQ(activity->giftArr[0]->state, GiftVO::CAN_GET);
                       EXPECT_EQ(activity->giftArr[1]->state, 0) << "the tier past the bound";
                   },
                   [](fuzz::replies::Client& client) {
                       client.feed({PacketConst::ACTIVITIE_INIT, oneActivity().bytes()});
                   }});

    // War sites: one site of one signed corps kept, its holder and reward
    // after the list, the war's start after the sites.
    PacketBytes war;
    war.i32(3).boolean(false).i32(60).i32(2);
    war.i32(1).text("S1").i32(2).i32(2).text("i1").text("c1").i32(1).text("i2").text("c2").i32(2);
    war.boolean(true).text("H").i8(1).i8(1).i32(5).i32(110000001).i32(2).boolean(true);
    war.i32(2).text("S2").i32(2).i32(0).boolean(false).i8(0);
    war.boolean(true).boolean(true).i32(1234);
    out.push_back({"war sites and their signed corps",
                   PacketConst::RESOURCEWAR_INIT,
                   {{"resourceBattle.maxSites", "1"}, {"resourceBattle.maxSignups", "1"}},
                   [=] { return war; },
                   {{"resourceBattle.maxSites", 1}, {"resourceBattle.maxSignups", 0}},
                   [] {
                       auto battle = rt::find<ResourceBattleProxy>();
                       ASSERT_TRUE(battle);
                       auto first = battle->getCopyVO(1);
                       ASSERT_TRUE(first);
                       EXPECT_EQ(first->name, "S1");
                       EXPECT_EQ(first->signupList.size(), 1u);
                       EXPECT_EQ(first->occupiedName, "H");
                       EXPECT_EQ(first->awards.size(), 1u);
                       ASSERT_TRUE(battle->getCopyVO(2));
                       EXPECT_NE(battle->getCopyVO(2)->name, "S2");
                       EXPECT_TRUE(battle->isStarted);
                   }});

    // A gathering's roster: one group of one member kept.
    PacketBytes gather;
    gather.i8(1).i32(30).i16(1).i16(2);
    gather.i16(1).i16(2).append(gatherMember("k1")).append(gatherMember("k2"));
    gather.i16(2).i16(1).append(gatherMember("k3"));
    out.push_back({"gathering groups and their members",
                   PacketConst::TEAM_CORPSGATHER_INIT,
                   {{"team.maxGroups", "1"}, {"team.maxMembers", "1"}},
                   [=] { return gather; },
                   {{"team.maxGroups", 1}, {"team.maxMembers", 0}},
                   [] {
                       auto roster = rt::find<TeamMemberProxy>();
                       ASSERT_TRUE(roster);
                       ASSERT_EQ(roster->members().size(), 1u);
                       EXPECT_EQ(coreOf(*roster->members()[0]->selfGeneral).index2, "k1");
                       EXPECT_TRUE(roster->enmiters().empty());
                   }});

    // Ranks: one rank of one general of one book kept, the general's book
    // count after its books.
    PacketBytes ranks;
    ranks.i32(2).i32(2);
    ranks.i32(1).boolean(true).i32(2);
    ranks.i8(0).i8(0).append(general(1101, "甲", {6001, 6002}, 7));
    ranks.i8(0).i8(0).append(general(1102, "乙", {}, 0));
    ranks.i32(3).boolean(true).i32(1).i8(0).i8(0).append(general(1103, "丙", {}, 0));
    out.push_back({"ranks, their generals and the generals' books",
                   PacketConst::SOLDIER_TITLE_INIT,
                   {{"rank.maxRanks", "1"}, {"rank.maxGenerals", "1"}, {"general.maxBooks", "1"}},
                   [=] { return ranks; },
                   {{"rank.maxRanks", 1}, {"rank.maxGenerals", 0}, {"general.maxBooks", 1}},
                   [] {
                       auto proxy = rt::find<MilitaryRankProxy>();
                       ASSERT_TRUE(proxy);
                       EXPECT_EQ(proxy->currentID, 2u);
                       auto first = proxy->getMilitaryById(1);
                       ASSERT_TRUE(first);
                       ASSERT_EQ(first->generals.size(), 1u);
                       const GeneralVO& g = *first->generals[0];
                       EXPECT_EQ(coreOf(g).id, 1101);
                       ASSERT_EQ(gearOf(g).intelligences.size(), 1u);
                       EXPECT_EQ(gearOf(g).intelligences[0]->id, 6001);
                       EXPECT_EQ(gearOf(g).bookNum, 7);
                       ASSERT_TRUE(proxy->getMilitaryById(3));
                       EXPECT_TRUE(proxy->getMilitaryById(3)->generals.empty()) << "the rank past the bound";
                   }});
    // Tier ids that become claimable later: no more than the window holds tiers.
    PacketBytes notYet;
    notYet.i32(3).i32(12).i32(11).i32(11);
    out.push_back({"ids of tiers not yet claimable",
                   PacketConst::ACTIVITIE_HAS_NO_GET,
                   {{"welfare.maxActivities", "1"}, {"welfare.maxTiers", "1"}},
                   [=] { return notYet; },
                   {{"welfare.maxTiers", 1}},
                   [] {
                       auto activity = rt::find<GiftProxy>()->getActuvuteVo(101);
                       ASSERT_TRUE(activity);
                       EXPECT_EQ(activity->giftArr[0]->state, 0) << "the id past the bound";
                       EXPECT_EQ(activity->giftArr[1]->state, GiftVO::NO_EXPIRED);
                   },
                   [](fuzz::replies::Client& client) {
                       client.feed({PacketConst::ACTIVITIE_INIT, oneActivity().bytes()});
                   }});

    // Tasks reset at the day's turn: no more ids than the store holds tasks.
    out.push_back({"ids of reset tasks",
                   PacketConst::STEP_DAY_RESET_ASS_TASK,
                   {{"task.maxTasks", "1"}},
                   [] {
                       const auto& held = rt::find<TaskProxy>()->tasks();
                       PacketBytes b;
                       b.i32(int32_t(held.size()));
                       for (const auto& t : held) b.i32(t->id);
                       return b;
                   },
                   {{"task.maxTasks", 1}},
                   [] { EXPECT_EQ(rt::find<TaskProxy>()->tasks().size(), heldTasks - 1) << "one task removed"; },
                   [](fuzz::replies::Client&) {
                       heldTasks = rt::find<TaskProxy>()->tasks().size();
                       ASSERT_GE(heldTasks, 2u) << "the demo's entry brings tasks";
                   }});
    return out;
}

TEST(NestedLists, EachLevelKeepsItsBoundReadsTheRestPastAndSaysSoOnce) {
    for (Case& c : cases()) {
        SCOPED_TRACE(c.what);
        fuzz::replies::Client client;
        client.enter();
        if (c.before) c.before(client);
        for (const auto& [key, value] : c.settings) rt::Settings::get().set(key, value);
        testsupport::TraceCapture traces;
        // Twice: the second reply of the flood writes no line.
        const PacketBytes body = c.body();
        client.feed({c.op, body.bytes()});
        client.feed({c.op, body.bytes()});
        for (const auto& [key, value] : c.settings) rt::Settings::get().set(key, "");
        c.check();
        for (const auto& [key, n] : c.lines) EXPECT_EQ(traces.count(key), n) << key << "\n" << traces.text();
        EXPECT_EQ(traces.count("ends early"), 0u) << traces.text();
    }
}

// The line of a flood comes again once a reply has been read within the
// bounds.
TEST(NestedLists, AReplyWithinTheBoundsLetsTheNextFloodSaySoAgain) {
    fuzz::replies::Client client;
    client.enter();
    PacketBytes within;
    within.i32(1).i8(9).i32(1).i8(1).i8(1).text("n").i32(1).i32(1).i32(5);
    PacketBytes over;
    over.i32(1).i8(9).i32(1).i8(1).i8(1).text("n").i32(3);
    for (int v = 0; v < 3; ++v) over.i32(1).i32(v);
    rt::Settings::get().set("market.maxLineValues", "2");
    testsupport::TraceCapture traces;
    for (const PacketBytes* body : {&over, &over, &within, &over})
        client.feed({PacketConst::MARKET_VALUE, body->bytes()});
    rt::Settings::get().set("market.maxLineValues", "");
    EXPECT_EQ(traces.count("market.maxLineValues"), 2u) << traces.text();
}

}  // namespace
