// The own corps over the wire: the records and their reader, the three
// own-corps packets with and without a corps (what the proxy holds and what
// the screens are told, in order), the applicant slots, the thirteen update
// kinds, the advertisement reply and the management requests byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorpsBytes.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/ArmyGroup/Net/CorpsMembershipReplies.h"
#include "GameMvc/Mediator/Chat/ChatLinkRouter.h"
#include "GameMvc/Proxy/ArmyGroup/ArmyGroupListProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "NoteRecorder.h"
#include "VO/ArgsInitVo.h"
#include "VO/GeneralCore.h"
#include "WireFixture.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

namespace {

using namespace corpstest;
using hud::Sent;

// Feeds the corps packets to the running client and checks three things: the record that
// CorpsInfoProxy then holds, the notifications in the order they were sent, and the bytes of the
// requests going out. CREATE, MY_INFO and JOIN_IN carry a whole own-corps record, while APPLICANTS
// and UPDATE change the one already held. Tests therefore usually begin with joinAs, which lays
// down a known corps and clears the recorder, then feed the packet in question. MANAGE serves both
// ways, as the management request and as its reply.
constexpr uint16_t CREATE = 2049, APPLICANTS = 2053, INFO = 2054, MY_INFO = 2055, MANAGE = 2056, UPDATE = 2057,
                   JOIN_IN = 2068;

// The tests share one proxy and one recorder through the fixture. A test that loops over cases has
// to reset both itself, by joinAs or by hand.
class CorpsMembership : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        info = rt::find<CorpsInfoProxy>();
        list = rt::find<ArmyGroupListProxy>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use info and
        // list without checking them.
        ASSERT_TRUE(info) << "registered at start";
        ASSERT_TRUE(list) << "registered at start";
        // The proxy finds the player's own entry by this name: it goes to the front of the
        // members, and a position update for "Me" changes the player's own rank.
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).name = "Me";
        // order() reports these notifications and no others. Adding a name here can lengthen the
        // expected orders in all the tests that compare them.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{
                EventConst::HIDE_UI, EventConst::ARMYGROUP_INFO_CHANGE, EventConst::UPDATA_SENCE_SELF_ARMYGROUP,
                EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG, EventConst::ARMYGROUP_CHANGEINFO,
                EventConst::ARMYGROUP_ITEMCHANGE, EventConst::ARMYGROUP_POSITION_CHANGE,
                EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT,
                EventConst::ARMYGROUPLISTSHOWCMD_EVENT, EventConst::CHAT_SENDMSG, EventConst::ARMY_AFFICHE_UPDATA_STATE,
                EventConst::ARMY_TASK_COUNT_INFO_UPDATA, EventConst::UPDATE_RES_BATTLE_STATE},
            "CorpsNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    // The session parameters live in a shared instance that outlasts the test. Without the reset,
    // the scales fed by one test would go into the records of the next.
    void TearDown() override {
        ArgsInitVo::reset();
        WireTest::TearDown();
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // A corps led by "Boss" with the player and two more members.
    void joinAs(int position, std::vector<Member> members = {{"Boss", 1, 0}, {"Me", 2, 1}, {"Ann", 3, 2}}) {
        // The position argument goes into the head of the record, while the default list keeps
        // "Me" at 1. After joinAs(0) the two differ: the record says leader and the member entry
        // says deputy.
        Corps c;
        c.members = std::move(members);
        feed(MY_INFO, ownCorps(position, 141, c));
        // Drops the notifications of joining, so that order() begins with the packet the test
        // feeds next.
        notes->notes.clear();
    }

public:
    // An empty entry comes out as "-", so padding shows up in the comparison. These helpers and
    // the fields are public because the check lambdas of TheThirteenUpdateKinds reach them through
    // a CorpsMembership reference.
    std::vector<std::string> memberNames() const {
        std::vector<std::string> out;
        for (const auto& m : info->vo->members) out.push_back(m ? m->name : "-");
        return out;
    }
    std::vector<std::string> recruitNames() const {
        std::vector<std::string> out;
        for (const auto& r : info->vo->recruits) out.push_back(r ? r->name : "-");
        return out;
    }
    // The counts sent to the menu badge, oldest first: -1 without a corps, 0 to hide it within
    // one, otherwise the number of applicants.
    std::vector<int32_t> badges() const {
        std::vector<int32_t> out;
        for (const auto* n : notes->named(EventConst::MAIN_MENU_MSGPROMPT_CHANGE))
            if (const auto* b = n->body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE)) out.push_back(b->count);
        return out;
    }

    std::shared_ptr<CorpsInfoProxy> info;
    std::shared_ptr<ArmyGroupListProxy> list;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(CorpsMembership, TheRecordPutsThePlayerFirstAndKeepsTheFieldsItReads) {
    Corps c;
    // "Me" comes third on the wire. The positions 5 and -1 test both sides of the valid range 0 to
    // 2.
    c.members = {{"Boss", 1, 0, 500, 40, true, 3},
                 {"Ann", 2, 5, 20, 12, false, 4},
                 {"Me", 3, 1, 60, 30, true, 2},
                 {"Bob", 4, -1, 0, 8, false, 0}};
    c.baseOpen = 0;
    // The head says position 5 and the entry of "Me" says 1. They are kept apart: the record
    // answers 2, the member 1.
    feed(MY_INFO, ownCorps(5, 141402001, c));
    ASSERT_TRUE(info->vo);
    const ArmyGroupVo& vo = *info->vo;
    EXPECT_EQ(vo.position(), 2) << "a position above 2 is a plain member";
    EXPECT_EQ(vo.itemId, 141402001);
    EXPECT_EQ(vo.id, 7);
    EXPECT_EQ(vo.diaosi, "Boss");
    EXPECT_EQ(vo.name, "Wolves");
    EXPECT_EQ(vo.level, 3);
    EXPECT_EQ(vo.affiche, "hello");
    EXPECT_EQ(vo.maxFortune, 900);
    EXPECT_EQ(vo.maxMember, 20);
    // Only "Me" is moved; Boss, Ann and Bob keep the order of the packet.
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Me", "Boss", "Ann", "Bob"}));
    EXPECT_EQ(vo.myMemberVo()->name, "Me");
    EXPECT_TRUE(vo.baseIsOpen()) << "base open level 0";
    EXPECT_FALSE(vo.bossIsOpen());
    // The boss is closed at level 3 and open at 4. Changing the field directly, with no packet,
    // shows that the answer is worked out from the level when asked.
    info->vo->level = 4;
    EXPECT_TRUE(vo.bossIsOpen()) << "follows the level at once";

    struct Row {
        const char* name;
        int position, sort, quality, days;
        bool online;
    };
    // The last wire value is the quality of an online member and the days away of an offline one.
    // The other field gets its default: -1 days when online, quality 0 when offline. Ann's 5 is
    // cut to 2, but Bob's -1 stays. The sort value is 2 for the leader, 1 for a deputy, 0 for a
    // plain member, and 1 for Bob's -1.
    for (const Row& r : {Row{"Me", 1, 1, 2, -1, true}, Row{"Boss", 0, 2, 3, -1, true}, Row{"Ann", 2, 0, 0, 4, false},
                         Row{"Bob", -1, 1, 0, 0, false}}) {
        SCOPED_TRACE(r.name);
        auto m = info->findMemberByName(r.name);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->position(), r.position);
        EXPECT_EQ(m->positionSort(), r.sort);
        EXPECT_EQ(m->onLine, r.online);
        EXPECT_EQ(m->quality, r.quality);
        EXPECT_EQ(m->offLineDay, r.days);
        EXPECT_FALSE(m->selected);
    }
    // The own-corps packet brings no applicants; those come with op 2053.
    EXPECT_TRUE(vo.recruits.empty());
}

