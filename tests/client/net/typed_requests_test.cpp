// The typed road of a request: sendRequest<OP>(value, from) takes exactly the
// body that the op declares in packet_ops.tsv and writes it by its type, byte
// for byte. The static assertions are the compile-time check: a value of
// another type, a missing body or an op without a declared body does not
// compile.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/GeneralBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/Event/RoomBodies.h"
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/Event/WorldBossBodies.h"
#include "GameLogic/GameConst/packet_ops/Names.h"
#include "GameMvc/Proxy/Requests.h"
#include "ProxyFixture.h"
#include "TraceCapture.h"
#include "VO/wonderfulActivity/SignInRegisterVO.h"
#include "rt/net/MemorySocket.h"

using namespace nettest;

namespace {

// Checks the typed sending of requests twice, at compile time and on the wire. The concepts ask
// whether a call to sendRequest with a given op and value type is well formed, and the assertions
// pin down which pairs are accepted and which refused. The fixture then connects a proxy over a
// memory socket, sends one request per case and compares the op and body of the captured frame
// with bytes written out by hand. A last test compares a whole typed frame with one written field
// by field.
template <uint32_t Op, class Value>
concept Sends = requires(const Value& v) {
    sendRequest<Op>(v, "test");
};
// The counterpart for calls without a value. An op can fail both concepts, as GET_VIP and INFO do
// below, and then neither form of the call compiles.
template <uint32_t Op>
concept SendsEmpty = requires {
    sendRequest<Op>("test");
};

static_assert(Sends<PacketConst::JUNK_GATHER, int32_t>);
// Both types would convert to int32_t silently in an ordinary call. Refusing them keeps a caller
// from sending a value of the wrong width unnoticed.
static_assert(!Sends<PacketConst::JUNK_GATHER, int16_t> && !Sends<PacketConst::JUNK_GATHER, bool>,
              "a value of another width or type is refused");
static_assert(Sends<PacketConst::CREATE_TEAM, int8_t> && !Sends<PacketConst::CREATE_TEAM, int32_t>,
              "a body written as one byte takes an int8_t");
// A literal is refused although it converts to a string, so callers wrap it, as the cases below do
// with std::string("k1").
static_assert(Sends<PacketConst::COPY_TEAM_KIC, std::string> && !Sends<PacketConst::COPY_TEAM_KIC, const char*>);
static_assert(SendsEmpty<PacketConst::QUIT_FIGHT> && !Sends<PacketConst::QUIT_FIGHT, int32_t>,
              "an op without a body takes no value");
static_assert(!SendsEmpty<PacketConst::JUNK_GATHER>, "a declared body cannot be left out");
// Structs are told apart by type, so one request's body cannot be passed for another's.
static_assert(Sends<PacketConst::ZIPPO_FIRE, ZippoFireRequest> && !Sends<PacketConst::ZIPPO_FIRE, PubPushRequest>);
static_assert(!Sends<PacketConst::GET_VIP, int32_t> && !SendsEmpty<PacketConst::GET_VIP>,
              "an op whose body is not declared yet has no typed road");
static_assert(!SendsEmpty<PacketConst::INFO> && !Sends<PacketConst::INFO, int32_t>, "an op the client never sends");
// BodyOf names the type an op declares, here a struct and not its separate numbers.
static_assert(std::is_same_v<requests::BodyOf<PacketConst::ITEM_SPLIT2>, BagSplitRequest>);
static_assert(Sends<PacketConst::ENTER, std::string> && !SendsEmpty<PacketConst::ENTER>,
              "an op sent with more than its request name carries takes the sent body");
// The text alone is not enough, since the login body also carries the server type.
static_assert(Sends<PacketConst::LOGIN, LoginRequest> && !Sends<PacketConst::LOGIN, std::string>);
static_assert(Sends<PacketConst::COPY_WALK, SceneWalk> && !Sends<PacketConst::COPY_WALK, RoomWalk> &&
                  Sends<PacketConst::WALK_SCENE5, RoomWalk>,
              "the copy walk leaves the start out, the other room walks send it");
// The plain list is refused; MailIds is the type that settles how the count and the ids are
// written.
static_assert(Sends<PacketConst::MAIL_DELETE, MailIds> && !Sends<PacketConst::MAIL_DELETE, std::vector<int32_t>>);

class TypedRequests : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
        // The test and the proxy hold the same socket, so the test can read what the proxy writes
        // without a network.
        socket = std::make_shared<rt::MemorySocket>();
        makeProxy(socket);
        proxy->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        // Drops whatever connecting wrote, so the tests start from an empty buffer.
        socket->clearWritten();
        trace.restart();
        // The first test expects an empty trace at its end, so lines from the setup must not
        // remain.
        trace.clear();
    }
    std::shared_ptr<rt::MemorySocket> socket;
    testsupport::TraceCapture trace;
};

