// The typed road of a request: sendRequest<OP>(value, from) takes exactly the
// body that the op declares in packet_ops.tsv and writes it by its type, byte
// for byte. The static assertions are the compile-time check: a value of
// another type, a missing body or an op without a declared body does not
// compile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Names.h"
#include "GameMvc/Proxy/Requests.h"
#include "ProxyFixture.h"
#include "TraceCapture.h"
#include "rt/net/MemorySocket.h"

using namespace nettest;

namespace {

template <uint32_t Op, class Value>
concept Sends = requires(const Value& v) {
    sendRequest<Op>(v, "test");
};
template <uint32_t Op>
concept SendsEmpty = requires {
    sendRequest<Op>("test");
};

static_assert(Sends<PacketConst::JUNK_GATHER, int32_t>);
static_assert(!Sends<PacketConst::JUNK_GATHER, int16_t> && !Sends<PacketConst::JUNK_GATHER, bool>,
              "a value of another width or type is refused");
static_assert(Sends<PacketConst::CREATE_TEAM, int8_t> && !Sends<PacketConst::CREATE_TEAM, int32_t>,
              "a body written as one byte takes an int8_t");
static_assert(Sends<PacketConst::COPY_TEAM_KIC, std::string> && !Sends<PacketConst::COPY_TEAM_KIC, const char*>);
static_assert(SendsEmpty<PacketConst::QUIT_FIGHT> && !Sends<PacketConst::QUIT_FIGHT, int32_t>,
              "an op without a body takes no value");
static_assert(!SendsEmpty<PacketConst::JUNK_GATHER>, "a declared body cannot be left out");
static_assert(Sends<PacketConst::ZIPPO_FIRE, ZippoFireRequest> && !Sends<PacketConst::ZIPPO_FIRE, PubPushRequest>);
static_assert(!Sends<PacketConst::GET_VIP, int32_t> && !SendsEmpty<PacketConst::GET_VIP>,
              "an op whose body is not declared yet has no typed road");
static_assert(!SendsEmpty<PacketConst::INFO> && !Sends<PacketConst::INFO, int32_t>, "an op the client never sends");
static_assert(std::is_same_v<requests::BodyOf<PacketConst::ITEM_SPLIT2>, BagSplitRequest>);

class TypedRequests : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
        socket = std::make_shared<rt::MemorySocket>();
        makeProxy(socket);
        proxy->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        socket->clearWritten();
        trace.restart();
        trace.clear();
    }
    std::shared_ptr<rt::MemorySocket> socket;
    testsupport::TraceCapture trace;
};

struct BodyCase {
    const char* what;
    std::function<bool()> send;
    uint32_t op;
    Bytes body;
};

// Each body writer of the proxies' requests, and the scalar widths, as the
// server reads them.
TEST_F(TypedRequests, EachBodyIsWrittenByItsTypeByteForByte) {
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
             return sendRequest<PacketConst::ZIPPO_FIRE>(ZippoFireRequest{0xFFFFFFFEu, true}, "test");
         },
         PacketConst::ZIPPO_FIRE, hex("FEFFFFFF 01")},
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
        socket->clearWritten();
        const int id = BasePacket::spIndex;
        EXPECT_TRUE(c.send()) << c.what;
        BasePacket::spIndex = id;
        const auto frames = clientFrames(socket->written());
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, c.op & 0xFFFF) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
    EXPECT_TRUE(trace.lines().empty());
}

// The typed road writes the same frame as the hand-written writer it
// replaces, sequence index and all.
TEST_F(TypedRequests, TheTypedFrameIsTheUntypedOne) {
    const int id = BasePacket::spIndex;
    ASSERT_TRUE(sendRequest<PacketConst::ZIPPO_FIRE>(ZippoFireRequest{42, false}, "test"));
    const Bytes typed = socket->written();
    socket->clearWritten();
    BasePacket::spIndex = id;
    ASSERT_TRUE(sendRequest(
        PacketConst::ZIPPO_FIRE,
        [](SendPacket& p) {
            p.writeInt(42);
            p.writeBoolean(false);
        },
        "test"));
    EXPECT_EQ(socket->written(), typed);
}

}  // namespace