TEST_F(CorpsMembership, ARecordTakesTheSessionScalesAndTheActivityOpenLevels) {
    // The session parameters (op 265): the scales 10 and 3, activity 2 at
    // level 4 (its second pair is not taken).
    auto session = [&](int fortune, int contribute, std::vector<std::pair<int, int>> open) {
        // Writes the whole packet so that a test states just the values that matter to it. The
        // number of pairs goes ahead of the pairs, and the fields after them must follow for the
        // packet to be complete.
        Fields f;
        f.shortv(500).shortv(0x0321).intv(0).intv(0).intv(fortune).intv(contribute).intv(int(open.size()));
        for (auto [id, level] : open) f.intv(id).intv(level);
        f.intv(3600).byte(1).shortv(1911).byte(10).byte(0);
        feed(265, f);
    };
    session(10, 3, {{2, 4}, {2, 9}});
    ASSERT_EQ(ArgsInitVo::instance().corps.fortuneScale, 10);
    // Joining comes after the session packet because the record takes the scales over when it is
    // made.
    joinAs(0);
    EXPECT_EQ(info->vo->fortuneScale, 10);
    EXPECT_EQ(info->vo->contributeScale, 3);
    ASSERT_FALSE(info->vo->corpsActivities.empty());
    // Activity 2 keeps the 4 of its first pair and not the 9 of the second; an activity without a
    // pair has open level 0.
    for (const auto& a : info->vo->corpsActivities) EXPECT_EQ(a->openLevel, a->id == 2 ? 4 : 0) << a->id;
    // The shared parameters change to 99, but the record made earlier goes on with 10.
    session(99, 1, {});
    EXPECT_EQ(info->vo->fortuneScale, 10) << "a held record keeps its scales";
}

