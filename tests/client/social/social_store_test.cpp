// The relation lists and their packets, byte for byte: the four requests
// read back from the connection, the list, add, remove and state replies
// fed to it, the insertion rule, the moves of a state update, the live
// lists that bound views follow, short and garbled bodies and the bound on
// a list's length.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Mediator/social/SocialSearchMediator.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "SocialBytes.h"
#include "TraceCapture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralSocial.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "WireFixture.h"
#include "rt/core/Settings.h"

namespace hud {
namespace {

// Every test here works on the running client's own store: requests go out through send, replies
// come in through reply, and the results are read from the three lists. Nothing is written to the
// store directly.
class SocialStore : public WireTest {
protected:
    // The HUD is shown before the store is looked up. A failed ASSERT returns from SetUp and gtest
    // then skips the test body, so the tests use store without a null check.
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        store = rt::find<SocialProxy>();
        ASSERT_TRUE(store) << "registered at start";
        heard = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::HIDE_UI.name}, "SocialHeard");
        rt::Facade::getInstance().registerMediator(heard);
        // The result is dropped on purpose: it takes away what the client sent while starting, so
        // that the exact comparison in the request test sees only that test's own frames.
        requests();
    }
    void TearDown() override {
        // Settings is a single shared object, so the limit of 2 written by
        // AListHoldsAtMostItsLimit would otherwise reach the tests that run after it.
        rt::Settings::get().set("social.maxEntries", "");
        WireTest::TearDown();
    }
    // Feeds a whole list reply. It replaces the content of the three lists, which is why the table
    // tests can call it again in a loop and start each case from a known state.
    void init(const std::vector<Rec>& recs) { reply(PacketConst::FRIEND_LIST_INIT, listBody(recs)); }
    // The names of a list from the top.
    std::vector<std::string> names(int type) const {
        std::vector<std::string> out;
        // The type must be 0, 1 or 2: getList gives null for other values, and this line follows
        // the pointer unchecked.
        for (const auto& e : store->getList(type)->items()) out.push_back(coreOf(*e).name);
        return out;
    }

    testsupport::TraceCapture trace;
    std::shared_ptr<SocialProxy> store;
    std::shared_ptr<NoteLog> heard;
};

TEST_F(SocialStore, RequestsAreWrittenByteForByte) {
    send(PacketConst::FRIEND_LIST_INIT_S);
    // In the six bytes expected for this body, 03 00 is the name's length with the low byte first,
    // 54 6F 6D are the letters, and the last 00 is the list type, friends.
    send(PacketConst::FRIEND_ADD_S, FriendAddBody{"Tom", FriendAddBody::FRIENDS});
    send(PacketConst::FRIEND_ADD_S, FriendAddBody{"<b>坏人", FriendAddBody::BLACKLIST});
    send(PacketConst::FRIEND_REMOVE_S, FriendRemoveBody{"Ann", SocialProxy::BLACK, 4});
    send(PacketConst::FRIEND_REMOVE_S, FriendRemoveBody{"Ann", SocialProxy::FRIEND, 200});
    // The state request shares the add request's body, a name and a list type, and differs only in
    // its op.
    send(PacketConst::FRIEND_UPDATE_ONLINESTATE_S, FriendAddBody{"Bo", SocialProxy::RECENT});
    // Each entry is an op and its body. The vectors are compared whole, so a missing, extra or
    // reordered frame fails as well as a wrong byte.
    const std::vector<Sent> expected{
        {320, {}},
        // The add request the dialog sends for "Tom": 03 00 54 6F 6D 00.
        {313, {0x03, 0x00, 0x54, 0x6F, 0x6D, 0x00}},
        // A name travels as received, markup and all.
        {313, Fields().str("<b>坏人").byte(1)},
        {312, Fields().str("Ann").byte(1).byte(4)},
        // The vocation id is one byte: an id kept from the wire goes back as it came.
        {312, Fields().str("Ann").byte(0).byte(200)},
        {322, Fields().str("Bo").byte(2)},
    };
    EXPECT_EQ(requests(), expected);
}