// One request and the frame it should produce. The op is given again beside the call because the
// stored function hides which op it was made for, and the check needs it.
struct BodyCase {
    const char* what;
    std::function<bool()> send;
    uint32_t op;
    Bytes body;
};

// Each body writer of the proxies' requests, and the scalar widths, as the
// server reads them.
TEST_F(TypedRequests, EachBodyIsWrittenByItsTypeByteForByte) {
    // Numbers are written with the low byte first. Many values have unequal bytes, such as 0x0102,
    // which gives 0201, so a reversed order shows in the comparison. Where a struct writes fewer
    // fields than it holds, the unused ones are often given non-zero values, so that a field
    // written by mistake shows too.
    const std::vector<BodyCase> cases = {
        {"bag split: short, short, int",
         [] {
             return sendRequest<PacketConst::ITEM_SPLIT2>(BagSplitRequest{3, 0x0102, -1}, "test");
         },
         PacketConst::ITEM_SPLIT2, hex("0300 0201 FFFFFFFF")},
        {"talent: two bytes",
         [] {
             return sendRequest<PacketConst::TALENT_OPEN>(TalentOpenRequest{2, 5}, "test");
         },
         PacketConst::TALENT_OPEN, hex("02 05")},
        {"auto fight: three ints",
         [] {
             return sendRequest<PacketConst::START_AUTOFIGHT>(AutoFightStart{10, 0x0203, 1}, "test");
         },
         PacketConst::START_AUTOFIGHT, hex("0A000000 03020000 01000000")},
        {"fight report: int, text",
         [] {
             // A text is its length as a short and then its characters: "ab" gives 0200 and 6162.
             return sendRequest<PacketConst::FIGHT_REPORT>(FightReportRequest{7, "ab"}, "test");
         },
         PacketConst::FIGHT_REPORT, hex("07000000 0200 6162")},
        {"activity reward: two ints",
         [] {
             return sendRequest<PacketConst::ACTIVITIE_HAS_GET>(ActivityRewardRequest{4, 9}, "test");
         },
         PacketConst::ACTIVITIE_HAS_GET, hex("04000000 09000000")},
        {"card suit: two bytes cut from ints",
         [] {
             // Only the low byte of each int is kept, so 0x101, which is 257, is sent as 01.
             return sendRequest<PacketConst::POKER_GET_REWARD>(PokerSuitRequest{0x101, 3}, "test");
         },
         PacketConst::POKER_GET_REWARD, hex("01 03")},
        {"training fly-over: two bytes",
         [] {
             return sendRequest<PacketConst::TRAINING_FLY_OVER>(TrainingFlyOver{2, 1}, "test");
         },
         PacketConst::TRAINING_FLY_OVER, hex("02 01")},
        {"pub push: two ints",
         [] {
             return sendRequest<PacketConst::PUB_PUSH_ONCE_CUP>(PubPushRequest{5, 2}, "test");
         },
         PacketConst::PUB_PUSH_ONCE_CUP, hex("05000000 02000000")},
        {"zippo fire: int, boolean",
         [] {
             // The value is above the largest signed int and still goes out with all its bits, as
             // FEFFFFFF.
             return sendRequest<PacketConst::ZIPPO_FIRE>(ZippoFireRequest{0xFFFFFFFEu, true}, "test");
         },
         PacketConst::ZIPPO_FIRE, hex("FEFFFFFF 01")},
        {"login: byte server type, text",
         [] {
             // The server type is a signed byte, so -1 is FF. The text after it starts with its
             // length of 3.
             return sendRequest<PacketConst::LOGIN>(LoginRequest{-1, "a=1"}, "test");
         },
         PacketConst::LOGIN, hex("FF 0300 613D31")},
        {"enter: the role's text", [] { return sendRequest<PacketConst::ENTER>(std::string("r7"), "test"); },
         PacketConst::ENTER, hex("0200 7237")},
        {"create role: text, int, two unsigned ints",
         [] {
             // Signed and unsigned ints share the same four-byte form: -2 gives FEFFFFFF and
             // 0x80000001 gives 01000080.
             return sendRequest<PacketConst::CREATE_ROLE>(RoleCreation{"ab", -2, 0x80000001u, 3}, "test");
         },
         PacketConst::CREATE_ROLE, hex("0200 6162 FEFFFFFF 01000080 03000000")},
        {"formation: the general's id before the seat",
         [] {
             // The struct holds the seat first, but the general goes out first. Writing the fields
             // in the struct's order would swap the two ints without changing the length.
             return sendRequest<PacketConst::FORMATION_IN>(FormationInRequest{4, 0x01020304}, "test");
         },
         PacketConst::FORMATION_IN, hex("04030201 04000000")},
        {"scene walk: two ints",
         [] {
             // 300 is 0x12C and gives 2C010000; -5 gives FBFFFFFF.
             return sendRequest<PacketConst::WALK_SCENE>(SceneWalk{300, -5}, "test");
         },
         PacketConst::WALK_SCENE, hex("2C010000 FBFFFFFF")},
        {"field entry: int, byte",
         [] {
             return sendRequest<PacketConst::CITY_TO_FIELD>(FieldEntry{0x0105, 0xF7}, "test");
         },
         PacketConst::CITY_TO_FIELD, hex("05010000 F7")},
        {"map reward: two ints",
         [] {
             return sendRequest<PacketConst::GET_MAPREWARD>(MapRewardRequest{3, 12}, "test");
         },
         PacketConst::GET_MAPREWARD, hex("03000000 0C000000")},
        {"capacity: type, index, value",
         [] {
             return sendRequest<PacketConst::CAPACITY_OPEN>(CapacityOpenRequest{1, 2, -1}, "test");
         },
         PacketConst::CAPACITY_OPEN, hex("01000000 02000000 FFFFFFFF")},
        {"technology study: byte mode, int id",
         [] {
             return sendRequest<PacketConst::TECH_LEVEL_UP>(TechLevelUp{1, 0x0A0B}, "test");
         },
         PacketConst::TECH_LEVEL_UP, hex("01 0B0A0000")},
        {"technology claim: the mode alone",
         [] {
             // The mode decides what follows. For a claim the body ends after its byte 02, and the
             // id is left out although it is set.
             return sendRequest<PacketConst::TECH_LEVEL_UP>(TechLevelUp{TechLevelUp::CLAIM, 0x0A0B}, "test");
         },
         PacketConst::TECH_LEVEL_UP, hex("02")},
        {"training in: byte, int general, byte seat",
         [] {
             // Moving in writes the general as an int and the seat as one byte.
             return sendRequest<PacketConst::TRAINING_IN_OUT>(TrainingMove{TrainingMove::IN, 0x0102, 3}, "test");
         },
         PacketConst::TRAINING_IN_OUT, hex("01 02010000 03")},
        {"training out: byte, int seat",
         [] {
             // Moving out drops the general and writes the seat as an int, so the same field has
             // another width than when moving in: 03000000 instead of 03.
             return sendRequest<PacketConst::TRAINING_IN_OUT>(TrainingMove{TrainingMove::OUT, 0x0102, 3}, "test");
         },
         PacketConst::TRAINING_IN_OUT, hex("02 03000000")},
        {"piece by number: byte, int",
         [] {
             // The kind byte decides how many numbers follow: kind 1 sends the first only, so the
             // 8 is missing from the frame.
             return sendRequest<PacketConst::RESOLVE_EQUIPMENT>(EquipPiece{1, 7, 8}, "test");
         },
         PacketConst::RESOLVE_EQUIPMENT, hex("01 07000000")},
        {"piece by slot: byte, two ints",
         [] {
             // Kind 2 sends both numbers, 7 and then 8.
             return sendRequest<PacketConst::STRENTHEN_EQUIPMENT_NEED>(EquipPiece{2, 7, 8}, "test");
         },
         PacketConst::STRENTHEN_EQUIPMENT_NEED, hex("02 07000000 08000000")},
        {"piece of another kind: the byte alone",
         [] {
             // A kind that is neither 1 nor 2 sends no number, and the frame is still sent.
             return sendRequest<PacketConst::RESOLVE_EQUIPMENT>(EquipPiece{3, 7, 8}, "test");
         },
         PacketConst::RESOLVE_EQUIPMENT, hex("03")},
        {"strengthen: boolean VIP, the piece",
         [] {
             // The piece is written after the boolean by its own rule, so kind 1 brings one int
             // here too. The two bytes 01 01 are the flag and the kind.
             return sendRequest<PacketConst::STRENTHEN_EQUIPMENT>(EquipStrengthen{true, EquipPiece{1, 5, 0}}, "test");
         },
         PacketConst::STRENTHEN_EQUIPMENT, hex("01 01 05000000")},
        {"compose: int, boolean, byte, two ints",
         [] {
             return sendRequest<PacketConst::COMPOSE_EQUIPMENT>(EquipCompose{9, false, 2, 4, 6}, "test");
         },
         PacketConst::COMPOSE_EQUIPMENT, hex("09000000 00 02 04000000 06000000")},
        {"compose need by piece, composing: two ints",
         [] {
             // The first two numbers go out as bytes and together decide what follows. With 1 and
             // 1, both ints are sent.
             return sendRequest<PacketConst::COMPOSE_EQUIPMENT_NEED_INFO>(ComposeInfoRequest{1, 1, 4, 6}, "test");
         },
         PacketConst::COMPOSE_EQUIPMENT_NEED_INFO, hex("01 01 04000000 06000000")},
        {"compose need by piece, resolving: one int",
         [] {
             // With the first byte 2 and the second still 1, only the 4 is sent and the 6 is
             // dropped.
             return sendRequest<PacketConst::COMPOSE_EQUIPMENT_NEED_INFO>(ComposeInfoRequest{2, 1, 4, 6}, "test");
         },
         PacketConst::COMPOSE_EQUIPMENT_NEED_INFO, hex("02 01 04000000")},
        {"compose need by slot: two ints",
         [] {
             // With the second byte 2, both ints are sent even though the first byte is 2.
             return sendRequest<PacketConst::COMPOSE_EQUIPMENT_NEED_INFO>(ComposeInfoRequest{2, 2, 4, 6}, "test");
         },
         PacketConst::COMPOSE_EQUIPMENT_NEED_INFO, hex("02 02 04000000 06000000")},
        {"compose need of another kind: two bytes",
         [] {
             // With the second byte 0 neither int follows, so the body is two bytes long.
             return sendRequest<PacketConst::COMPOSE_EQUIPMENT_NEED_INFO>(ComposeInfoRequest{1, 0, 4, 6}, "test");
         },
         PacketConst::COMPOSE_EQUIPMENT_NEED_INFO, hex("01 00")},
        {"chip hole of a general's piece: the general last",
         [] {
             // The list in braces is written as plain ints without a count, and the general comes
             // after it: 77 is 4D000000.
             return sendRequest<PacketConst::CHIP_HOLE_ADD>(ChipRequest{2, 5, {1}, 77}, "test");
         },
         PacketConst::CHIP_HOLE_ADD, hex("02000000 05000000 01000000 4D000000")},
        {"chip insert in the bag: no general",
         [] {
             // Two list entries give two ints in their order. An absent general adds no bytes at
             // all, not a zero.
             return sendRequest<PacketConst::INSET_CHIP_EQUIPMENT>(ChipRequest{1, 5, {8, 2}, std::nullopt}, "test");
         },
         PacketConst::INSET_CHIP_EQUIPMENT, hex("01000000 05000000 08000000 02000000")},
        {"chip pick",
         [] {
             return sendRequest<PacketConst::PICK_CHIP_EQUIPMENT>(ChipRequest{1, 5, {2}, std::nullopt}, "test");
         },
         PacketConst::PICK_CHIP_EQUIPMENT, hex("01000000 05000000 02000000")},
        {"chat line: text, no items, no generals, mount, lighter",
         [] {
             // The two zero bytes between the text and the flags stand for the empty items and
             // generals. They are sent even when there is nothing to list.
             return sendRequest<PacketConst::CHAT_WORLD>(ChatLine{"hi", true, false}, "test");
         },
         PacketConst::CHAT_WORLD, hex("0200 6869 00 00 01 00")},
        {"private chat: server, addressee, then the line",
         [] {
             // Behind the two texts comes the same layout as for a world chat line, here with the
             // two flags the other way round.
             return sendRequest<PacketConst::CHAT_PRIVATE>(ChatPrivateLine{"s1", "bo", ChatLine{"x", false, true}},
                                                           "test");
         },
         PacketConst::CHAT_PRIVATE, hex("0200 7331 0200 626F 0100 78 00 00 00 01")},
        {"formation out: general, roster place",
         [] {
             return sendRequest<PacketConst::FORMATION_OUT>(FormationOutRequest{9, 2}, "test");
         },
         PacketConst::FORMATION_OUT, hex("09000000 02000000")},
        {"general exchange: kind, general, other",
         [] {
             return sendRequest<PacketConst::GENERAL_EXCHANGE_POS>(GeneralExchangeRequest{1, 5, 6}, "test");
         },
         PacketConst::GENERAL_EXCHANGE_POS, hex("01000000 05000000 06000000")},
        {"corps list operation: byte, text",
         [] {
             return sendRequest<PacketConst::CORPS_LIST_OPERATION>(
                 CorpsListOperation{CorpsListOperation::WITHDRAW, "c"}, "test");
         },
         PacketConst::CORPS_LIST_OPERATION, hex("02 0100 63")},
        {"general rename: int, text",
         [] {
             return sendRequest<PacketConst::CHANGE_GENERAL_NAME>(GeneralRename{0x0203, "n"}, "test");
         },
         PacketConst::CHANGE_GENERAL_NAME, hex("03020000 0100 6E")},
        {"friend add: text, byte list",
         [] {
             // The list is one byte: BLACKLIST gives 01 here, and FRIENDS gives 00 in the next
             // case, which sends the same struct under another op.
             return sendRequest<PacketConst::FRIEND_ADD>(FriendAddBody{"f", FriendAddBody::BLACKLIST}, "test");
         },
         PacketConst::FRIEND_ADD, hex("0100 66 01")},
        {"friend state: the same body",
         [] {
             return sendRequest<PacketConst::FRIEND_UPDATE_ONLINESTATE>(FriendAddBody{"f", FriendAddBody::FRIENDS},
                                                                        "test");
         },
         PacketConst::FRIEND_UPDATE_ONLINESTATE, hex("0100 66 00")},
        {"friend remove: text, byte list, byte vocation",
         [] {
             // Both the list and the vocation are cut to one byte, so 0x103 is sent as 03.
             return sendRequest<PacketConst::FRIEND_REMOVE>(FriendRemoveBody{"f", 1, 0x103}, "test");
         },
         PacketConst::FRIEND_REMOVE, hex("0100 66 01 03")},
        {"kill action join: the type before the id",
         [] {
             // The id is the struct's first field and the type its second; the frame has them the
             // other way round, both as ints.
             return sendRequest<PacketConst::KILL_ACTION_COPY_JOIN>(KillActionJoin{7, KillActionJoin::INSTANT_KILL},
                                                                    "test");
         },
         PacketConst::KILL_ACTION_COPY_JOIN, hex("01000000 07000000")},
        {"statue worship: slot, option",
         [] {
             return sendRequest<PacketConst::CORPS_BOSS_ADORE_SELF_INFO>(CorpsAdoreChoice{2, 3}, "test");
         },
         PacketConst::CORPS_BOSS_ADORE_SELF_INFO, hex("02000000 03000000")},
        {"player card: server, name",
         [] {
             return sendRequest<PacketConst::COPY_CARD_INFO>(CardInfoRequest{"s", "p"}, "test");
         },
         PacketConst::COPY_CARD_INFO, hex("0100 73 0100 70")},
        {"corps task: byte kind, int task",
         [] {
             return sendRequest<PacketConst::TASK_CORPS_CHANGE>(TaskKindBody{4, 0x0102}, "test");
         },
         PacketConst::TASK_CORPS_CHANGE, hex("04 02010000")},
        {"auto join of the world boss: three ints more",
         [] {
             // The struct starts with the kind, but the frame starts with the boolean. The kind
             // follows as an int, and the three numbers after it are sent for the world boss.
             return sendRequest<PacketConst::ENTER_FOR_DATA_JOIN>(
                 AutoJoinRequest{AutoJoinRequest::WORLD_BOSS, true, 1, 0, 1}, "test");
         },
         PacketConst::ENTER_FOR_DATA_JOIN, hex("01 01000000 01000000 00000000 01000000")},
        {"auto join of another mode: boolean, kind",
         [] {
             // For this kind the body stops after the kind, 2, and the numbers 1, 0, 1 are left
             // out.
             return sendRequest<PacketConst::ENTER_FOR_DATA_JOIN>(
                 AutoJoinRequest{AutoJoinRequest::MESS_FIGHT, false, 1, 0, 1}, "test");
         },
         PacketConst::ENTER_FOR_DATA_JOIN, hex("00 02000000")},
        {"gathering starts: boolean, index",
         [] {
             return sendRequest<PacketConst::CORPSGATHER_GATHER>(CorpsGatherRequest{true, 3}, "test");
         },
         PacketConst::CORPSGATHER_GATHER, hex("01 03000000")},
        {"gathering broken off: the boolean alone",
         [] {
             // False ends the body, so the index 3 does not reach the server.
             return sendRequest<PacketConst::CORPSGATHER_GATHER>(CorpsGatherRequest{false, 3}, "test");
         },
         PacketConst::CORPSGATHER_GATHER, hex("00")},
        {"mall buy: the limited type as 0xFF",
         [] {
             // The limited type is one signed byte, so -1 becomes FF, and the last byte follows
             // it.
             return sendRequest<PacketConst::ITEM_BUY>(ItemBuyRequest{ItemBuyRequest::MALL, 7, 2, -1, 1}, "test");
         },
         PacketConst::ITEM_BUY, hex("01 07000000 02000000 FF 01")},
        {"store buy: no limited type",
         [] {
             // For the store the limited type is skipped, though it is set to 5. The last byte
             // then directly follows the two ints, which makes the body one byte shorter than the
             // mall's.
             return sendRequest<PacketConst::ITEM_BUY>(ItemBuyRequest{ItemBuyRequest::STORE, 7, 2, 5, 1}, "test");
         },
         PacketConst::ITEM_BUY, hex("00 07000000 02000000 01")},
        {"corps names: byte sub-op, short count, texts",
         [] {
             // The sub-op's byte comes first, and the function that built the value settles what
             // follows it. For names that is a short count, here 2, and then each text with its
             // own length.
             return sendRequest<PacketConst::CORPS_APPLY_TO_ADD>(
                 CorpsApplyToAdd::ofNames(CorpsApplyToAdd::ACCEPT, {"a", "bc"}), "test");
         },
         PacketConst::CORPS_APPLY_TO_ADD, hex("01 0200 0100 61 0200 6263")},
        {"corps donation: byte sub-op, int",
         [] {
             // DONATE is 0B on the wire, followed by one int and no count.
             return sendRequest<PacketConst::CORPS_APPLY_TO_ADD>(
                 CorpsApplyToAdd::ofNumber(CorpsApplyToAdd::DONATE, 0x0102), "test");
         },
         PacketConst::CORPS_APPLY_TO_ADD, hex("0B 02010000")},
        {"corps leave: the sub-op alone",
         [] {
             // A value built by bare has nothing after its sub-op.
             return sendRequest<PacketConst::CORPS_APPLY_TO_ADD>(CorpsApplyToAdd::bare(CorpsApplyToAdd::LEAVE), "test");
         },
         PacketConst::CORPS_APPLY_TO_ADD, hex("08")},
        {"corps notice: byte sub-op, text",
         [] {
             return sendRequest<PacketConst::CORPS_APPLY_TO_ADD>(CorpsApplyToAdd::ofText(CorpsApplyToAdd::NOTICE, "n"),
                                                                 "test");
         },
         PacketConst::CORPS_APPLY_TO_ADD, hex("03 0100 6E")},
        {"grid purchase: byte container, int grid",
         [] {
             // The container is cut to its low byte, 0x102 to 02, while the grid keeps four bytes:
             // 40 is 28000000.
             return sendRequest<PacketConst::CONTAINER_ADDPOSITION>(GridPurchase{0x102, 40}, "test");
         },
         PacketConst::CONTAINER_ADDPOSITION, hex("02 28000000")},
        {"confirm of kind 4: int, boolean, byte choice",
         [] {
             // The kind itself is not written; it only decides whether a choice byte ends the
             // body. The int 0x0201 gives 01020000.
             return sendRequest<PacketConst::CONFIRM_CONFIRM>(ConfirmAnswer{4, 0x0201, true, 3}, "test");
         },
         PacketConst::CONFIRM_CONFIRM, hex("01020000 01 03")},
        {"confirm of kind 4 without a choice: byte 0",
         [] {
             // A missing choice is still written for kind 4, as 00, so the length stays the same
             // with and without one.
             return sendRequest<PacketConst::CONFIRM_CONFIRM>(ConfirmAnswer{4, 7, false, std::nullopt}, "test");
         },
         PacketConst::CONFIRM_CONFIRM, hex("07000000 00 00")},
        {"confirm of another kind: no choice byte",
         [] {
             // For kind 1 the choice is left out although it is set to 3.
             return sendRequest<PacketConst::CONFIRM_CONFIRM>(ConfirmAnswer{1, 7, true, 3}, "test");
         },
         PacketConst::CONFIRM_CONFIRM, hex("07000000 01")},
        {"room door: int room, byte slot",
         [] {
             return sendRequest<PacketConst::DB_PORT>(RoomDoor{0x0304, 2}, "test");
         },
         PacketConst::DB_PORT, hex("04030000 02")},
        {"team room door: the same body",
         [] {
             return sendRequest<PacketConst::COPY_TRANSMIT>(RoomDoor{9, 4}, "test");
         },
         PacketConst::COPY_TRANSMIT, hex("09000000 04")},
        {"room walk: target and start, cut toward zero",
         [] {
             // Fractions are dropped, not rounded down: -3.7 gives -3 and -0.5 gives 0, where
             // rounding down would give -4 and -1. The -1 between the two points is not written,
             // so the body is four ints.
             return sendRequest<PacketConst::WALK_SCENE5>(RoomWalk{{10.9, -3.7}, -1, {-0.5, 256.2}}, "test");
         },
         PacketConst::WALK_SCENE5, hex("0A000000 FDFFFFFF 00000000 00010000")},
        {"copy walk: the target alone, cut toward zero",
         [] {
             return sendRequest<PacketConst::COPY_WALK>(SceneWalk{10, -3}, "test");
         },
         PacketConst::COPY_WALK, hex("0A000000 FDFFFFFF")},
        {"rank recruit: rank, general",
         [] {
             return sendRequest<PacketConst::GENERALLIST_ADD>(RankRecruit{3, 0x0102}, "test");
         },
         PacketConst::GENERALLIST_ADD, hex("03000000 02010000")},
        {"sweep start: type, id, count",
         [] {
             return sendRequest<PacketConst::AUTOHANGUP_START>(SweepStart{2, 7, -1}, "test");
         },
         PacketConst::AUTOHANGUP_START, hex("02000000 07000000 FFFFFFFF")},
        {"remove all: byte, int",
         [] {
             // 0x105 is cut to the byte 05.
             return sendRequest<PacketConst::EQUIPMENT_REMOVE_ALL>(EquipRemoveAll{0x105, 9}, "test");
         },
         PacketConst::EQUIPMENT_REMOVE_ALL, hex("05 09000000")},
        {"mail delete: short count, ints in order",
         [] {
             // The count is a short while the ids are ints, so two ids make ten bytes.
             return sendRequest<PacketConst::MAIL_DELETE>(MailIds{{4, 0x0102}}, "test");
         },
         PacketConst::MAIL_DELETE, hex("0200 04000000 02010000")},
        {"mail delete of none: the count alone",
         [] { return sendRequest<PacketConst::MAIL_DELETE>(MailIds{}, "test"); }, PacketConst::MAIL_DELETE,
         hex("0000")},
        {"mail send: recipient, title, content; an empty text writes nothing",
         [] {
             // An empty title leaves no trace, not even a length of zero. The content's length
             // 0100 therefore follows directly on the recipient's characters.
             return sendRequest<PacketConst::MAIL_SEND>(MailLetter{"to", "", "c"}, "test");
         },
         PacketConst::MAIL_SEND, hex("0200 746F 0100 63")},
        {"book study: byte mode, general, book",
         [] {
             return sendRequest<PacketConst::GENERAL_LEARN_APTITUDEBOOK>(AptitudeBookStudy{2, 0x0A, 0x0102}, "test");
         },
         PacketConst::GENERAL_LEARN_APTITUDEBOOK, hex("02 0A000000 02010000")},
        {"item move: containers as bytes, grids as shorts",
         [] {
             // The fifth value is absent, so the owner kind 1 that follows it in the struct is not
             // written either, and the body ends with the target grid.
             return sendRequest<PacketConst::ITEM_MOVE>(ItemMoveFrame{1, 3, 2, 0x0105, std::nullopt, 1, std::nullopt},
                                                        "test");
         },
         PacketConst::ITEM_MOVE, hex("01 0300 02 0501")},
        {"item move to a general: owner kind, general",
         [] {
             // A general of 0 is present and not the same as none: the owner kind 02 and four zero
             // bytes are written. The kind goes before the general although the struct holds it
             // after.
             return sendRequest<PacketConst::ITEM_MOVE>(ItemMoveFrame{1, 3, 4, 0, 0, 2, std::nullopt}, "test");
         },
         PacketConst::ITEM_MOVE, hex("01 0300 04 0000 02 00000000")},
        {"item move into an inlay: the equipment last",
         [] {
             // With the last value set as well, the equipment closes the body: 0x0203 gives
             // 03020000.
             return sendRequest<PacketConst::ITEM_MOVE>(ItemMoveFrame{1, 3, 7, 1, 5, 1, 0x0203}, "test");
         },
         PacketConst::ITEM_MOVE, hex("01 0300 07 0100 01 05000000 03020000")},
        {"chip drop: short action, target, source",
         [] {
             // The action is a short, and the list follows as plain ints without a count: 12 and
             // 11 give 0C and 0B.
             return sendRequest<PacketConst::CHIP_COMPOUND>(ChipCompoundAction{1, {12, 11}}, "test");
         },
         PacketConst::CHIP_COMPOUND, hex("0100 0C000000 0B000000")},
        {"chip merge-all: the action alone",
         [] {
             // An empty list adds nothing, so two bytes remain.
             return sendRequest<PacketConst::CHIP_COMPOUND>(ChipCompoundAction{4, {}}, "test");
         },
         PacketConst::CHIP_COMPOUND, hex("0400")},
        {"mount chip insert: short action, hole, chip",
         [] {
             // The hole and the chip are both ints; 909 is 0x38D and gives 8D030000.
             return sendRequest<PacketConst::MOUNT_CHIP_ACTION>(MountChipAction{MountChipAction::INSERT, 3, 909},
                                                                "test");
         },
         PacketConst::MOUNT_CHIP_ACTION, hex("0100 03000000 8D030000")},
        {"mount chip take-off: no chip",
         [] {
             // Action 2 writes the hole only, so the chip 909 is dropped.
             return sendRequest<PacketConst::MOUNT_CHIP_ACTION>(MountChipAction{2, 1, 909}, "test");
         },
         PacketConst::MOUNT_CHIP_ACTION, hex("0200 01000000")},
        {"sign in: year, month from 1, day",
         [] {
             // The month is held counting from 0 and sent counting from 1, so 11 goes out as 12,
             // which is 0C. The day is sent unchanged, 31 as 1F.
             return sendRequest<PacketConst::SIGN_IN>(CalendarDate{2026, 11, 31}, "test");
         },
         PacketConst::SIGN_IN, hex("EA070000 0C000000 1F000000")},
        {"one byte", [] { return sendRequest<PacketConst::CREATE_TEAM>(int8_t(-2), "test"); }, PacketConst::CREATE_TEAM,
         hex("FE")},
        {"a short", [] { return sendRequest<PacketConst::GRENADE_UPDATE>(int16_t(0x0304), "test"); },
         PacketConst::GRENADE_UPDATE, hex("0403")},
        {"a boolean", [] { return sendRequest<PacketConst::JUNK_CHANGE>(false, "test"); }, PacketConst::JUNK_CHANGE,
         hex("00")},
        {"a text", [] { return sendRequest<PacketConst::COPY_TEAM_KIC>(std::string("k1"), "test"); },
         PacketConst::COPY_TEAM_KIC, hex("0200 6B31")},
        {"an empty text writes nothing",
         [] { return sendRequest<PacketConst::COPY_TEAM_KIC>(std::string(), "test"); },
         PacketConst::COPY_TEAM_KIC,
         {}},
        {"no body", [] { return sendRequest<PacketConst::QUIT_FIGHT>("test"); }, PacketConst::QUIT_FIGHT, {}},
    };
    for (const BodyCase& c : cases) {
        // Each case starts with an empty buffer, so the frame found afterwards is its own.
        socket->clearWritten();
        const int id = BasePacket::spIndex;
        EXPECT_TRUE(c.send()) << c.what;
        // Sending moves the sequence index on. Putting it back lets each case start from the same
        // index, whatever ran before it.
        BasePacket::spIndex = id;
        const auto frames = clientFrames(socket->written());
        // Stops the test when no frame was written, since the next lines read the first one.
        ASSERT_EQ(frames.size(), 1u) << c.what;
        // The frame carries only the low 16 bits of the op, so the expected op is cut in the same
        // way.
        EXPECT_EQ(frames[0].op, c.op & 0xFFFF) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
    // Checked once for the whole run: none of the requests may have left a line in the trace.
    EXPECT_TRUE(trace.lines().empty());
}

// The typed road writes the same frame as the hand-written writer it
// replaces, sequence index and all.
TEST_F(TypedRequests, TheTypedFrameIsTheUntypedOne) {
    // Kept so that both sends use the same index; otherwise the frames would differ even with
    // equal bodies.
    const int id = BasePacket::spIndex;
    ASSERT_TRUE(sendRequest<PacketConst::ZIPPO_FIRE>(ZippoFireRequest{42, false}, "test"));
    const Bytes typed = socket->written();
    socket->clearWritten();
    BasePacket::spIndex = id;
    // This overload takes the op as an argument and lets the caller write the body, with no check
    // of its type.
    ASSERT_TRUE(sendRequest(
        PacketConst::ZIPPO_FIRE,
        [](SendPacket& p) {
            p.writeInt(42);
            p.writeBoolean(false);
        },
        "test"));
    // Compares all the bytes written, not only the body as the cases above do.
    EXPECT_EQ(socket->written(), typed);
}

}  // namespace