// The three packets carry the same record but notify in different orders. The differences matter:
// CREATE alone sends ARMYGROUP_CHANGEINFO, MY_INFO has no ARMYGROUP_ITEMCHANGE, and JOIN_IN has no
// ARMYGROUP_INFO_CHANGE.
TEST_F(CorpsMembership, EachOwnCorpsPacketSendsItsNotificationsInItsOrder) {
    struct Case {
        uint16_t op;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases{
        {CREATE,
         {EventConst::HIDE_UI, EventConst::ARMYGROUP_INFO_CHANGE, EventConst::UPDATA_SENCE_SELF_ARMYGROUP,
          EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG,
          EventConst::ARMYGROUP_CHANGEINFO, EventConst::ARMYGROUP_ITEMCHANGE}},
        {MY_INFO,
         {EventConst::ARMYGROUP_INFO_CHANGE, EventConst::HIDE_UI, EventConst::UPDATA_SENCE_SELF_ARMYGROUP,
          EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG}},
        {JOIN_IN,
         {EventConst::ARMYGROUP_ITEMCHANGE, EventConst::HIDE_UI, EventConst::UPDATA_SENCE_SELF_ARMYGROUP,
          EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // Each case starts without a record, as a player just entering a corps does. The recorder
        // is cleared afterwards, so nothing sent by dropping the old record gets into the order.
        info->setVo(nullptr);
        notes->notes.clear();
        Corps record;
        record.members = {{"Boss", 1, 0}, {"Me", 1, 2}};
        // The head gives position 0 and the entry of "Me" gives 2; the 0 expected below shows that
        // the head decides the player's rank.
        feed(c.op, ownCorps(0, 5, record));
        ASSERT_TRUE(info->vo);
        EXPECT_EQ(info->vo->position(), 0);
        EXPECT_EQ(notes->order(), c.order);
        const auto* hide = notes->first(EventConst::HIDE_UI);
        ASSERT_TRUE(hide);
        EXPECT_EQ(*hide->body(EventConst::HIDE_UI), "CorpsCreateMediator");
        // Guarded because JOIN_IN does not send this one. Its body is false when there is a corps
        // and true when the corps has gone.
        if (const auto* change = notes->first(EventConst::ARMYGROUP_INFO_CHANGE)) {
            EXPECT_FALSE(*change->body(EventConst::ARMYGROUP_INFO_CHANGE));
        }
        EXPECT_EQ(badges(), std::vector<int32_t>{0}) << "the badge rule: in a corps it hides";
        EXPECT_EQ(coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).armyGroup, "Wolves") << "the name tag";
    }
}

// A packet with -1 has to undo everything a corps left behind: the record, the marks on the corps
// list, the boss fight flag, the badge and the name tag.
TEST_F(CorpsMembership, WithoutACorpsTheRecordGoesAndTheFlagsClear) {
    list->setList({std::make_shared<ArmyGroupListItemVo>(), std::make_shared<ArmyGroupListItemVo>()});
    for (const auto& e : *list->list()) e->operation = 1;
    struct Case {
        uint16_t op;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases{
        {MY_INFO,
         {EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::ARMYGROUP_CHANGEINFO, EventConst::ARMYGROUP_INFO_CHANGE,
          EventConst::UPDATA_SENCE_SELF_ARMYGROUP, EventConst::MAIN_MENU_MSGPROMPT_CHANGE,
          EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG}},
        {JOIN_IN,
         {EventConst::ARMYGROUPLISTSHOWCMD_EVENT, EventConst::ARMYGROUP_INFO_CHANGE,
          EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::UPDATA_SENCE_SELF_ARMYGROUP,
          EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        joinAs(0);
        // Keeps the old record alive after the proxy lets go of it, so that the test can see it
        // was emptied as well as released. A screen that still holds the pointer then finds no
        // members in it.
        auto held = info->vo;
        // Set again in each round, since the packet of the round before put the marks back to 0.
        for (const auto& e : *list->list()) e->operation = 1;
        // Set to false first, so that the true expected below can come only from the packet.
        info->bossFight = false;
        Fields none;
        none.byte(-1);
        feed(c.op, none);
        EXPECT_FALSE(info->vo);
        EXPECT_TRUE(info->bossFight);
        EXPECT_TRUE(held->members.empty() && held->recruits.empty()) << "the old record is emptied";
        for (const auto& e : *list->list()) EXPECT_EQ(e->operation, 0);
        EXPECT_EQ(notes->order(), c.order);
        // The badge is sent twice for either packet, both times with -1, which matches the two
        // entries in each order above.
        EXPECT_EQ(badges(), (std::vector<int32_t>{-1, -1}));
        EXPECT_TRUE(*notes->first(EventConst::ARMYGROUP_INFO_CHANGE)->body(EventConst::ARMYGROUP_INFO_CHANGE));
        EXPECT_EQ(coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).armyGroup, "") << "the name tag empties";
    }
    // Entering the game without a corps: nothing held, and the same answer.
    notes->notes.clear();
    // This time no record is held when the -1 arrives. The screens must still be told, or a board
    // waiting for the answer would hear nothing.
    Fields none;
    none.byte(-1);
    feed(MY_INFO, none);
    EXPECT_FALSE(info->vo);
    ASSERT_EQ(notes->count(EventConst::ARMYGROUP_CHANGEINFO), 1u);
    // The body is the record pointer itself, and an empty one means no corps.
    EXPECT_FALSE(*notes->first(EventConst::ARMYGROUP_CHANGEINFO)->body(EventConst::ARMYGROUP_CHANGEINFO));
}

// The first byte of the packet picks the kind: 0 replaces the whole list, 1 adds one applicant, 2
// removes by name. Replacing and removing fill the list up with empty slots to seven.
TEST_F(CorpsMembership, TheApplicantsFillSevenSlots) {
    joinAs(0);
    Fields nine;
    // Announces nine applicants while the loop writes seven. A reader that trusted the count would
    // run past the end of the packet.
    nine.byte(0).shortv(9);
    for (int i = 0; i < 7; ++i) applicant(nine, "a" + std::to_string(i));
    // The two records past the seventh are not read: whatever follows is
    // left alone.
    feed(APPLICANTS, nine);
    EXPECT_EQ(recruitNames(), (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "a5", "a6"}));
    Fields one;
    one.byte(1);
    applicant(one, "a7");
    feed(APPLICANTS, one);
    EXPECT_EQ(recruitNames().size(), 8u) << "no free slot: appended";
    Fields gone;
    // A removal carries a count and then the names. Eight less one leaves seven, so no empty slot
    // is added.
    gone.byte(2).shortv(1).str("a3");
    feed(APPLICANTS, gone);
    EXPECT_EQ(recruitNames(), (std::vector<std::string>{"a0", "a1", "a2", "a4", "a5", "a6", "a7"}));
    // Two removals from a list of three: free slots come back up to seven.
    Fields three;
    three.byte(0).shortv(3);
    for (const char* n : {"x", "y", "x"}) applicant(three, n);
    feed(APPLICANTS, three);
    // Kind 0 drops the earlier seven names; three applicants are followed by four empty slots.
    EXPECT_EQ(recruitNames(), (std::vector<std::string>{"x", "y", "x", "-", "-", "-", "-"}));
    notes->notes.clear();
    Fields firstX;
    firstX.byte(2).shortv(1).str("x");
    feed(APPLICANTS, firstX);
    EXPECT_EQ(recruitNames(), (std::vector<std::string>{"y", "x", "-", "-", "-", "-", "-"})) << "only the first x";
    // Counts the filled slots alone: 2, although the list has seven.
    EXPECT_EQ(ArmyGroupVo::getVectorListCount(info->vo->recruits), 2);
    ASSERT_EQ(notes->count(EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT), 1u);
    // The recruit page and the badge are both told the 2 filled slots and not the length of the
    // list.
    EXPECT_EQ(
        *notes->first(EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT)->body(EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT), 2);
    EXPECT_EQ(badges(), std::vector<int32_t>{2});
    Fields one2;
    one2.byte(1);
    applicant(one2, "z", 3, 44, false);
    feed(APPLICANTS, one2);
    // Slots 0 and 1 hold y and x, so z goes into slot 2. An applicant is appended only when no
    // slot is free, as a7 was above.
    EXPECT_EQ(recruitNames()[2], "z") << "the first free slot";
    EXPECT_EQ(info->vo->recruits[2]->level, 44);
    EXPECT_FALSE(info->vo->recruits[2]->online);
}

// SetUp leaves the client without a corps. An applicant, a fortune update and an INFO packet must
// then pass without making a record and without telling the screens anything.
TEST_F(CorpsMembership, RepliesThatNeedARecordWaitForOne) {
    Fields one;
    one.byte(1);
    applicant(one, "a");
    feed(APPLICANTS, one);
    Fields fortune;
    fortune.byte(6).intv(5);
    feed(UPDATE, fortune);
    Fields ignored;
    ignored.intv(1);
    feed(INFO, ignored);
    EXPECT_FALSE(info->vo);
    EXPECT_TRUE(notes->notes.empty());
}

// Each update kind on a corps of Me (deputy), Boss and Ann; what changes
// and what the screens are told.
TEST_F(CorpsMembership, TheThirteenUpdateKinds) {
    // One resource site is put in place so that kind 7 has something to copy the corps level into.
    rt::find<ResourceBattleProxy>()->copyInfoList = std::vector<CopyInfoVOPtr>{std::make_shared<CopyInfoVO>()};
    struct Case {
        const char* what;
        Fields body;
        std::vector<std::string> order;
        // Takes the fixture as an argument because the table is filled before its cases run; each
        // check looks at the state after its own packet.
        std::function<void(CorpsMembership&)> check;
    };
    auto f = [] { return Fields(); };
    const std::string item = EventConst::ARMYGROUP_ITEMCHANGE, info_ = EventConst::ARMYGROUP_CHANGEINFO;
    std::vector<Case> cases;
    cases.push_back({"1 level", f().byte(1).str("Ann").shortv(44), {item}, [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->findMemberByName("Ann")->level, 44);
                     }});
    // The second string names the writer of the notice. The flag and ARMY_AFFICHE_UPDATA_STATE are
    // for a notice written by somebody else, so the next case, written by "Me", expects neither.
    cases.push_back({"2 notice by another",
                     f().byte(2).str("new notice").str("Boss"),
                     {EventConst::ARMY_AFFICHE_UPDATA_STATE, info_},
                     [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->vo->affiche, "new notice");
                         EXPECT_TRUE(t.info->isUpdataAffiche);
                     }});
    cases.push_back({"2 notice by the player", f().byte(2).str("mine").str("Me"), {info_}, [](CorpsMembership& t) {
                         EXPECT_FALSE(t.info->isUpdataAffiche);
                     }});
    // Another member's promotion changes that entry alone; the player's own position stays 1.
    cases.push_back({"3 another's position", f().byte(3).str("Ann").byte(1), {item}, [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->findMemberByName("Ann")->position(), 1);
                         EXPECT_EQ(t.info->vo->position(), 1);
                     }});
    // Ann is already in the corps, so her record with level 99 is passed over and she keeps 10.
    // Cid is new and goes to the end.
    cases.push_back({"4 members",
                     [] {
                         Fields b;
                         b.byte(4).shortv(2);
                         member(b, {"Ann", 9, 2, 0, 99});
                         return member(b, {"Cid", 1, 2, 0, 5});
                     }(),
                     {item, info_},
                     [](CorpsMembership& t) {
                         EXPECT_EQ(t.memberNames(), (std::vector<std::string>{"Me", "Boss", "Ann", "Cid"}));
                         EXPECT_EQ(t.info->findMemberByName("Ann")->level, 10) << "a listed member stays as it was";
                     }});
    // Removing a listed member sends both notifications, the record first. For a name that is not
    // listed, as in the next case, only ARMYGROUP_ITEMCHANGE goes out.
    cases.push_back({"5 removed", f().byte(5).str("Ann"), {info_, item}, [](CorpsMembership& t) {
                         EXPECT_FALSE(t.info->findMemberByName("Ann"));
                     }});
    cases.push_back({"5 not listed", f().byte(5).str("Zed"), {item}, [](CorpsMembership& t) {
                         EXPECT_EQ(t.memberNames().size(), 3u);
                     }});
    cases.push_back(
        {"6 fortune", f().byte(6).intv(777), {info_}, [](CorpsMembership& t) { EXPECT_EQ(t.info->vo->fortune, 777); }});
    // The four numbers are, in order, the level, the highest fortune, the highest member count and
    // the highest task count. The level also goes to the resource battle, which is why that screen
    // is notified too.
    cases.push_back({"7 level",
                     f().byte(7).intv(5).intv(2000).intv(30).intv(8),
                     {info_, EventConst::UPDATE_RES_BATTLE_STATE},
                     [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->vo->level, 5);
                         EXPECT_EQ(t.info->vo->maxFortune, 2000);
                         EXPECT_EQ(t.info->vo->maxMember, 30);
                         EXPECT_EQ(t.info->vo->maxAtaskCount, 8);
                         auto battle = rt::find<ResourceBattleProxy>();
                         EXPECT_EQ(battle->armyGroupLevel(), 5);
                         EXPECT_EQ((*battle->copyInfoList)[0]->armyGroupLevel, 5) << "copied into the sites";
                     }});
    cases.push_back({"8 contribution", f().byte(8).str("Boss").intv(321), {info_, item}, [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->findMemberByName("Boss")->fortune, 321);
                     }});
    cases.push_back({"9 leader", f().byte(9).str("Ann"), {info_, item}, [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->vo->diaosi, "Ann");
                     }});
    cases.push_back(
        {"10 tasks", f().byte(10).intv(2).intv(6), {EventConst::ARMY_TASK_COUNT_INFO_UPDATA}, [](CorpsMembership& t) {
             EXPECT_EQ(t.info->vo->currentAtaskCount, 2);
             EXPECT_EQ(t.info->vo->maxAtaskCount, 6);
         }});
    // The online byte is 0, so the number after it is days away. The quality 1 from joining is
    // left as it was.
    cases.push_back({"11 offline", f().byte(11).str("Boss").byte(0).intv(3), {item}, [](CorpsMembership& t) {
                         auto boss = t.info->findMemberByName("Boss");
                         EXPECT_FALSE(boss->onLine);
                         EXPECT_EQ(boss->offLineDay, 3);
                         EXPECT_EQ(boss->quality, 1) << "kept";
                     }});
    cases.push_back({"12 quality", f().byte(12).str("Ann").byte(4), {item}, [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->findMemberByName("Ann")->quality, 4);
                     }});
    // Zed is in no entry, yet his state has to be read before the next name. If the reader skipped
    // it, Ann's name and quality would be taken from the wrong bytes.
    cases.push_back({"13 an unknown middle name",
                     [] {
                         Fields b;
                         b.byte(13).shortv(3).str("Boss");
                         onlineState(b, false, 6).str("Zed");
                         onlineState(b, true, 5).str("Ann");
                         return onlineState(b, true, 3);
                     }(),
                     {item},
                     [](CorpsMembership& t) {
                         EXPECT_EQ(t.info->findMemberByName("Boss")->offLineDay, 6);
                         EXPECT_EQ(t.info->findMemberByName("Ann")->quality, 3) << "read in step past Zed";
                     }});
    // An unknown kind changes nothing and notifies nobody.
    cases.push_back({"99 unknown kind", f().byte(99), {}, [](CorpsMembership&) {}});
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Joins afresh for every case, so a removal or a new member in one does not reach the
        // next. Boss and Ann start online with level 10 and quality 1, the values the "kept"
        // checks rely on.
        joinAs(1, {{"Boss", 1, 0, 0, 10, true, 1}, {"Me", 2, 1}, {"Ann", 3, 2, 0, 10, true, 1}});
        // The flag sits on the proxy and not on the record, so joining again does not clear it.
        // Left set by the notice from Boss, it would fail the case after it.
        info->isUpdataAffiche = false;
        feed(UPDATE, c.body);
        EXPECT_EQ(notes->order(), c.order);
        c.check(*this);
    }
}