// Friends and blacklist put an online entry at the top and an offline one at the head of the
// offline block. For A on, B off, C on, D off the list grows as A; A B; C A B; C A D B.
TEST_F(SocialStore, InsertionRuleOrdersOnlineFirstNewestFirst) {
    struct Case {
        const char* what;
        int type;
        std::vector<Rec> recs;
        std::vector<std::string> expected;
    };
    // A record reads name, list type, vocation id, online flag, level and, where given, hisFriend.
    const std::vector<Case> cases{
        {"friends",
         0,
         {{"A", 0, 1, true, 1}, {"B", 0, 1, false, 1}, {"C", 0, 1, true, 1}, {"D", 0, 1, false, 1}},
         {"C", "A", "D", "B"}},
        {"blacklist",
         1,
         {{"A", 1, 1, true, 1}, {"B", 1, 1, false, 1}, {"C", 1, 1, true, 1}, {"D", 1, 1, false, 1}},
         {"C", "A", "D", "B"}},
        {"offline into online only goes last",
         0,
         {{"A", 0, 1, true, 1}, {"B", 0, 1, true, 1}, {"C", 0, 1, false, 1}},
         {"B", "A", "C"}},
        {"recent takes the top whatever the flag",
         2,
         {{"A", 2, 1, true, 1}, {"B", 2, 1, false, 1}, {"C", 2, 1, true, 1}, {"D", 2, 1, false, 1}},
         {"D", "C", "B", "A"}},
        {"a repeated name replaces its entry", 0, {{"A", 0, 1, false, 1}, {"A", 0, 2, false, 1}}, {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        init(c.recs);
        EXPECT_EQ(names(c.type), c.expected);
    }
}

// The second init must leave nothing of the first: the three old names were spread over the three
// lists, and the blacklist gets no new record at all.
TEST_F(SocialStore, ListInitReadsEveryFieldAndReplacesAllThreeLists) {
    // The raw pointer is kept across both inits to compare identity. Listeners are attached to the
    // list object itself, so a new object would leave bound views following a dead list.
    SocialList* friends = store->getList(SocialProxy::FRIEND);
    init({{"Old", 0, 1, true, 5}, {"OldB", 1, 1, true, 5}, {"OldR", 2, 1, true, 5}});
    // Bad has the unknown type 7 and stands before Kit, so Kit is read correctly only if the
    // skipped record is consumed to its last byte. Kit's level of 300 does not fit in one byte,
    // which catches a level read too narrowly.
    init({{"Amy", 0, 2, true, 31, 0}, {"Bad", 7, 1, true, 3}, {"Kit", 2, 99, false, 300, 5}, {"Cy", -1, 1, false, 2}});
    EXPECT_EQ(store->getList(SocialProxy::FRIEND), friends) << "the list objects are never replaced";
    EXPECT_EQ(names(0), std::vector<std::string>{"Amy"});
    EXPECT_TRUE(names(1).empty());
    EXPECT_EQ(names(2), std::vector<std::string>{"Kit"}) << "records of another type are read past, not stored";
    const GeneralVOPtr amy = store->getItem("Amy", 0);
    ASSERT_TRUE(amy && fightOf(*amy).vocation);
    EXPECT_EQ(socialOf(*amy).socialType, 0);
    EXPECT_EQ(fightOf(*amy).vocation->id, 2u);
    EXPECT_EQ(fightOf(*amy).vocation->name, "装甲兵");
    EXPECT_TRUE(socialOf(*amy).isOnline);
    EXPECT_EQ(coreOf(*amy).lv, 31u);
    EXPECT_EQ(socialOf(*amy).hisFriend, 0);
    const GeneralVOPtr kit = store->getItem("Kit", 2);
    ASSERT_TRUE(kit && fightOf(*kit).vocation) << "an unknown vocation keeps its id";
    EXPECT_EQ(fightOf(*kit).vocation->id, 99u);
    // The vocation object exists even for the unknown id 99; only its name is empty. Code that
    // shows the name must cope with that.
    EXPECT_EQ(fightOf(*kit).vocation->name, "");
    EXPECT_EQ(coreOf(*kit).lv, 300u);
    EXPECT_EQ(socialOf(*kit).hisFriend, 5);

    init({});
    for (int type : {0, 1, 2}) EXPECT_TRUE(names(type).empty()) << type;
    // Types outside 0 to 2 have no list and give null, so callers that take a type from a packet
    // must check the pointer.
    EXPECT_EQ(store->getList(3), nullptr);
    EXPECT_EQ(store->getList(-1), nullptr);
}

TEST_F(SocialStore, AddReplyInsertsAndClosesTheDialogOnlyForTheSearchedFriend) {
    auto dialog = rt::find<SocialSearchMediator>();
    ASSERT_TRUE(dialog);
    // The add reply is compared with this name to decide whether the dialog closes, so it is set
    // by hand here instead of running a search.
    dialog->saveName = "Tom";
    init({{"A", 0, 1, true, 1}, {"B", 0, 1, false, 1}});
    struct Case {
        Rec rec;
        bool closes;
    };
    // The order of the cases matters: there is no init inside the loop, so the four adds pile up
    // and the final lists below depend on their sequence.
    const std::vector<Case> cases{
        {{"Tom", 1, 1, true, 9}, false},  // the blacklist never closes it
        {{"Tim", 0, 1, true, 9}, false},  // another name
        {{"tom", 0, 1, true, 9}, false},  // names compare exactly
        {{"Tom", 0, 1, false, 9}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rec.name + " in " + std::to_string(c.rec.type));
        // Cleared for each case, so that the count below belongs to this reply alone.
        heard->notes.clear();
        reply(PacketConst::FRIEND_ADD, addBody(c.rec));
        EXPECT_TRUE(store->getItem(c.rec.name, c.rec.type));
        const auto hidden = heard->bodies(EventConst::HIDE_UI);
        // The body of HIDE_UI names the mediator to hide. Only the search dialog's name is
        // counted, so other windows hiding at the same time do not disturb the check.
        EXPECT_EQ(std::count(hidden.begin(), hidden.end(), std::string("SocialSearchMediator")), c.closes ? 1 : 0);
    }
    // From A B, the online Tim and then tom each take the top, giving tom Tim A B. The offline Tom
    // goes to the head of the offline block, just before B.
    EXPECT_EQ(names(0), (std::vector<std::string>{"tom", "Tim", "A", "Tom", "B"}));
    EXPECT_EQ(names(1), std::vector<std::string>{"Tom"});
}

// A name is held once in a list: a second record of it (in the list or an
// add) replaces the first, so a remove leaves no copy behind.
TEST_F(SocialStore, ANameIsHeldOnceInAListAndARemoveTakesIt) {
    // The third record puts the same name in the blacklist. Names are unique per list, not across
    // lists, so it must neither replace the friend A nor be removed with it.
    init({{"A", 0, 1, false, 1}, {"A", 0, 2, false, 2}, {"A", 1, 1, true, 1}, {"B", 0, 1, true, 1}});
    EXPECT_EQ(names(0), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(coreOf(*store->getList(0)->at(1)).lv, 2u) << "the later record";
    reply(PacketConst::FRIEND_ADD, addBody({"A", 0, 3, true, 9}));
    EXPECT_EQ(names(0), (std::vector<std::string>{"A", "B"})) << "online now: moved by the rule";
    reply(PacketConst::FRIEND_REMOVE, removeBody("A", 0));
    EXPECT_EQ(names(0), std::vector<std::string>{"B"});
    EXPECT_EQ(names(1), std::vector<std::string>{"A"}) << "only the named list";
    // Three removes that match nothing: an unknown name, a name that is not in the list given, and
    // a type that has no list. They must pass without a change.
    reply(PacketConst::FRIEND_REMOVE, removeBody("Nobody", 0));
    reply(PacketConst::FRIEND_REMOVE, removeBody("B", 2));
    reply(PacketConst::FRIEND_REMOVE, removeBody("B", 9));
    EXPECT_EQ(names(0), std::vector<std::string>{"B"});
}

TEST_F(SocialStore, StateUpdateMovesFriendsByTheRuleAndRecentInPlace) {
    struct Case {
        const char* what;
        Rec update;  // name, -, vocation, online, level
        std::vector<std::string> friends, black, recent;
    };
    // Friends: C, A online; D, B offline. Blacklist: X online, B offline.
    // Recent, newest first: A (online), B and R (offline).
    const std::vector<Rec> start{{"A", 0, 1, true, 1},  {"B", 0, 1, false, 1}, {"C", 0, 1, true, 1},
                                 {"D", 0, 1, false, 1}, {"B", 1, 1, false, 1}, {"X", 1, 1, true, 1},
                                 {"R", 2, 1, false, 1}, {"B", 2, 1, false, 1}, {"A", 2, 1, true, 1}};
    // The reply carries no list type, so one update reaches the name in whichever lists hold it. A
    // changed flag takes the entry out and inserts it again: C going offline turns C A D B into A
    // D B, then A C D B.
    const std::vector<Case> cases{
        {"offline friend comes online: to the top of both lists, recent in place",
         {"B", 0, 2, true, 40},
         {"B", "C", "A", "D"},
         {"B", "X"},
         {"A", "B", "R"}},
        {"online friend goes offline: head of the offline block",
         {"C", 0, 2, false, 40},
         {"A", "C", "D", "B"},
         {"X", "B"},
         {"A", "B", "R"}},
        {"same flag: in place", {"D", 0, 2, false, 40}, {"C", "A", "D", "B"}, {"X", "B"}, {"A", "B", "R"}},
        {"recent alone never moves", {"R", 0, 2, true, 40}, {"C", "A", "D", "B"}, {"X", "B"}, {"A", "B", "R"}},
        {"unknown name", {"Z", 0, 2, true, 40}, {"C", "A", "D", "B"}, {"X", "B"}, {"A", "B", "R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The start is loaded again for each case because the previous update has moved or changed
        // entries.
        init(start);
        reply(PacketConst::FRIEND_UPDATE_ONLINESTATE,
              stateBody(c.update.name, c.update.vocation, c.update.online, c.update.level));
        EXPECT_EQ(names(0), c.friends);
        EXPECT_EQ(names(1), c.black);
        EXPECT_EQ(names(2), c.recent);
        for (int type : {0, 1, 2})
            if (GeneralVOPtr e = store->getItem(c.update.name, type)) {
                EXPECT_EQ(socialOf(*e).isOnline, c.update.online) << type;
                EXPECT_EQ(coreOf(*e).lv, 40u) << type;
                ASSERT_TRUE(fightOf(*e).vocation);
                EXPECT_EQ(fightOf(*e).vocation->id, 2u) << type;
            }
    }
}

// Every change reaches a view bound to the list once, as the one event of
// its kind at its row; a list init empties in place.
TEST_F(SocialStore, BoundViewsFollowEveryChangeOfTheirList) {
    init({{"A", 0, 1, true, 1}, {"B", 0, 1, false, 1}});
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed before the vector that the listener writes to by
    // reference.
    rt::ListenerScope bound;
    bound.listen(*store->getList(0), SocialListEvent::CHANGE, [&](rt::Event& e) {
        auto* change = e.as<SocialListEvent>();
        ASSERT_TRUE(change);
        // Indexed by the number of the event's kind, so this order must match the order of the
        // kinds in SocialListEvent.
        static const char* kinds[] = {"insert", "remove", "update", "reset"};
        seen.push_back(std::string(kinds[int(change->kind)]) + ":" + std::to_string(change->index));
    });
    reply(PacketConst::FRIEND_ADD, addBody({"C", 0, 1, false, 1}));             // before B
    reply(PacketConst::FRIEND_UPDATE_ONLINESTATE, stateBody("A", 1, true, 2));  // in place
    reply(PacketConst::FRIEND_UPDATE_ONLINESTATE, stateBody("B", 1, true, 2));  // moves to the top
    reply(PacketConst::FRIEND_REMOVE, removeBody("A", 0));
    reply(PacketConst::FRIEND_ADD, addBody({"R", 2, 1, true, 1}));  // another list
    init({{"Z", 0, 1, true, 1}});
    // From A B: C enters at row 1, A updates at row 0, and B leaves row 2 and enters at row 0, so
    // a move is two events. That leaves B A C, where A goes from row 1. The add to the recent list
    // is not heard. The init gives one reset with row -1, then an insert for Z.
    EXPECT_EQ(seen, (std::vector<std::string>{"insert:1", "update:0", "remove:2", "insert:0", "remove:1", "reset:-1",
                                              "insert:0"}));
}

TEST_F(SocialStore, ShortAndGarbledBodiesChangeNothing) {
    init({{"A", 0, 1, true, 1}, {"B", 2, 1, true, 1}});
    const nettest::Bytes full = listBody({{"New", 0, 1, true, 1}});
    struct Case {
        const char* what;
        uint16_t op;
        nettest::Bytes body;
    };
    // Each body breaks off before its last field. A list reply must be read to its end before the
    // old lists are emptied, or a cut packet would lose A and B.
    const std::vector<Case> cases{
        {"list count without records", PacketConst::FRIEND_LIST_INIT, Fields().shortv(2)},
        {"list without its trailing values", PacketConst::FRIEND_LIST_INIT,
         nettest::Bytes(full.begin(), full.end() - 4)},
        {"list text longer than the body", PacketConst::FRIEND_LIST_INIT, Fields().shortv(1).shortv(400).byte(65)},
        {"empty list body", PacketConst::FRIEND_LIST_INIT, {}},
        {"add without hisFriend", PacketConst::FRIEND_ADD, Fields().str("New").byte(0).byte(1).byte(1).shortv(3)},
        {"remove without its type", PacketConst::FRIEND_REMOVE, Fields().str("A")},
        {"state without its level", PacketConst::FRIEND_UPDATE_ONLINESTATE, Fields().str("A").byte(0).byte(2).byte(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the one line counted below comes from this packet.
        trace.clear();
        reply(c.op, c.body);
        EXPECT_EQ(names(0), std::vector<std::string>{"A"});
        EXPECT_EQ(names(2), std::vector<std::string>{"B"});
        EXPECT_TRUE(socialOf(*store->getItem("A", 0)).isOnline);
        EXPECT_EQ(trace.lines().size(), 1u) << "one line for the bad packet";
    }
    trace.clear();
    reply(PacketConst::FRIEND_ADD_ALERT, Fields().str("A").byte(0));
    EXPECT_EQ(names(0), std::vector<std::string>{"A"}) << "op 323 has no effect";
}

TEST_F(SocialStore, AListHoldsAtMostItsLimit) {
    // Set before the init, since the records are checked against the limit as they are inserted.
    rt::Settings::get().set("social.maxEntries", "2");
    trace.clear();
    init(
        {{"A", 0, 1, true, 1}, {"B", 0, 1, true, 1}, {"C", 0, 1, true, 1}, {"D", 0, 1, true, 1}, {"R", 2, 1, true, 1}});
    // A and B fill the two places, and C and D are turned away: a full list refuses newcomers and
    // does not push out older entries.
    EXPECT_EQ(names(0), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(names(2), std::vector<std::string>{"R"}) << "each list has its own room";
    EXPECT_EQ(trace.count("social.maxEntries"), 1u) << "one line per flood";
    // A state move takes the entry out before it goes back in.
    reply(PacketConst::FRIEND_UPDATE_ONLINESTATE, stateBody("A", 1, false, 1));
    // The order looks unchanged because offline A belongs below online B anyway. The point is that
    // A is still there: counted against the limit while still in the list, its insert would have
    // been refused.
    EXPECT_EQ(names(0), (std::vector<std::string>{"B", "A"}));
}

}  // namespace
}  // namespace hud
