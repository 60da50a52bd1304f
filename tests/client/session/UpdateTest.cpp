// The pushed player values (op 272): the type table as a case table, the
// types without a row (nothing more read, the next frame read as usual),
// the gain lines of the system chat and the notifications that follow a
// value.
#include "ChatBodies.h"
#include "SessionFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"

#include <limits>
#include <map>

using namespace session;

namespace {

// Fixture for one push at a time. A test takes a snapshot with state(), sends a frame with push()
// and asks changedSince() what differs. Because the whole snapshot is compared, a value written to
// the wrong owner shows up as an extra name instead of going unnoticed.
class Update : public SessionFixture {
protected:
    // Builds the frame in wire order: gain flag, type byte, then the value bytes as given. Leaving
    // `values` out or cutting it short makes a frame without fields or a truncated one.
    void push(bool showGain, int8_t type, PacketBytes values = {}) {
        receive(PacketConst::UPDATE_SELE, PacketBytes().boolean(showGain).i8(type).append(values));
    }
    // The values the updates write, by name.
    std::map<std::string, std::string> state() const {
        // Everything is looked up again on each call, because the table tests run SetUp() once per
        // row and a kept reference could belong to an earlier session.
        const PlayerVO& p = *generals->selfGeneral();
        auto battle = rt::find<BattleProxy>();
        // Joins two fields into one entry, so a row also shows the half that must stay put: type 6
        // gives "7/0" and type 7 gives "0/2".
        auto pair = [](auto a, auto b) { return std::to_string(a) + "/" + std::to_string(b); };
        return {{"exploit", std::to_string(coreOf(p).exploit)},
                {"vip", std::to_string(coreOf(p).vipLevel)},
                {"votes", std::to_string(valuesOf(p).armyVotes)},
                {"talent", pair(valuesOf(p).talentNum, valuesOf(p).talentNumBuyTime)},
                {"blood", pair(valuesOf(p).currentBlood, valuesOf(p).maxBlood)},
                {"tickets", std::to_string(valuesOf(p).ticket)},
                {"gold", std::to_string(valuesOf(p).gold)},
                {"honour", std::to_string(valuesOf(p).honour)},
                {"pass", std::to_string(rt::find<TaskGuideProxy>()->passBtnFlag)},
                {"formation", std::to_string(rt::find<FormationProxy>()->curFormationNum)},
                {"points", std::to_string(rt::find<MessFightSearchProxy>()->totalPoint)},
                {"paid", std::to_string(valuesOf(p).goldHasPay)},
                {"stamina", pair(valuesOf(p).physicalPower, valuesOf(p).physicalPowerBuyTime)},
                {"battle", pair(battle->battleCount, battle->buyCost) + "/" + std::to_string(battle->buyAward)}};
    }
    // "name value" of each value that differs from `before`.
    std::string changedSince(const std::map<std::string, std::string>& before) const {
        std::string out;
        // The map is walked in name order, so several changes would be listed alphabetically, not
        // in the order they were written. Both maps must come from state(), since at() throws on
        // an unknown name.
        for (const auto& [name, value] : state())
            if (before.at(name) != value) out += (out.empty() ? "" : " ") + name + " " + value;
        return out;
    }
};

TEST_F(Update, EachTypeReadsItsFieldsAndWritesItsOwner) {
    struct Case {
        int8_t type;
        PacketBytes values;
        std::string changed;  // the part of state() that differs afterwards
        std::vector<std::string> notes;
    };
    // Taken once and compared with every row, so each SetUp() has to produce the same starting
    // values.
    const auto before = state();
    const Case cases[] = {
        {1, PacketBytes().i32(321), "exploit 321", {}},
        {2, PacketBytes().i32(4), "vip 4", {"UPDATA_SCENE_SELF_VIP"}},
        {5, PacketBytes().i32(900), "votes 900", {""}},
        {6, PacketBytes().i8(7), "talent 7/0", {"ACTIVITY_COUNT_CHANGE"}},
        {7, PacketBytes().i8(2), "talent 0/2", {}},
        {8, PacketBytes().i32(40).i32(90), "blood 40/90", {}},
        {9, PacketBytes(), "", {}},
        {10, PacketBytes().i32(55), "tickets 55", {""}},
        {11, PacketBytes().i32(66), "gold 66", {"", "UPDATE_VIP_EXP_BTN_STATE"}},
        {12, PacketBytes().i32(77), "honour 77", {""}},
        {13, PacketBytes(), "pass 1", {}},
        {14, PacketBytes().i8(5), "formation 5", {}},
        {15, PacketBytes().i32(88), "points 88", {}},
        {16, PacketBytes().i32(99), "paid 99", {"UPDATE_FIRST_RECHARGE_BTN_STATE", "UPDATE_VIP_EXP_BTN_STATE"}},
        {18, PacketBytes().i32(12).i32(3), "stamina 12/3", {}},
        {19, PacketBytes().i8(6).i32(30).i32(2), "battle 6/30/2", {}},
    };
    for (const Case& c : cases) {
        // Gives each row a fresh session. gtest also runs its own SetUp() before and TearDown()
        // after the body, so the fixture must bear two SetUp() calls in a row and two TearDown()
        // calls at the end.
        SetUp();
        auto r = record({EventConst::UPDATA_SCENE_SELF_VIP, EventConst::MONEY_CHANGE, EventConst::ACTIVITY_COUNT_CHANGE,
                         EventConst::UPDATE_VIP_EXP_BTN_STATE, EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE});
        push(false, c.type, c.values);
        // Type 9 has no fields, writes nothing and sends none of the recorded events, so it can
        // follow any row without disturbing the expected difference or notes.
        push(false, 9);  // the next frame still reads from its start
        EXPECT_EQ(changedSince(before), c.changed) << "type " << int(c.type);
        // The order counts as well as the names: for type 11 the money note has to come before the
        // button note.
        EXPECT_EQ(r->order(), c.notes) << "type " << int(c.type);
        EXPECT_FALSE(trace.contains("ends early")) << "type " << int(c.type);
        TearDown();
    }
}

TEST_F(Update, ATypeWithoutARowReadsNothingMoreAndChangesNothing) {
    const auto before = state();
    // The gaps in the table (0, 3, 4, 17), values above its end, and negative ones. The type byte
    // is signed, so -1 must be reported as -1 and not as 255.
    for (int8_t type : {0, 3, 4, 17, 20, 99, -1, -128}) {
        trace.clear();
        // Bytes behind the type that a misreading would take for a value.
        push(true, type, PacketBytes().i32(5000).i32(5000));
        EXPECT_EQ(changedSince(before), "") << int(type);
        EXPECT_TRUE(trace.contains("player value type " + std::to_string(type) + " is not known")) << int(type);
    }
    // Eight unread bytes lay behind each type above. If any were left in the stream, this frame
    // would start at the wrong place and the gold would not become 10.
    push(true, 11, PacketBytes().i32(10));
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).gold, 10) << "the frames behind are read as usual";
}