TEST_F(CorpsMembership, TheOwnPositionChangeMovesTheApplicantsAndTheBadge) {
    struct Case {
        int from, to;
        bool applicantsKept;
        std::vector<int32_t> badges;
    };
    // The applicants are for positions 0 and 1. Going from 1 to 2 drops them and sets the badge to
    // 0, from 1 to 0 keeps them and leaves the badge alone, and from 0 to 5 counts as a fall to 2.
    for (const Case& c : {Case{1, 2, false, {0}}, Case{1, 0, true, {}}, Case{0, 5, false, {0}}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        joinAs(c.from);
        Fields one;
        one.byte(1);
        applicant(one, "a");
        // An applicant has to be there first, otherwise an empty list would prove nothing about
        // the demotion.
        feed(APPLICANTS, one);
        notes->notes.clear();
        Fields kind3;
        kind3.byte(3).str("Me").byte(c.to);
        feed(UPDATE, kind3);
        const int stored = c.to > 2 ? 2 : c.to;
        EXPECT_EQ(info->vo->position(), stored);
        // The change must reach both places that hold the rank, the record and the player's own
        // member entry.
        EXPECT_EQ(info->vo->myMemberVo()->position(), stored);
        EXPECT_EQ(info->vo->recruits.empty(), !c.applicantsKept);
        EXPECT_EQ(badges(), c.badges);
        const auto* change = notes->first(EventConst::ARMYGROUP_POSITION_CHANGE);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->body(EventConst::ARMYGROUP_POSITION_CHANGE)->from, c.from);
        EXPECT_EQ(change->body(EventConst::ARMYGROUP_POSITION_CHANGE)->to, stored);
        // The member rows are told last, after the position change has gone out.
        EXPECT_EQ(notes->order().back(), EventConst::ARMYGROUP_ITEMCHANGE);
    }
}

