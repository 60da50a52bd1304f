// The corps list operation request (op 2051): the operation as a byte, then
// the corps' name as a text, whatever the name holds.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/ArmyGroup/Net/S_CorpsListOperationCmd.h"
#include "NetTestUtil.h"
#include "PacketBytes.h"
#include "rt/mvc/Facade.h"

namespace {

// Sends the list operation through the facade and compares the frame that reaches a memory socket
// byte by byte. SetUp connects the socket and registers the command before a test sends, so that
// one send gives one frame.
class CorpsListOperationTest : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        socket = testsupport::connectedSocket();
        rt::Facade::getInstance().registerCommand<S_CorpsListOperationCmd>(PacketConst::CORPS_LIST_OPERATION_S);
    }
    std::shared_ptr<rt::MemorySocket> socket;

private:
    nettest::PacketStateGuard guard_;
};

TEST_F(CorpsListOperationTest, TheOperationIsAByteAndTheNameATextByteForByte) {
    struct Case {
        CorpsListOperation body;
        std::vector<uint8_t> expected;
    };
    // AB gives 01 for JOIN, then 02 00, the length with its low byte first, then the two letters.
    // The -3 shows that the operation is written as it stands, without a check against the named
    // ones: 256 - 3 is 253, or fd.
    const std::vector<Case> cases = {
        {{CorpsListOperation::JOIN, "AB"}, {0x01, 0x02, 0x00, 'A', 'B'}},
        {{CorpsListOperation::JOIN, "钢铁,军团"}, PacketBytes().i8(1).text("钢铁,军团").bytes()},  // a comma stays
        {{-3, "x"}, {0xfd, 0x01, 0x00, 'x'}},                                                      // a signed byte
    };
    for (const auto& c : cases) {
        rt::Facade::getInstance().send(PacketConst::CORPS_LIST_OPERATION_S, c.body);
        const auto frames = testsupport::takeRequests(*socket);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].op, 0x0803u);
        EXPECT_EQ(frames[0].body, c.expected) << c.body.name;
    }
}

}  // namespace
