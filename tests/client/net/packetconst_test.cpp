// Invariants of the op code table and of the dispatch table built from it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GameLogic/Event/CreateRoleRequest.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/ChatPacket.h"
#include "GameLogic/Network/PacketDispatch.h"

#include <type_traits>

namespace {

// The size check has to come first: for a shorter s the unsigned subtraction would wrap to a huge
// position and compare would throw. For "LOGIN_S" and "_S" the comparison starts at 7 - 2 = 5.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

TEST(PacketConstTest, FixedOpsAndTheirSharedValues) {
    std::map<uint32_t, std::vector<std::string>> byValue;
    size_t fixed = 0, runtime = 0;
    for (const auto& op : PacketConst::ops()) {
        // The two run-time ops get their values from the server, so neither the range nor the
        // sharing check can apply to them.
        if (op.kind == PacketOpKind::Runtime) {
            ++runtime;
            continue;
        }
        ++fixed;
        EXPECT_GT(op.value, 0u) << op.constant;
        // Below 0x8000 a fixed op stays positive when read as a signed 16-bit number, and can't
        // meet the 0xFFFF that a run-time op of -1 stands for.
        EXPECT_LT(op.value, 0x8000u) << op.constant;
        byValue[op.value].push_back(op.constant);
    }
    EXPECT_EQ(fixed, 519u);
    EXPECT_EQ(runtime, 2u);
    // 519 constants over 511 values leaves 8 more names than values, which are the eight pairs
    // listed below.
    EXPECT_EQ(byValue.size(), 511u);
    // The map is sorted by value, so its first and last keys are the lowest and highest fixed op.
    EXPECT_EQ(byValue.begin()->first, 0x0001u);
    EXPECT_EQ(byValue.rbegin()->first, 0x7317u);

    std::map<uint32_t, std::vector<std::string>> shared;
    for (auto& [v, names] : byValue)
        if (names.size() > 1) shared[v] = names;
    const std::map<uint32_t, std::vector<std::string>> expected = {
        {0x0143, {"FRIEND_ADD_ALERT", "GET_GIRL_PUSH_ITEM"}},
        {0x01A5, {"GLOBAL_BUFF_UPDATE", "GLOBAL_BUFF_NOTICE_DISAPPEAR"}},
        {0x0204, {"QUIT_FIGHT", "CITY_TO_CITY"}},
        {0x0227, {"CORPS_DC_MAX", "MOUNT_BLACK_ADD_BUFF"}},
        {0x02C0, {"BOSS_COPY_START", "WORLD_BOSS_COPY_GAIN_BUFF"}},
        {0x02C1, {"BOSS_COPY_GAIN", "WORLD_BOSS_COPY_BUY_BUFF"}},
        {0x02C2, {"BOSS_COPY_TIME_UPDATE", "WORLD_BOSS_COPY_CANCLE_P"}},
        {0x7126, {"PVP_COPY_END", "HONOUR_REFRESH"}},
    };
    // The names of a pair are compared as lists, in the order ops() yields them, so swapping two
    // constants in the table fails here as well.
    EXPECT_EQ(shared, expected);

    // Spot checks of the generated constants.
    static_assert(PacketConst::LOGIN == 0x0001 && PacketConst::ARGS_INIT == 0x0109 && PacketConst::HEART == 294);
    static_assert(PacketConst::GM == 0x0700 && PacketConst::MOUNT_UPDATE_FORCE == 0x5213);
    static_assert(PacketConst::FIGHT_SEND == 0x0202 && PacketConst::FIGHT == 0x0301);
    // Lookup goes by the constant's exact spelling, mixed case included.
    EXPECT_EQ(PacketConst::findOp("EmptyGridState")->value, 0x01A0u);
    EXPECT_EQ(PacketConst::findOp("WORLD_BOSS_COPY_Fight")->value, 0x02C5u);
}

TEST(PacketConstTest, DirectionsCoverEveryOp) {
    std::map<PacketDir, int> dirs;
    // Counts the run-time ops as well, so the four figures add up to 519 + 2 = 521. The two
    // incoming groups, 169 + 253, give the 422 entries expected of the dispatch table.
    for (const auto& op : PacketConst::ops()) ++dirs[op.dir];
    EXPECT_EQ(dirs[PacketDir::Both], 169);
    EXPECT_EQ(dirs[PacketDir::In], 253);
    EXPECT_EQ(dirs[PacketDir::Out], 80);
    EXPECT_EQ(dirs[PacketDir::None], 19);
}

TEST(PacketConstTest, NamesFollowTheRuleExceptTheListedOnes) {
    size_t requests = 0, replies = 0, variables = 0;
    std::map<std::string, std::string> renamed;
    std::set<std::string> noSuffix, texts;
    for (const auto& n : PacketConst::names()) {
        std::string c = n.constant;
        if (n.variable) ++variables;
        // Sorts each constant by its suffix into one of three groups; 180 requests, 423 replies
        // and the 3 without a suffix make up the 606 names.
        if (endsWith(c, "_S")) ++requests;
        else if (endsWith(c, "_R")) ++replies;
        else noSuffix.insert(c);
        // A constant and the text it is sent under normally agree. The exceptions are listed in
        // full below, so a text that is corrected or newly misspelled shows up as a difference.
        if (c != n.text) renamed[c] = n.text;
        texts.insert(n.text);
    }
    EXPECT_EQ(PacketConst::names().size(), 606u);
    EXPECT_EQ(variables, 1u);
    EXPECT_EQ(requests, 180u);
    EXPECT_EQ(replies, 423u);
    EXPECT_EQ(noSuffix, (std::set<std::string>{"GENERAL_LIST_UPDATE", "GENERAL_UPDATE_RAPT", "POPUOOMESSAGE_SHOW"}));
    // Observers are matched by text, so two constants with one text would receive each other's
    // notifications.
    EXPECT_EQ(texts.size(), 606u) << "two names share a text";
    // Left the constant, right the text that actually travels. Odd spellings on the right are part
    // of the name.
    const std::map<std::string, std::string> expected = {
        {"START_FIGHT_R", "FIGHT_R"},
        {"START_FIGHT_S", "FIGHT_S"},
        {"INIT_FIGHTTIME_R", "INIT_FIGHTTIME"},
        {"UPDATE_FIGHTTIME_R", "UPDATE_FIGHTTIME"},
        {"TECH_INIT_R", "TECH_INFO_R"},
        {"CHAT_ADD_SCENE_MESSAGE_S", "CHAT_ADD_MESSAGE_S"},
        {"CHAT_ADD_SCENE_MESSAGE_R", "CHAT_ADD_MESSAGE_R"},
        {"ITEM_ADD_R", "R_ITEM_ADD"},
        {"ITEM_REMOVE_R", "R_ITEM_REMOVE"},
        {"ITEM_REMOVE_S", "S_ITEM_REMOVE"},
        {"GRENADE_GET_SOURCE_R", "GRENADE_UPDATE_PART_R"},
        {"GET_GRENADE_EXP_R", "GRENADE_NUM_R"},
        {"CAPACITY_AWARD_R", "CAPACITY_FINAL_R"},
        {"EQUIPMENT_REMOVE_ALL_S", "EQUIPMENT_REMOVE_ALL"},
        {"TEAM_LIST_ADD_R", "TEAM_ADD_R"},
        {"TEAM_LIST_REFRESH_R", "TEAM_REFRESH_R"},
        {"EmptyGridState_R", "VIP_INIT_R"},
        {"ACTIVITIE_HAS_GET_R", "ACTIVITIE_GET_R"},
        {"POKER_GET_REWARD_R", "POKER_GET_REWARD"},
        {"ACTIVE_DEGREE_MAX_AIMNUM_R", "CTIVE_DEGREE_MAX_AIMNUM_R"},
        {"SELF_REST_R", "REST_R"},
        {"CROSS_FIRE_TURN_START_R", "CROSS_FIRE_RING_START_R"},
        {"GET_DOWNLOAD_REWARD_R", "GET_DOWNLOAD_REWARD"},
        {"CROSS_FIRE_UPDATE_R", "CROSS_FIREE_UPDATE_R"},
    };
    EXPECT_EQ(renamed, expected);

    // Names that travel under an op they do not repeat.
    EXPECT_STREQ(PacketConst::findOp("REQUEST_GUIDE")->requestConstant, "START_GUIDE_S");
    EXPECT_STREQ(PacketConst::findOp("START_GUIDE")->replyConstant, "START_GUIDE_R");
    EXPECT_STREQ(PacketConst::findOp("TECH_LEVEL_UP")->requestConstant, "TECH_LEVEL_S");
    EXPECT_STREQ(PacketConst::findOp("GM")->requestConstant, "GM_SEND_MESSAGE_S");
    EXPECT_STREQ(PacketConst::START_GUIDE_S.name, "START_GUIDE_S");
    EXPECT_EQ(PacketConst::PREVENT_PLUG_LOCK_R, "PREVENT_PLUG_LOCK_R");
    for (const char* c : {"EQUIPMENT_STRENGTHEN_S", "EQUIPMENT_STRENGTHEN_R", "COLLECT_TREASURE_S", "CORPS_DC_FIGHT_S",
                          "CORPS_DC_INIT_R", "DATA_GAIN_R", "EQUIPMENT_REFINE_INIT_DATA_R", "INIT_GET_EXP_R"})
        EXPECT_NE(PacketConst::findName(c), nullptr) << c;
}

TEST(PacketConstTest, DispatchTableHandlesExactlyTheIncomingOps) {
    auto table = PacketConst::dispatchTable();
    // One entry per incoming op: 169 that go both ways, 253 that only come in.
    ASSERT_EQ(table.size(), 422u);
    // The positions matter, not just the presence: the first matching entry wins, so moving a
    // run-time entry changes which fixed ops it can take over. Index 5 is the 6th entry, index 186
    // the 187th.
    EXPECT_EQ(table[5].runtime, PacketRuntimeOp::PreventPlug);
    EXPECT_EQ(table[186].runtime, PacketRuntimeOp::SendCount);

    std::set<std::string> incoming, dispatched;
    // The expected set comes from the directions in the op table, so an incoming op without an
    // entry and an entry for an outgoing op both make the sets differ.
    for (const auto& op : PacketConst::ops())
        if (op.dir == PacketDir::In || op.dir == PacketDir::Both) incoming.insert(op.constant);
    std::set<uint32_t> values;
    for (const auto& e : table) {
        dispatched.insert(e.opConstant);
        const PacketOpInfo* op = PacketConst::findOp(e.opConstant);
        ASSERT_NE(op, nullptr) << e.opConstant;
        EXPECT_EQ(e.value, op->value) << e.opConstant;
        // Two fixed entries with one value would leave the later one unreachable; insert reports
        // such a repeat through second. Run-time entries are left out, since their stored value is
        // not the op they match.
        if (e.runtime == PacketRuntimeOp::None) {
            EXPECT_TRUE(values.insert(e.value).second) << e.opConstant;
        }
        if (e.action == DispatchAction::Reply) {
            EXPECT_EQ(PacketDispatch::notificationOf(e), op->replyText) << e.opConstant;
        }
    }
    EXPECT_EQ(dispatched, incoming);
    // The 422 entries less the two run-time ones.
    EXPECT_EQ(values.size(), 420u);

    // A shared value raises only the reply name listed for it.
    const std::pair<uint32_t, const char*> sharedReplies[] = {{0x0143, "FRIEND_ADD_ALERT_R"},
                                                              {0x01A5, "GLOBAL_BUFF_UPDATE_R"},
                                                              {0x0204, "QUIT_FIGHT_R"},
                                                              {0x0227, "CORPS_DC_MAX_R"},
                                                              {0x02C0, "WORLD_BOSS_COPY_GAIN_BUFF_R"},
                                                              {0x02C1, "WORLD_BOSS_COPY_BUY_BUFF_R"},
                                                              {0x02C2, "BOSS_COPY_TIME_UPDATE_R"},
                                                              {0x7126, "HONOUR_REFRESH_R"}};
    for (auto [value, name] : sharedReplies) {
        // Neither run-time op may hold one of the values looked up, or its entry could be found
        // instead. At 0 they match op 0 alone.
        PacketConst::PREVENT_PLUG = PacketConst::SEND_COUNT = 0;
        const PacketDispatchEntry* e = PacketDispatch::find(value);
        ASSERT_NE(e, nullptr) << value;
        // Which name of a pair wins differs from pair to pair: 0x0143 raises the reply of its
        // first constant, 0x02C0 that of its second.
        EXPECT_EQ(PacketDispatch::notificationOf(*e), name);
    }
    // Ops with a reply name but no entry are dropped.
    for (const char* c : {"ITEM_REWARD", "CORPS_RESOURCE_HAND_IN", "RESOURCE_REWARD_GAIN", "PUB_PUSH_ONCE_CUP",
                          "CROSS_FIRE_START", "CREATE_ROLE_LOADCOMPLETE"})
        EXPECT_EQ(PacketDispatch::find(PacketConst::findOp(c)->value), nullptr) << c;
}

TEST(PacketConstTest, RunTimeOpsMatchOnSixteenBitsInTableOrder) {
    struct Case {
        const char* what;
        uint32_t preventPlug, sendCount, frameOp;
        // The constant tells which entry was taken even where several entries could match the same
        // op.
        const char* expected;  // op constant of the entry taken; "" = dropped
    };
    // Converts to 0xFFFFFFFF, whose low 16 bits are the 0xFFFF a frame can carry.
    const uint32_t minus1 = static_cast<uint32_t>(-1);
    // The entries are tried in table order and the first match wins. The anti-bot op is 6th, so it
    // loses to the five fixed entries before it and beats the rest; the send-count op is 187th, so
    // it loses to ARGS_INIT and takes LOGIN_GIFT_INIT. With 0x8001 set, a frame op of 0x18001
    // still matches, as its low 16 bits are 0x8001.
    const Case cases[] = {
        {"both 0: op 0 takes the 6th entry", 0, 0, 0, "PREVENT_PLUG"},
        {"a fixed op before the 6th wins", PacketConst::ENTER_SUCCESS, 0, PacketConst::ENTER_SUCCESS, "ENTER_SUCCESS"},
        {"a fixed op after the 6th loses", PacketConst::INFO, 0, PacketConst::INFO, "PREVENT_PLUG"},
        {"the 5th entry wins", PacketConst::FIGHT, 0, PacketConst::FIGHT, "FIGHT"},
        {"send-count loses to the anti-bot op", 0x4444, 0x4444, 0x4444, "PREVENT_PLUG"},
        {"send-count loses to ARGS_INIT", 0, PacketConst::ARGS_INIT, PacketConst::ARGS_INIT, "ARGS_INIT"},
        {"send-count takes HEART", 0x4444, PacketConst::HEART, PacketConst::HEART, "SEND_COUNT"},
        {"send-count takes LOGIN_GIFT_INIT", 0x4444, PacketConst::LOGIN_GIFT_INIT, PacketConst::LOGIN_GIFT_INIT,
         "SEND_COUNT"},
        {"-1 matches 0xFFFF", 0x4444, minus1, 0xFFFF, "SEND_COUNT"},
        {"high bits of the frame op are ignored", 0x4444, 0x8001, 0x18001, "SEND_COUNT"},
        {"an unknown op is dropped", 0x4444, 0x4445, 0x7FFF, ""},
        {"0 is dropped once both ops are set", 0x4444, 0x4445, 0, ""},
    };
    for (const auto& c : cases) {
        PacketConst::PREVENT_PLUG = c.preventPlug;
        PacketConst::SEND_COUNT = c.sendCount;
        const PacketDispatchEntry* e = PacketDispatch::find(c.frameOp);
        // A dropped op has no entry, and the empty text stands in for it so that both outcomes
        // compare as strings.
        EXPECT_EQ(std::string(e ? e->opConstant : ""), c.expected) << c.what;
    }
    // The ops are static and outlast the test; at 0 they can't shadow a fixed op in a test that
    // runs later in the same process.
    PacketConst::PREVENT_PLUG = PacketConst::SEND_COUNT = 0;
}

// Replies carry the packet, chat replies the chat packet, requests the body
// of their column; every declared name is told to the facade.
static_assert(std::is_same_v<decltype(PacketConst::LOGIN_R)::Body, RecvPacketPtr>);
static_assert(std::is_same_v<decltype(PacketConst::LOGIN_S)::Body, std::string>);
static_assert(std::is_same_v<decltype(PacketConst::CHAT_ADD_SCENE_MESSAGE_R)::Body, ChatPacket>);
// A void body marks a notification that is raised with no data.
static_assert(std::is_same_v<decltype(PacketConst::ENTER_S)::Body, void>);
static_assert(std::is_same_v<decltype(PacketConst::CREATE_ROLE_S)::Body, CreateRoleRequest>);

TEST(PacketConstTest, NamesCarryTheirBody) {
    std::set<std::string> chatReplies;
    for (const auto& e : PacketConst::dispatchTable())
        if (e.action == DispatchAction::Chat) chatReplies.insert(e.notification);
    size_t declared = 0;
    for (const auto& n : PacketConst::names()) {
        const std::string key = n.bodyType;
        if (n.role == PacketNameRole::Reply) {
            EXPECT_EQ(key, chatReplies.count(n.text) ? "ChatPacket" : "RecvPacketPtr") << n.constant;
        } else {
            EXPECT_FALSE(key.empty()) << n.constant;
        }
        // "?" marks a name whose body type isn't declared. The remaining ones must match the list
        // of declared bodies in number.
        if (key != "?") ++declared;
    }
    EXPECT_EQ(PacketConst::declaredBodies().size(), declared);
    EXPECT_STREQ(PacketConst::findName("TODAY_NOTICE_SWITCH_ADD_S")->bodyType, "TodayKey");
    EXPECT_STREQ(PacketConst::opName(0x0108), "TODAY_NOTICE_SWITCH_ADD");
    // An op without a name gives "?" and not a null pointer, so the result can be printed as it
    // is.
    EXPECT_STREQ(PacketConst::opName(0x7FFF), "?");
    // The run-time ops are named once the server has chosen them.
    EXPECT_STREQ(PacketConst::opName(0x7777), "?");
    PacketConst::SEND_COUNT = 0x7777;
    // The set bit above the low 16 is deliberate: the name must still be found under 0x7778, by
    // the same 16-bit rule that dispatch follows.
    PacketConst::PREVENT_PLUG = 0x17778;
    EXPECT_STREQ(PacketConst::opName(0x7777), "SEND_COUNT");
    EXPECT_STREQ(PacketConst::opName(0x7778), "PREVENT_PLUG");
    // Back to 0 so that the values chosen here don't reach other tests.
    PacketConst::SEND_COUNT = PacketConst::PREVENT_PLUG = 0;
    for (const auto& op : PacketConst::ops()) {
        EXPECT_GE(op.subsystem, 2) << op.constant;
        EXPECT_LE(op.subsystem, 22) << op.constant;
    }
}