TEST_F(Update, AShortValueChangesNothing) {
    // A start value other than 0 tells three results apart: 5 is untouched, 40 is a half-applied
    // update, and 0 is a reset. Both fields must therefore be read before either is written.
    valuesOf(*generals->selfGeneral()).currentBlood = 5;
    push(false, 8, PacketBytes().i32(40));  // the maximum is missing
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).currentBlood, 5);
    EXPECT_TRUE(trace.contains("ends early"));
}

// Life from the bottom of the 32-bit range to its top: the change the
// gauges hear is taken in 64 bits.
TEST_F(Update, BloodAcrossTheWholeRange) {
    valuesOf(*generals->selfGeneral()).currentBlood = std::numeric_limits<int32_t>::min();
    // The rise is 2147483647 - (-2147483648) = 4294967295, which does not fit an int32_t.
    push(false, 8, PacketBytes().i32(std::numeric_limits<int32_t>::max()).i32(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).currentBlood, std::numeric_limits<int32_t>::max());
}

// A line needs the gain flag and a rise, and it names the difference, not the new total: tickets
// from 80 to 100 give 20. A fall, an equal value or a cleared flag gives no line.
TEST_F(Update, GainsOfCurrenciesBecomeSystemLines) {
    struct Case {
        const char* what;
        int8_t type;
        int32_t from, to;
        bool show;
        std::string line;  // empty: none
    };
    const Case cases[] = {
        {"tickets down", 10, 100, 80, true, ""},           {"tickets up", 10, 80, 100, true, "获得礼券:20"},
        {"tickets up, not shown", 10, 80, 100, false, ""}, {"gold up", 11, 0, 350, true, "获得金条:350"},
        {"army votes up", 5, 10, 15, true, "获得军票:5"},  {"talent points up", 6, 1, 4, true, "获得天赋点:3"},
        {"honour unchanged", 12, 9, 9, true, ""},          {"honour up", 12, 9, 19, true, "获得荣誉:10"},
        {"exploit up: never a line", 1, 0, 500, true, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerVO& p = *generals->selfGeneral();
        // All six values get the same start, so a row need not say which field its type writes.
        // They are set directly and before recording begins, so the start itself leaves no line or
        // note.
        valuesOf(p).ticket = valuesOf(p).gold = valuesOf(p).armyVotes = valuesOf(p).talentNum = valuesOf(p).honour =
            coreOf(p).exploit = c.from;
        auto r = record({EventConst::SYSTEM_MESSAGE_ADD, EventConst::CHAT_CHANGE_MESSAGE});
        // Type 6 carries a single byte, the other types here 32 bits. The cast loses nothing
        // because the only type 6 row goes to 4.
        push(c.show, c.type, c.type == 6 ? PacketBytes().i8(int8_t(c.to)) : PacketBytes().i32(c.to));
        const auto& system = chat->lines(ChatProxy::CHAT_SYSTEM);
        if (c.line.empty()) {
            EXPECT_TRUE(system.empty()) << c.what;
        } else {
            EXPECT_EQ(testsupport::chatBodies(system), std::vector<std::string>{c.line}) << c.what;
        }
        EXPECT_TRUE(chat->lines(ChatProxy::CHAT_ALL).empty()) << c.what << ": system lines stay in their channel";
        // Only an honour gain is also sent as SYSTEM_MESSAGE_ADD, with the same text as its chat
        // line.
        const bool floats = c.type == 12 && !c.line.empty();
        // ASSERT and not EXPECT, because the body check below indexes the first note.
        ASSERT_EQ(r->named(EventConst::SYSTEM_MESSAGE_ADD).size(), floats ? 1u : 0u) << c.what;
        if (floats) {
            EXPECT_EQ(*r->named(EventConst::SYSTEM_MESSAGE_ADD)[0]->body(EventConst::SYSTEM_MESSAGE_ADD), c.line);
        }
        EXPECT_TRUE(r->named(EventConst::CHAT_CHANGE_MESSAGE).empty()) << c.what << ": the chat shows channel 5";
        TearDown();
    }
}

TEST_F(Update, TheChatWindowOnTheSystemChannelGetsItsLines) {
    chat->currentChannel = ChatProxy::CHAT_SYSTEM;
    auto r = record({EventConst::CHAT_CHANGE_MESSAGE});
    push(true, 11, PacketBytes().i32(30));
    // The second gain is counted from the first: 30 to 70 gives 40, not 70.
    push(true, 11, PacketBytes().i32(70));  // within 500 ms: a system line clears the window
    ASSERT_EQ(r->notes.size(), 2u);
    // The second note carries the whole channel, so both lines are expected in it and not just the
    // new one.
    const auto* lines = r->notes[1].body(EventConst::CHAT_CHANGE_MESSAGE);
    ASSERT_TRUE(lines && lines->has_value());
    EXPECT_EQ(testsupport::chatBodies(**lines), (std::vector<std::string>{"获得金条:30", "获得金条:40"}));
}

TEST_F(Update, CurrencyChangesCarryThePlayerAndReachTheHud) {
    auto r = record({EventConst::MONEY_CHANGE});
    push(false, 10, PacketBytes().i32(42));
    ASSERT_EQ(r->notes.size(), 1u);
    EXPECT_EQ(r->notes[0].name, "") << "the name is the empty text";
    // The body is the player object itself, compared by pointer, so a listener sees the values
    // already written.
    EXPECT_EQ(*r->notes[0].body(EventConst::MONEY_CHANGE), generals->selfGeneral());
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).ticket, 42);
    push(false, 12, PacketBytes().i32(8));
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).honour, 8);
    push(false, 18, PacketBytes().i32(60).i32(1));
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).physicalPower, 60);
}

TEST_F(Update, ArmyVotesMarkWhatTheyAfford) {
    auto tech = std::make_shared<TechnologyVO>();
    tech->cost = 100;
    rt::find<TechnologyProxy>()->technologyList = {tech};
    auto node = std::make_shared<PotentialTreeVo>();
    node->cost = 150;
    rt::find<PotentialProxy>()->potentialList = {node};
    // 120 votes cover the technology at 100 but not the node at 150.
    push(false, 5, PacketBytes().i32(120));
    EXPECT_TRUE(tech->moneyIsEnough);
    EXPECT_FALSE(node->moneyIsEnough);
    // Exactly the price is enough: 150 votes for a cost of 150.
    push(false, 5, PacketBytes().i32(150));
    EXPECT_TRUE(node->moneyIsEnough);
    // The marks are worked out again on every push and can be withdrawn: 99 is one short of 100.
    push(false, 5, PacketBytes().i32(99));
    EXPECT_FALSE(tech->moneyIsEnough);
}

}  // namespace
