// The own generals: the one player record, the fighting list and the roster
// operations, and the current general's fallback.
#include <gtest/gtest.h>

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"

namespace {

// Only the id and the seat are set; a general built without a seat has seatID 0.
GeneralVOPtr general(int32_t id, uint32_t seat = 0) {
    auto g = std::make_shared<GeneralVO>();
    g->id = id;
    g->seatID = seat;
    return g;
}

// A missing list and an empty one both give an empty vector, so the tests check for a missing list
// separately.
std::vector<int32_t> ids(const std::optional<GeneralInfosProxy::GeneralList>& list) {
    std::vector<int32_t> out;
    if (list)
        for (const auto& g : *list) out.push_back(g->id);
    return out;
}

TEST(GeneralInfosProxy, BeforeAnyPacketThePlayerAloneFightsAndIsCurrent) {
    GeneralInfosProxy p;
    // The player's record starts with id 0, and the fighting list holds it before any packet has
    // filled it.
    EXPECT_EQ(p.getGeneralById(0), p.selfGeneral());
    EXPECT_EQ(p.currentGeneral(), p.selfGeneral());
    EXPECT_TRUE(p.generalsExeptMe().empty());
    EXPECT_FALSE(p.teamGeneralArr());
    EXPECT_EQ(p.ctype, 1);
}

TEST(GeneralInfosProxy, ThePlayersOwnGeneralGoesFirst) {
    GeneralInfosProxy p;
    p.selfGeneral()->id = 7;
    // Starting from an empty list drops the player's initial entry, so the place the player takes
    // below comes from addGeneral alone.
    p.setGeneralArr(GeneralInfosProxy::GeneralList{});
    p.addGeneral(general(3, 1));
    p.addGeneral(general(4, 2));
    // The player is added third but lands in front: {3, 4} becomes {7, 3, 4}, and 5 is then
    // appended.
    p.addGeneral(p.selfGeneral());
    p.addGeneral(general(5, 3));
    EXPECT_EQ(ids(p.generalArr()), (std::vector<int32_t>{7, 3, 4, 5}));

    auto others = p.generalsExeptMe();
    EXPECT_EQ(ids(others), (std::vector<int32_t>{3, 4, 5}));
    others.clear();
    EXPECT_EQ(p.generalArr()->size(), 4u) << "a fresh list";

    EXPECT_TRUE(p.isInSeat(4, 2));
    EXPECT_FALSE(p.isInSeat(4, 1));
    // An id that is not in the list sits in no seat, not even in 0, the default of seatID.
    for (uint32_t seat = 0; seat < 9; ++seat) EXPECT_FALSE(p.isInSeat(99, seat)) << seat;

    EXPECT_EQ(p.getGeneralAtIndex(1)->id, 3);
    EXPECT_EQ(p.getGeneralAtIndex(4), nullptr);
    EXPECT_EQ(p.getGeneralAtIndex(-1), nullptr);
    p.removeGeneral(4);
    p.removeGeneral(42);
    EXPECT_EQ(ids(p.generalArr()), (std::vector<int32_t>{7, 3, 5}));
}

TEST(GeneralInfosProxy, AMissingListTakesNothingAndFindsNothing) {
    GeneralInfosProxy p;
    p.setGeneralArr(std::nullopt);
    p.addGeneral(general(3));
    p.removeGeneral(3);
    EXPECT_FALSE(p.generalArr());
    EXPECT_EQ(p.getGeneralById(3), nullptr);
    EXPECT_FALSE(p.isInSeat(3, 0));
    EXPECT_TRUE(p.generalsExeptMe().empty());
    // With no general chosen and no list there is nothing to fall back on, although selfGeneral()
    // still exists.
    EXPECT_EQ(p.currentGeneral(), nullptr);

    p.addTeamGeneral(general(8));
    p.removeTeamGeneral(8);
    p.sortTeamListIndex();
    EXPECT_FALSE(p.teamGeneralArr());
    EXPECT_EQ(p.getTeamGeneralById(8), nullptr);
    EXPECT_EQ(p.getTeamGeneralAtIndex(0), nullptr);
}

TEST(GeneralInfosProxy, TheRosterKeepsItsOrderAndNumbersIt) {
    GeneralInfosProxy p;
    p.setTeamGeneralArr(GeneralInfosProxy::GeneralList{p.selfGeneral()});
    p.addTeamGeneral(general(3));
    p.addTeamGeneral(general(4));
    // This is a second object with the same id. The roster keeps both, and removeTeamGeneral(3)
    // takes out only the first: {0, 3, 4, 3} becomes {0, 4, 3}.
    p.addTeamGeneral(general(3));
    p.removeTeamGeneral(3);
    EXPECT_EQ(ids(p.teamGeneralArr()), (std::vector<int32_t>{0, 4, 3}));
    p.sortTeamListIndex();
    EXPECT_EQ(p.getTeamGeneralAtIndex(1)->teamIndex, 1);
    EXPECT_EQ(p.getTeamGeneralById(3)->teamIndex, 2);
}

TEST(GeneralInfosProxy, TheCurrentGeneralStaysWhenTheFightingListChanges) {
    GeneralInfosProxy p;
    auto g = general(3);
    p.setGeneralArr(GeneralInfosProxy::GeneralList{p.selfGeneral(), g});
    p.setCurrentGeneral(g);
    // The new list no longer holds g, so the current general must be kept apart from the list.
    p.setGeneralArr(GeneralInfosProxy::GeneralList{p.selfGeneral()});
    EXPECT_EQ(p.currentGeneral(), g);
}

}  // namespace
