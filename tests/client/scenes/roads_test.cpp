// The roads between the city and the fields, and the city's other players:
// the walk report's bytes, arrivals three at a time from the newest with the
// cap, unknown gate and city ids, the refused go-to-town check, the
// go-to-town body, the entry request's type.
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/newSceneCommand/Net/R_CheckGotoTownAbleCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_CityToFieldCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_FieldToCityCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_SceneAddHeroCmd.h"
#include "ScenesFixture.h"
#include "VO/GeneralCore.h"
#include "view/newScene/Role.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace scenestest {
namespace {

using nettest::Bytes;

// Feeds server replies and client notes into the bound scene commands and checks the packets, the
// alerts and the lists of players that result. Replies arrive under numeric ops, and outgoing
// packets are read back with their op and exact body bytes, which this helper builds in
// little-endian order. Arriving players go through a waiting queue that a timer empties into the
// city, so those cases move the clock by hand. The requests read back are those since the last
// reading, which lets the loops expect exactly one per round.
Bytes le32(std::initializer_list<int32_t> values) {
    Bytes out;
    for (int32_t v : values)
        for (int k = 0; k < 4; ++k) out.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    return out;
}

class Roads : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
    }
    // Joins the alert's text and its mask flag into one string, so a single comparison covers
    // both.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto* n : recorder->named(EventConst::SHOW_ALERT.name))
            if (const auto* a = n->body(EventConst::SHOW_ALERT)) out.push_back(a->desc + (a->isMask ? " masked" : ""));
        return out;
    }
    // Keeps the order of the figures in the city, which the arrival cases depend on.
    std::vector<std::string> otherIndexes() const {
        std::vector<std::string> out;
        for (const auto& r : city->otherRoles) out.push_back(coreOf(*r->role()).index);
        return out;
    }
};

// The order of the two steps shows in the result: 100.9 is cut to 100 and gives 135, while
// dividing first would give 136. Likewise -7.9 gives -9 and not -10.
TEST_F(Roads, TheWalkReportTruncatesThenDividesBy074TowardZero) {
    rt::Facade::getInstance().send(PacketConst::WALK_SCENE_S, rt::Point{100.9, 248});
    rt::Facade::getInstance().send(PacketConst::WALK_SCENE_S, rt::Point{-7.9, 0.5});
    auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].op, 1537u);
    EXPECT_EQ(sent[0].body, le32({135, 335}));  // 100 / 0.74 = 135.1, 248 / 0.74 = 335.1
    EXPECT_EQ(sent[1].body, le32({-9, 0}));     // -7 / 0.74 = -9.46
}

TEST_F(Roads, ArrivalsComeThreeAtOnceThenThreeEach100MsNewestFirst) {
    enterCity();
    reply(519, arrivals(1, 8));
    // The first three of the reply enter at once in their own order. The other five wait and are
    // then taken from the end of the queue, which gives 8, 7, 6 and after that 5, 4.
    EXPECT_EQ(otherIndexes(), (std::vector<std::string>{"1", "2", "3"}));
    // 99 ms and then 1 ms pin the timer to exactly 100 ms.
    advance(99);
    EXPECT_EQ(city->otherRoles.size(), 3u);
    advance(1);
    EXPECT_EQ(otherIndexes(), (std::vector<std::string>{"1", "2", "3", "8", "7", "6"}));
    advance(100);
    EXPECT_EQ(otherIndexes(), (std::vector<std::string>{"1", "2", "3", "8", "7", "6", "5", "4"}));
    EXPECT_EQ(R_SceneAddHeroCmd::timerState(), -1) << "the timer ends with the queue";

    // Outside the city every arrival waits; the queue comes in once the
    // city is active again.
    city->clear();
    reply(519, arrivals(20, 2));
    EXPECT_EQ(cityPlayers->tempRoles.size(), 2u);
}

TEST_F(Roads, RecordsAreTakenWhileAtMostFiftyAreCounted) {
    enterCity();
    // The limit is tested before a record is taken, so the count can reach 51. Of the five
    // arrivals three are taken and two dropped.
    cityPlayers->totalCount = 48;
    reply(519, arrivals(1, 5));
    EXPECT_EQ(cityPlayers->totalCount, 51) << "48, 49 and 50 each take one more";
    reply(519, arrivals(10, 1));
    EXPECT_EQ(cityPlayers->totalCount, 51);
}

