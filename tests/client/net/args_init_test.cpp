// The session parameters (op 265) from byte fixtures, with and without the
// first-recharge block, through the connection's dispatch: every value
// reaches its holder, a later packet replaces the lists, a short packet
// changes nothing, and the two run-time ops take part in the dispatch.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "ProxyFixture.h"
#include "TraceCapture.h"
#include "VO/ArgsInitVo.h"
#include "rt/net/MemorySocket.h"

using namespace nettest;

namespace {

// The award not taken: two tiers follow the flag.
const char* kWithTiers =
    "2003"      // chat interval 800 ms
    "feff"      // send-count op -2 (0xFFFE)
    "bbaaaa08"  // revive item 145402555
    "02000000"
    "0a000000"
    "14000000"  // two hole prices: 10, 20
    "05000000"
    "06000000"  // fortune and contribution scales
    "01000000"
    "85030000"
    "03000000"  // one corps activity: 901 opens at level 3
    "201c0000"  // VIP trial 7200
    "00"        // first recharge not taken
    "02000000"  // two tiers
    "0a000000"
    "02000000"
    "02000000"
    "21aaaa08"
    "03000000"
    "f4010000"  // level 10: item 145402401, currency 3 x 500
    "1e000000"
    "00000000"  // level 30: nothing
    "5604"      // anti-bot op 0x0456
    "05"        // every 5 s
    "02"
    "07"
    "fd";  // room types 7 and -3

// The award taken: the anti-bot op follows the flag at once.
const char* kAwardTaken =
    "f401"      // chat interval 500 ms
    "2103"      // send-count op 0x0321
    "00000000"  // no revive item
    "01000000"
    "1e000000"  // one hole price: 30
    "07000000"
    "08000000"  // scales
    "00000000"  // no corps activities
    "100e0000"  // VIP trial 3600
    "01"        // first recharge taken
    "7707"      // anti-bot op 1911
    "0a"        // every 10 s
    "00";       // no room types

class ArgsInitTest : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ArgsInitVo::reset();
        GameConst::PROP_ID_REBIRTH = 0;
        trace.restart();
        vip = std::make_shared<VipProxy>();
        rt::Facade::getInstance().registerProxy(vip);
        socket = std::make_shared<rt::MemorySocket>();
        makeProxy(socket);
        proxy->conToServer("127.0.0.1", 1235);
        socket->acceptConnect();
        socket->clearWritten();
        recorder->notes.clear();
        traces.clear();
    }
    void TearDown() override {
        ArgsInitVo::reset();
        GameConst::PROP_ID_REBIRTH = 0;
        ProxyFixture::TearDown();
    }
    void receive(const Bytes& body) { socket->feed(serverFrame(PacketConst::ARGS_INIT, body)); }
    // Whether the reader wrote a line (each frame's header line aside).
    bool readerComplained() const {
        for (const auto& t : traces)
            if (t.find("R_ArgsInitCmd") != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<rt::MemorySocket> socket;
    testsupport::TraceCapture trace;
    std::vector<std::string>& traces = trace.lines();
    const ArgsInitVo& vo = ArgsInitVo::instance();
    std::shared_ptr<VipProxy> vip;  // the VIP trial and the first-recharge award go here
};

using Tiers = std::vector<VipProxy::AwardTier>;
const Tiers kTiers = {{10, {{2, 145402401}, {3, 500}}}, {30, {}}};

TEST_F(ArgsInitTest, EveryValueOfThePacketWithTheFirstRechargeBlockReachesItsHolder) {
    EXPECT_EQ(vo, ArgsInitVo{}) << "nothing before the packet";
    EXPECT_EQ(PacketConst::SEND_COUNT, 0u);
    EXPECT_EQ(PacketConst::PREVENT_PLUG, 0u);

    receive(hex(kWithTiers));
    EXPECT_FALSE(readerComplained());
    EXPECT_EQ(vo.chatInterval, 800);
    EXPECT_EQ(PacketConst::SEND_COUNT & 0xFFFF, 0xFFFEu);
    EXPECT_EQ(GameConst::PROP_ID_REBIRTH, 145402555);
    EXPECT_EQ(vo.equipment.openHoleItemsMoney, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(vo.corps.fortuneScale, 5);
    EXPECT_EQ(vo.corps.contributeScale, 6);
    EXPECT_EQ(vo.corps.activiteOpenInfo, (std::vector<std::pair<int32_t, int32_t>>{{901, 3}}));
    EXPECT_EQ(vip->expTotalTime, 7200);
    EXPECT_FALSE(vip->hasGainFirstRechargAward);
    EXPECT_EQ(vip->firstRechargeAwards, kTiers);
    EXPECT_EQ(PacketConst::PREVENT_PLUG, 0x0456u);
    EXPECT_EQ(vo.preventPlug.delay, 5000) << "seconds are kept as milliseconds";
    EXPECT_EQ(vo.preventPlug.fbPreventPlugTypes, (std::vector<int32_t>{7, -3}));
    EXPECT_EQ(vo.awardCost_technology, 0);
}

TEST_F(ArgsInitTest, WithTheAwardTakenTheOpFollowsTheFlagAndTheTiersStay) {
    receive(hex(kWithTiers));
    receive(hex(kAwardTaken));
    EXPECT_FALSE(readerComplained());
    EXPECT_EQ(vo.chatInterval, 500);
    EXPECT_EQ(PacketConst::SEND_COUNT, 0x0321u);
    EXPECT_EQ(GameConst::PROP_ID_REBIRTH, 0);
    EXPECT_TRUE(vip->hasGainFirstRechargAward);
    EXPECT_EQ(vip->firstRechargeAwards, kTiers) << "a packet without tiers keeps the earlier ones";
    EXPECT_EQ(vip->expTotalTime, 3600);
    EXPECT_EQ(PacketConst::PREVENT_PLUG, 1911u);
    EXPECT_EQ(vo.preventPlug.delay, 10000);
    // Every list is replaced, also by an empty one.
    EXPECT_EQ(vo.equipment.openHoleItemsMoney, (std::vector<int32_t>{30}));
    EXPECT_TRUE(vo.corps.activiteOpenInfo.empty());
    EXPECT_TRUE(vo.preventPlug.fbPreventPlugTypes.empty());
}

TEST_F(ArgsInitTest, AShortPacketChangesNothingAndTheNextFrameIsHandled) {
    receive(hex(kWithTiers));
    const ArgsInitVo before = vo;
    for (size_t cut : {size_t(1), size_t(3)}) {
        Bytes body = hex(kAwardTaken);
        body.resize(body.size() - cut);
        traces.clear();
        recorder->notes.clear();
        socket->feed(concat({serverFrame(PacketConst::ARGS_INIT, body), serverFrame(PacketConst::INFO)}));
        EXPECT_EQ(vo, before) << cut;
        EXPECT_EQ(PacketConst::SEND_COUNT & 0xFFFF, 0xFFFEu) << cut;
        EXPECT_EQ(PacketConst::PREVENT_PLUG, 0x0456u) << cut;
        EXPECT_EQ(GameConst::PROP_ID_REBIRTH, 145402555) << cut;
        EXPECT_EQ(recorder->count("INFO_R"), 1u) << cut;
        EXPECT_TRUE(readerComplained()) << cut;
    }
}

TEST_F(ArgsInitTest, TheRunTimeOpsTakePartInTheDispatch) {
    receive(hex(kWithTiers));
    recorder->notes.clear();
    socket->feed(serverFrame(0x0456));
    EXPECT_EQ(recorder->count(PacketConst::PREVENT_PLUG_LOCK_R), 1u);
    socket->clearWritten();
    socket->feed(serverFrame(0xFFFE));  // the send-count query is answered under its own op
    const Bytes& w = socket->written();
    ASSERT_GE(w.size(), 10u);
    const auto& key = SendPacket::ENCODE_KEY();
    EXPECT_EQ(uint8_t(w[8] - key[4]) | (uint8_t(w[9] - key[5]) << 8), 0xFFFE);
}

}  // namespace