TEST_F(CorpsMembership, TheAdvertisementLinksTheEscapedNameAndTheTapAppliesToIt) {
    Corps c;
    // The name holds the characters that mean something in HTML, so it tests both the escaping on
    // the way out and the unescaping on the way back.
    c.name = "R&D <1>";
    c.members = {{"Me", 1, 0}};
    feed(MY_INFO, ownCorps(0, 1, c));
    notes->notes.clear();
    Fields other;
    other.byte(3);
    feed(MANAGE, other);
    EXPECT_TRUE(notes->notes.empty()) << "other sub-ops are ignored";
    Fields accepted;
    // 13 is the sub-op of the advertisement request; its reply is what makes the client post the
    // line to the world chat.
    accepted.byte(13);
    feed(MANAGE, accepted);
    ASSERT_EQ(notes->count(EventConst::CHAT_SENDMSG), 1u);
    const ChatPost* post = notes->first(EventConst::CHAT_SENDMSG)->body(EventConst::CHAT_SENDMSG);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->kind, ChatPost::Kind::World);
    // The closing quote is part of the search, so the escaped name must be the last thing in the
    // link.
    EXPECT_NE(post->text.find("event:corpsAdvertisementMsg,R&amp;D &lt;1&gt;'"), std::string::npos) << post->text;
    EXPECT_EQ(post->text.find("<1>"), std::string::npos) << "no raw markup of the name";
    // The chat's link router gets the link's text back unescaped.
    auto field = rt::make<rt::TextField>();
    field->setWidth(600);
    field->setHeight(40);
    field->setHtmlText(post->text);
    std::string link;
    // Where the link starts depends on the width of the text before it, so the line is probed
    // every 2 units at height 10 until a link answers.
    for (double x = 1; x < 600 && link.empty(); x += 2) link = field->linkAt(x, 10);
    EXPECT_EQ(link, "event:corpsAdvertisementMsg,R&D <1>");
    requests();
    // substr(6) takes off "event:", six characters, since the router expects the command and its
    // argument.
    ChatLinkRouter(ChatLinkRouter::MenuType::ChatWindow, {}).route(link.substr(6));
    advance(20);
    // The corps is asked for by its plain name; an escaped one would not match any corps called
    // "R&D <1>".
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2051, Fields().byte(1).str("R&D <1>")}}));
}

