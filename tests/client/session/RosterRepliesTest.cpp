// The roster packets: the initial roster with dropped records, a general
// recruited at an index, one removed, two exchanging places, places added and
// the terms of the next place.
#include "SessionFixture.h"

#include <map>

#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/R_GeneralListAddCmd.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/R_GeneralListInitCmd.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/RosterReplies.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"

using namespace session;

namespace {

// One general record of the wire (a template the catalogue lacks drops it).
PacketBytes generalRecord(int32_t id, int32_t templ, const std::string& name) {
    PacketBytes b;
    // The fields must stand in the order in which GeneralVO::read takes them. Records follow one
    // another without separators, so one field too many or too few would shift every record behind
    // it.
    b.i32(id).i32(templ).text(name).i32(6).i32(0).i32(100).i32(400).i32(500);
    b.i32(14).i32(12).i32(11).i32(10).i8(1).i32(0);
    b.i32(34).i32(27).i32(30).i32(24).i32(32);
    for (int i = 0; i < 8; ++i) b.i32(0);
    b.i8(0).i8(0).i8(0).i32(0).i32(0);
    return b;
}

// The gap cases rest on the shipped catalogue: it must hold the first template and lack the
// second.
constexpr int32_t KNOWN = 20001;
constexpr int32_t MISSING = 99999;

// The military ranks' recruitable generals, as a map.
class RecruitsProxy : public HometownProxy {
public:
    // A miss gives null, which the add command must cope with; see id 77 below.
    GeneralVOPtr getGeneralById(int32_t id) const override {
        auto it = recruits.find(id);
        return it == recruits.end() ? nullptr : it->second;
    }
    std::map<int32_t, GeneralVOPtr> recruits;
};

GeneralVOPtr general(int32_t id, int32_t teamIndex) {
    auto g = std::make_shared<GeneralVO>();
    g->id = uint32_t(id);
    g->teamIndex = teamIndex;
    return g;
}

class RosterReplies : public SessionFixture {
protected:
    void SetUp() override {
        // The base goes first because it drops the old facade; commands registered before it would
        // be lost. It registers no HometownProxy, so the one added here is the one the add command
        // meets.
        SessionFixture::SetUp();
        auto& f = GameFacade::getInstance();
        f.registerCommand<R_GeneralListInitCmd>(PacketConst::GENERALLIST_INIT_R);
        f.registerCommand<R_GeneralListAddCmd>(PacketConst::GENERALLIST_ADD_R);
        f.registerCommand<R_GeneralListRemoveCmd>(PacketConst::GENERALLIST_REMOVE_R);
        f.registerCommand<R_GeneralExchangePosCmd>(PacketConst::GENERAL_EXCHANGE_POS_R);
        f.registerCommand<R_GeneralAddPositionCmd>(PacketConst::GENERAL_ADD_POSITION_R);
        f.registerCommand<R_GeneralListNextPosBuyInfoCmd>(PacketConst::GENERAL_LIST_NEXT_POS_BUY_INFO_R);
        home = std::make_shared<RecruitsProxy>();
        f.registerProxy(home);
    }
    // A roster of the ids, each numbered by its place.
    void rosterOf(std::initializer_list<int32_t> ids) {
        GeneralInfosProxy::GeneralList list;
        // The size is taken before the push, so the first general gets place 0, the second 1 and
        // so on.
        for (int32_t id : ids) list.push_back(general(id, int32_t(list.size())));
        generals->setTeamGeneralArr(std::move(list));
    }
    std::vector<std::pair<int32_t, int32_t>> idsAndPlaces() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        // A missing roster reads as an empty one here.
        for (const auto& g : generals->teamGeneralArr().value_or(GeneralInfosProxy::GeneralList{}))
            out.emplace_back(int32_t(g->id), g->teamIndex);
        return out;
    }
    std::shared_ptr<RecruitsProxy> home;
};

using Places = std::vector<std::pair<int32_t, int32_t>>;

// teamIndex is the record's position in the packet, not in the resulting list. In the first case
// the third of four records is dropped, so 1004 stands third in the list and still has place 3.
TEST_F(RosterReplies, TheInitialRosterKeepsTheServersPlacesAcrossDroppedRecords) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> records;  // id, template
        Places roster;                                     // id, teamIndex
        bool selfFirst;
    } cases[] = {
        {"a dropped record leaves a gap",
         {{1001, KNOWN}, {1002, KNOWN}, {1003, MISSING}, {1004, KNOWN}},
         {{1001, 0}, {1002, 1}, {1004, 3}},
         true},
        {"the player's record dropped", {{1001, MISSING}, {1002, KNOWN}}, {{1002, 1}}, false},
        {"no records", {}, {}, false},
    };
    for (const auto& c : cases) {
        // The first case renames the player's record, which all the cases share, so the old name
        // is put back before each packet.
        generals->selfGeneral()->name = "旧名";
        PacketBytes body;
        // First comes the total of places, then the count of records, which includes those that
        // will be dropped.
        body.i32(6).i32(int32_t(c.records.size()));
        for (const auto& [id, templ] : c.records) body.append(generalRecord(id, templ, "新名"));
        receive(PacketConst::GENERALLIST_INIT, body);
        EXPECT_EQ(idsAndPlaces(), c.roster) << c.what;
        EXPECT_EQ(generals->teamTotalNum, 6) << c.what;
        const auto& roster = *generals->teamGeneralArr();
        if (c.selfFirst) {
            // Pointers are compared: the first record must be read into the player's existing
            // object, since other holders of selfGeneral() would not see a new one.
            EXPECT_EQ(roster.front(), generals->selfGeneral()) << c.what;
            EXPECT_TRUE(roster.front()->isPlayer) << c.what;
            EXPECT_EQ(generals->selfGeneral()->name, "新名") << c.what;
        } else {
            // When the first record is dropped, the next one does not become the player's; 1002
            // stays an ordinary general at place 1.
            EXPECT_EQ(generals->selfGeneral()->name, "旧名") << c.what << ": the player's record is as it was";
            for (const auto& g : roster) EXPECT_FALSE(g->isPlayer) << c.what;
        }
    }
}