// Players already in the city, shown or waiting, arrive again: each keeps
// one record and one figure (the new record), and is counted once.
TEST_F(Roads, ArrivalsOfPlayersAlreadyHereReplaceTheirRecords) {
    enterCity();
    reply(519, arrivals(1, 5));
    reply(519, arrivals(1, 5));
    EXPECT_EQ(otherIndexes(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(cityPlayers->cityRoles.size(), 3u);
    EXPECT_EQ(cityPlayers->tempRoles.size(), 2u);
    EXPECT_EQ(cityPlayers->totalCount, 5);
    // Compares the pointers: the figure must hold the same record as the proxy, or later changes
    // to that record would not reach it.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(city->otherRoles[i]->role(), cityPlayers->cityRoles[i]);
    advance(100);
    EXPECT_EQ(otherIndexes(), (std::vector<std::string>{"1", "2", "3", "5", "4"}));
    // Counts in the display layer and not in the list of others, because a replaced figure that
    // was left on the layer would not show up in that list.
    for (const std::string key : {"1", "2", "3", "4", "5"}) {
        size_t figures = 0;
        for (const auto& child : city->roleContainer()->children())
            if (auto* role = dynamic_cast<Role*>(child.get());
                role && role->role() && coreOf(*role->role()).index == key)
                ++figures;
        EXPECT_EQ(figures, 1u) << key;
    }
}

TEST_F(Roads, AnUnknownGateOrCityLeavesThePlayerWhereTheyAre) {
    enterCity();
    // Entering the city may send notes of its own; they are dropped so that the empty lists below
    // speak for the reply alone.
    recorder->clear();
    reply(513, PacketBytes().i32(987654).i32(0));
    EXPECT_EQ(alerts(), (std::vector<std::string>{std::string(R_CityToFieldCmd::TEXT_UNKNOWN_GATE) + " masked"}));
    EXPECT_TRUE(recorder->named(EventConst::SHOW_UI.name).empty());
    EXPECT_TRUE(city->inScene());

    recorder->clear();
    reply(521, PacketBytes().i32(987654).i32(100).i32(100));
    EXPECT_EQ(alerts(), (std::vector<std::string>{std::string(R_FieldToCityCmd::TEXT_UNKNOWN_CITY) + " masked"}));
    EXPECT_TRUE(recorder->named(EventConst::SHOW_UI.name).empty());
    // The refusal must come before anything is closed, or the player would be left without a
    // scene.
    EXPECT_TRUE(recorder->named(EventConst::HIDE_UI.name).empty());
    EXPECT_TRUE(city->inScene());
}

TEST_F(Roads, ARefusedGoToTownShowsTheFixedTextAndSendsNothingMore) {
    // The reply carries a city id even when it refuses, and that id must not lead to a request.
    reply(295, PacketBytes().boolean(false).i32(101011101));
    EXPECT_EQ(alerts(), (std::vector<std::string>{"进入城镇失败! masked"}));
    EXPECT_TRUE(recorder->named("FIELD_TO_CITY_S").empty());
    EXPECT_TRUE(requests().empty());

    // An accepted reply goes on by itself: it sends the note for the road to the city, and that
    // produces request 521 with the city id as its whole body.
    reply(295, PacketBytes().boolean(true).i32(101011101));
    ASSERT_EQ(recorder->named("FIELD_TO_CITY_S").size(), 1u);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 521u);
    EXPECT_EQ(sent[0].body, le32({101011101}));
}

TEST_F(Roads, GoToTownWithoutACityNamesCityThreeOnlyFromGateThree) {
    auto& f = rt::Facade::getInstance();
    struct Case {
        uint32_t gate;  // 0: no current field
        int32_t sent;
    };
    // The note has no body, so the city comes from the current field: gate 3 names 101011101,
    // while gate 4 and no field at all send 0.
    for (const Case& c : {Case{3, 101011101}, Case{4, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.gate);
        fieldState->currentField = c.gate ? FieldXmlUtild::createFieldById(c.gate) : nullptr;
        f.sendWithoutBody(PacketConst::CHECK_GOTO_TOWN_ABLE_S);
        auto sent = requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].op, 295u);
        EXPECT_EQ(sent[0].body, le32({c.sent}));
    }
}

TEST_F(Roads, TheEntryRequestAsksForHeroModeOnlyOnKindsOneAndFive) {
    struct Case {
        int32_t kind, mode;
        uint8_t type;
    };
    // The type byte is 7 when the mode is 1 and the kind is 1 or 5, and 6 in the other cases. Kind
    // 1 with mode 0 shows that the kind alone is not enough.
    for (const Case& c : {Case{1, 1, 7}, Case{5, 1, 7}, Case{2, 1, 6}, Case{6, 1, 6}, Case{1, 0, 6}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode);
        FieldVO gate;
        gate.id = 4;
        gate.diffcult = c.kind;
        gate.mode = c.mode;
        rt::Facade::getInstance().send(PacketConst::CITY_TO_FIELD_S, gate);
        auto sent = requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].op, 513u);
        // The body is five bytes: the gate id in four, then the type in one.
        Bytes body = le32({4});
        body.push_back(c.type);
        EXPECT_EQ(sent[0].body, body);
        // Sending the request also sets the current field, which must keep the mode the caller
        // chose.
        ASSERT_TRUE(fieldState->currentField);
        EXPECT_EQ(fieldState->currentField->mode, c.mode) << "the caller's record is kept";
    }
}

}  // namespace
}  // namespace scenestest