// The argument's form belongs to the sub-op: a list of names is written as a count and the names,
// a text as one string, a number as four bytes, and a bare request as the sub-op alone.
TEST_F(CorpsMembership, TheManagementRequestWritesItsArgumentBySubOp) {
    struct Case {
        CorpsApplyToAdd body;
        Fields expected;
    };
    const std::vector<Case> cases{
        {CorpsApplyToAdd::ofNames(0, {"a", "b"}), Fields().byte(0).shortv(2).str("a").str("b")},
        {CorpsApplyToAdd::ofNames(1, {"申请人"}), Fields().byte(1).shortv(1).str("申请人")},
        {CorpsApplyToAdd::ofNames(2, {}), Fields().byte(2).shortv(0)},
        {CorpsApplyToAdd::ofText(3, "notice"), Fields().byte(3).str("notice")},
        {CorpsApplyToAdd::ofText(3, ""), Fields().byte(3)},  // an empty text writes nothing
        {CorpsApplyToAdd::ofText(4, "Ann"), Fields().byte(4).str("Ann")},
        {CorpsApplyToAdd::ofText(7, "Ann"), Fields().byte(7).str("Ann")},
        {CorpsApplyToAdd::bare(8), Fields().byte(8)},
        {CorpsApplyToAdd::bare(9), Fields().byte(9)},
        {CorpsApplyToAdd::ofNumber(10, 3), Fields().byte(10).intv(3)},
        {CorpsApplyToAdd::ofNumber(11, 25), Fields().byte(11).intv(25)},
        {CorpsApplyToAdd::ofText(12, "x"), Fields().byte(12).str("x")},
        {CorpsApplyToAdd::bare(13), Fields().byte(13)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.body.subOp));
        send(PacketConst::CORPS_APPLY_TO_ADD_S, c.body);
        advance(1100);
        // Comparing the whole list also shows that exactly one request went out for each send.
        EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2056, c.expected}}));
    }
}