// The recruit gets the index from the packet as its teamIndex, and nobody is renumbered. Inserted
// at 2, it shares the number 2 with general 3, now behind it. Sent with 9 to a roster of five, it
// becomes the sixth entry but carries the number 9.
TEST_F(RosterReplies, ARecruitGoesInAtItsIndexOrAtTheEnd) {
    struct Case {
        int32_t index;
        Places roster;
    } cases[] = {
        {2, {{1, 0}, {2, 1}, {9, 2}, {3, 2}, {4, 3}, {5, 4}}},  // the others keep their numbers
        {9, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {9, 9}}},  // past the end: appended
        {0, {{9, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}},
    };
    for (const auto& c : cases) {
        rosterOf({1, 2, 3, 4, 5});
        // The place starts as -1, so the expected number can only come from the reply.
        auto recruit = general(9, -1);
        home->recruits = {{9, recruit}};
        receive(PacketConst::GENERALLIST_ADD, PacketBytes().i32(c.index).i32(9));
        EXPECT_EQ(idsAndPlaces(), c.roster) << c.index;
        EXPECT_TRUE(recruit->hasRecruit) << c.index;
        EXPECT_EQ(generals->getTeamGeneralById(9), recruit) << "the very object the rank board shows";
    }
    rosterOf({1, 2});
    // Id 77 is not among the recruits, so the lookup gives null and the roster stays as it was.
    receive(PacketConst::GENERALLIST_ADD, PacketBytes().i32(1).i32(77));
    EXPECT_EQ(idsAndPlaces(), (Places{{1, 0}, {2, 1}})) << "an id no rank lists";
}

TEST_F(RosterReplies, RemovalsAndExchangesEditTheRosterInPlace) {
    rosterOf({1, 2, 3, 4});
    // General 3 is put in the fighting list as well, to show that the removal touches the roster
    // alone.
    generals->addGeneral(generals->getTeamGeneralById(3));
    receive(PacketConst::GENERALLIST_REMOVE, PacketBytes().i32(3));
    // A removal does not close the gap: general 4 moves up in the list but keeps place 3.
    EXPECT_EQ(idsAndPlaces(), (Places{{1, 0}, {2, 1}, {4, 3}}));
    EXPECT_TRUE(generals->getGeneralById(3)) << "the formation is the formation reply's";
    receive(PacketConst::GENERALLIST_REMOVE, PacketBytes().i32(8));
    EXPECT_EQ(idsAndPlaces(), (Places{{1, 0}, {2, 1}, {4, 3}})) << "an id not in the roster";

    // Kind 1 is followed by two ids. The generals trade both their position in the list and their
    // number: 4 takes place 1 and 2 takes place 3.
    receive(PacketConst::GENERAL_EXCHANGE_POS, PacketBytes().i32(1).i32(2).i32(4));
    EXPECT_EQ(idsAndPlaces(), (Places{{1, 0}, {4, 1}, {2, 3}}));
    trace.clear();
    receive(PacketConst::GENERAL_EXCHANGE_POS, PacketBytes().i32(2));  // kind 2 carries nothing more
    // An empty trace shows that the command did not try to read ids after kind 2, which would have
    // been reported as a short packet.
    EXPECT_EQ(trace.text(), "");
    // Both ids must be in the roster; 8 is not, so general 1 stays where it is.
    receive(PacketConst::GENERAL_EXCHANGE_POS, PacketBytes().i32(1).i32(1).i32(8));
    EXPECT_EQ(idsAndPlaces(), (Places{{1, 0}, {4, 1}, {2, 3}}));
}

TEST_F(RosterReplies, PlacesAddedAndTheNextPlacesPrice) {
    generals->teamTotalNum = 6;
    // The packet carries the number of places added and not the new total: 6 + 2 = 8.
    receive(PacketConst::GENERAL_ADD_POSITION, PacketBytes().i32(2));
    EXPECT_EQ(generals->teamTotalNum, 8);

    receive(PacketConst::GENERAL_LIST_NEXT_POS_BUY_INFO, PacketBytes().i32(3).i32(500));
    EXPECT_EQ(generals->remainGlBuySize, 3);
    EXPECT_EQ(generals->buyCost, 500);
    trace.clear();
    // A count of 0 ends the packet. The price is then not read, so buyCost keeps the 500 of the
    // previous reply.
    receive(PacketConst::GENERAL_LIST_NEXT_POS_BUY_INFO, PacketBytes().i32(0));
    EXPECT_EQ(generals->remainGlBuySize, 0);
    EXPECT_EQ(generals->buyCost, 500) << "no price follows none left";
    // A negative count is stored as it comes and, like 0, has no price behind it; the empty trace
    // shows that none was looked for.
    receive(PacketConst::GENERAL_LIST_NEXT_POS_BUY_INFO, PacketBytes().i32(-1));
    EXPECT_EQ(generals->remainGlBuySize, -1);
    EXPECT_EQ(trace.text(), "");
}

}  // namespace
