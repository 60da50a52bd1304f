// The workshop's eight requests as the server receives them: op and body
// bytes of each sender, one row per layout.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConnectedSocket.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "NetTestUtil.h"
#include "PacketBytes.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"

namespace {

// Gives each test an empty facade holding one EquipmentProxy, plus a connected memory socket whose
// written bytes the request test reads back.
class EquipmentRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // Both resets come before the socket and the proxy are made. Runtime and facade are
        // process-wide, so a facade reset placed after registerProxy would drop the proxy again.
        rt::Runtime::get().reset();
        rt::Facade::getInstance().reset();
        socket = testsupport::connectedSocket();
        proxy = std::make_shared<EquipmentProxy>();
        rt::Facade::getInstance().registerProxy(proxy);
    }
    // The facade outlives the fixture object, so without this the proxy would stay registered
    // after the test ends.
    void TearDown() override { rt::Facade::getInstance().reset(); }
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<EquipmentProxy> proxy;
};

}  // namespace

TEST_F(EquipmentRequests, EachSenderWritesItsOpAndBodyLittleEndian) {
    // One row: the call to make, and the op and body it must produce. The body excludes the frame
    // header, which clientFrames splits off.
    struct Case {
        std::string what;
        std::function<void(EquipmentProxy&)> send;
        uint32_t op;
        PacketBytes body;
    };
    // The leading kind or type decides how many of the passed arguments reach the body, so several
    // rows pass values that must not appear in it. Width differs by op too: 329, 330, 331, 336 and
    // 348 write the type as one byte, while 319, 349 and 351 write it as an int32.
    const std::vector<Case> cases = {
        {"need, compose, by piece: config id and general",
         [](auto& p) {
             // Two kind bytes and two int32 make 10 bytes; 110001 is 0x1ADB1, so it goes out as B1
             // AD 01 00.
             p.sendComposeItemInfo(1, 1, {110001, 1001});
         },
         329, PacketBytes().i8(1).i8(1).i32(110001).i32(1001)},
        {"need, compose, bag piece: general -1",
         [](auto& p) {
             // The -1 is still written, as FF FF FF FF, so the body keeps its 10 bytes.
             p.sendComposeItemInfo(1, 1, {110001, -1});
         },
         329, PacketBytes().i8(1).i8(1).i32(110001).i32(-1)},
        {"need, resolve, by piece: no general",
         [](auto& p) {
             // 1001 is passed but dropped: the body ends after the config id, at 6 bytes.
             p.sendComposeItemInfo(2, 1, {110001, 1001});
         },
         329, PacketBytes().i8(2).i8(1).i32(110001)},
        {"need, by slot: general and slot kind",
         [](auto& p) {
             p.sendComposeItemInfo(1, 2, {1001, 3});
         },
         329, PacketBytes().i8(1).i8(2).i32(1001).i32(3)},
        {"need, other kind: nothing more",
         [](auto& p) {
             // For a second byte other than 1 or 2 the list is ignored, leaving 2 bytes.
             p.sendComposeItemInfo(1, 5, {1, 2});
         },
         329, PacketBytes().i8(1).i8(5)},
        {"compose from a slot",
         [](auto& p) {
             p.compose(110002, false, 2, {1001, 7001});
         },
         330, PacketBytes().i32(110002).boolean(false).i8(2).i32(1001).i32(7001)},
        {"compose from the bag with gold",
         [](auto& p) {
             p.compose(110002, true, 1, {-1, 7002});
         },
         330, PacketBytes().i32(110002).boolean(true).i8(1).i32(-1).i32(7002)},
        {"resolve a bag piece", [](auto& p) { p.resolve(1, {7002}); }, 331, PacketBytes().i8(1).i32(7002)},
        {"resolve a worn piece",
         [](auto& p) {
             p.resolve(2, {1001, 7001});
         },
         331, PacketBytes().i8(2).i32(1001).i32(7001)},
        {"resolve, other type",
         [](auto& p) {
             // Type 3 drops both values and sends the type byte alone.
             p.resolve(3, {1001, 7001});
         },
         331, PacketBytes().i8(3)},
        {"strengthen need, bag", [](auto& p) { p.getStrengthNeed(1, {7002}); }, 336, PacketBytes().i8(1).i32(7002)},
        {"strengthen need, worn",
         [](auto& p) {
             p.getStrengthNeed(2, {1001, 7001});
         },
         336, PacketBytes().i8(2).i32(1001).i32(7001)},
        {"strengthen, by hand: flag first", [](auto& p) { p.strength(1, {7002}); }, 348,
         PacketBytes().boolean(false).i8(1).i32(7002)},
        {"strengthen, automatic repeat",
         [](auto& p) {
             // The third argument comes first in the body; the row above leaves it out and expects
             // false.
             p.strength(2, {1001, 7001}, true);
         },
         348, PacketBytes().boolean(true).i8(2).i32(1001).i32(7001)},
        {"open a hole, bag: ends at the position", [](auto& p) { p.addHole(1, 7002, 0, 1001); }, 319,
         PacketBytes().i32(1).i32(7002).i32(0)},
        {"open a hole, worn: general last", [](auto& p) { p.addHole(2, 7001, 3, 1001); }, 319,
         PacketBytes().i32(2).i32(7001).i32(3).i32(1001)},
        {"inlay, bag", [](auto& p) { p.insertChip(1, 7002, 11, 1, 1001); }, 349,
         PacketBytes().i32(1).i32(7002).i32(11).i32(1)},
        {"inlay, worn", [](auto& p) { p.insertChip(2, 7001, 11, 2, 1001); }, 349,
         PacketBytes().i32(2).i32(7001).i32(11).i32(2).i32(1001)},
        {"take out, bag", [](auto& p) { p.pickChip(1, 7002, 2); }, 351, PacketBytes().i32(1).i32(7002).i32(2)},
        {"take out, worn", [](auto& p) { p.pickChip(2, 7001, 2, 1001); }, 351,
         PacketBytes().i32(2).i32(7001).i32(2).i32(1001)},
        {"missing arguments write 0", [](auto& p) { p.compose(5, false, 1, {}); }, 330,
         PacketBytes().i32(5).boolean(false).i8(1).i32(0).i32(0)},
    };
    // The rows share one proxy and one socket, so a sender that kept state would affect the rows
    // after it.
    for (const auto& c : cases) {
        // Drops the previous row's bytes; otherwise the second row would already find two frames.
        socket->clearWritten();
        c.send(*proxy);
        const auto frames = nettest::clientFrames(socket->written());
        // Stops the whole test, not just this row, because frames[0] below needs a frame to exist.
        // The EXPECT checks let the remaining rows run.
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, c.op) << c.what;
        EXPECT_EQ(frames[0].body, c.body.bytes()) << c.what;
    }
}

// Nothing has been selected and no session parameters were loaded, so the hole costs must come
// back as an empty list.
TEST_F(EquipmentRequests, TheSelectionStartsEmptyAndHoleCostsComeFromTheSessionParameters) {
    EXPECT_EQ(proxy->selectedVO.type, EquipmentSelectedVO::NONE);
    EXPECT_FALSE(proxy->selectedVO.heroVO);
    EXPECT_FALSE(proxy->selectedVO.item);
    EXPECT_TRUE(proxy->openHoleItemsMoney().empty());
}