// These three requests have no sub-op: the body is just the name, or the activity's number.
TEST_F(CorpsMembership, TheOtherRequestsByteForByte) {
    send(PacketConst::CREATE_CORPS_S, std::string("铁军"));
    advance(1100);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2049, Fields().str("铁军")}}));
    send(PacketConst::CORPS_INVITED_S, std::string("Ann"));
    advance(1100);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2069, Fields().str("Ann")}}));
    send(PacketConst::JOIN_CORPS_ACTIVITY_S, 2);
    advance(1100);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{359, Fields().intv(2)}}));
}

TEST_F(CorpsMembership, TheMemberOperationsSkipEmptyEntries) {
    joinAs(0, {{"Me", 1, 0}});
    // Empty entries like those the members page adds when it pads the list.
    info->vo->members.push_back(nullptr);
    info->vo->members.push_back(nullptr);
    auto ann = std::make_shared<ArmyGroupMemberVo>();
    ann->name = "Ann";
    auto me = std::make_shared<ArmyGroupMemberVo>();
    me->name = "Me";
    // Ann is new and is appended behind the empty entries, not put into one, which differs from
    // the way applicants fill their slots. "Me" is already listed and is not added again.
    info->addMembers({ann, me});
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Me", "-", "-", "Ann"})) << "after the padding, once";
    // An empty entry must not be taken for a member without a name.
    EXPECT_FALSE(info->findMemberByName(""));
    // The result tells whether an entry was removed, so the second call with the same name returns
    // false.
    EXPECT_TRUE(info->removeMemberByName("Ann"));
    EXPECT_FALSE(info->removeMemberByName("Ann"));
    // "Me" is the one filled entry left; the empty ones are not counted.
    EXPECT_EQ(ArmyGroupVo::getVectorListCount(info->vo->members), 1);
}

}  // namespace
