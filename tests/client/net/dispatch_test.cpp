// The connection proxy's dispatch, send window and probe answers on an
// in-memory socket.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/ChatPacket.h"
#include "ProxyFixture.h"
#include "TraceCapture.h"
#include "VO/ArgsInitVo.h"
#include "rt/core/Settings.h"
#include "rt/net/MemorySocket.h"

using namespace nettest;

namespace {

// The ops of the frames a socket was given (client frames, unscrambled).
std::vector<uint32_t> writtenOps(const Bytes& written) {
    // A client frame starts with a four-byte little-endian length that doesn't count itself; the
    // scrambled part follows, so frame byte 8 is scrambled byte 4 and pairs with key[4]. The two
    // op bytes sit at 8 and 9, low byte first. The input has to consist of whole frames, because
    // the loop condition checks just the length field before the op bytes are read.
    std::vector<uint32_t> ops;
    const auto& key = SendPacket::ENCODE_KEY();
    size_t pos = 0;
    while (pos + 4 <= written.size()) {
        uint32_t len = written[pos] | (written[pos + 1] << 8) | (written[pos + 2] << 16) |
                       (static_cast<uint32_t>(written[pos + 3]) << 24);
        // Unscrambling is a byte subtraction modulo 256, and the cast does the wrap: a written
        // 0x10 under a key byte of 0xF0 gives 0x20.
        uint8_t lo = static_cast<uint8_t>(written[pos + 8] - key[4]);
        uint8_t hi = static_cast<uint8_t>(written[pos + 9] - key[5]);
        ops.push_back(lo | (hi << 8));
        // The length leaves out its own four bytes, hence the extra 4: an 18-byte frame carries a
        // length of 14.
        pos += 4 + len;
    }
    return ops;
}

class DispatchTest : public ProxyFixture {
protected:
    // The server type has to be set before connectProxy, because the proxy picks between login
    // frame and login board when the connection is reported. With a login frame in the socket, the
    // tests that compare the written bytes or ops would see one frame too many.
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;  // no login frame
        trace.restart();
        connectProxy();
    }
    void TearDown() override { ProxyFixture::TearDown(); }
    // Builds a fresh proxy on a fresh socket, so a test can call it again after a disconnect has
    // closed the old proxy for good. The old one is shut down and taken off the facade under its
    // name before its successor is made. With connect = false the socket stays unconnected and the
    // test connects it itself.
    void connectProxy(bool connect = true) {
        if (proxy) {
            proxy->unInit();
            rt::Facade::getInstance().removeProxy(SocketProxy::NAME);
        }
        socket = std::make_shared<rt::MemorySocket>();
        makeProxy(socket);
        if (connect) {
            proxy->conToServer("127.0.0.1", 1235);
            socket->acceptConnect();
        }
        // Connecting to a development server raises a SHOW_UI note for the login board. Clearing
        // here lets the tests count from zero.
        recorder->notes.clear();
        traces.clear();
    }

    // Shared with the proxy, so the test can feed frames in and read what was written while the
    // proxy uses the same socket.
    std::shared_ptr<rt::MemorySocket> socket;
    testsupport::TraceCapture trace;
    // A reference into the capture, so it must be declared after trace: members are initialised in
    // declaration order.
    std::vector<std::string>& traces = trace.lines();
};

}  // namespace

TEST_F(DispatchTest, EveryEntryRunsItsAction) {
    rt::Facade::getInstance().removeCommand(PacketConst::ARGS_INIT_R);  // reads a real body
    // Both values lie above the highest fixed op, 0x7317, and differ from each other. A run-time
    // op equal to a fixed one would take over, or lose, that op's frames according to table order,
    // and the loop would then see the wrong action.
    PacketConst::SEND_COUNT = 0x7777;
    PacketConst::PREVENT_PLUG = 0x7778;
    for (const auto& e : PacketConst::dispatchTable()) {
        // A new connection per entry keeps the cases apart: the Disconnect entry closes its proxy
        // for good, and the Heart and SendCount cases expect exactly one written frame.
        connectProxy();
        // The value stored in a run-time entry isn't the op that frames arrive under, so those two
        // entries take the op from the variables set above.
        uint32_t op = e.runtime == PacketRuntimeOp::SendCount     ? PacketConst::SEND_COUNT
                      : e.runtime == PacketRuntimeOp::PreventPlug ? PacketConst::PREVENT_PLUG
                                                                  : e.value;
        // The body is the little-endian int 42 (2A 00 00 00), which the cases below read back to
        // show that the packet reached the observer whole.
        socket->feed(serverFrame(static_cast<uint16_t>(op), hex("2A000000")));
        const auto& notes = recorder->notes;
        SCOPED_TRACE(e.opConstant);
        switch (e.action) {
        case DispatchAction::Reply: {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].name, PacketDispatch::notificationOf(e));
            auto* body = notes[0].bodyAs<RecvPacketPtr>();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ((*body)->op, op);
            // The dispatcher hands the packet on unread. Had it consumed bytes itself, the
            // position would not be 0 and the observer's first read would miss the 42.
            EXPECT_EQ((*body)->position(), 0u);
            EXPECT_EQ((*body)->readInt(), 42);
            break;
        }
        case DispatchAction::Chat: {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].name, "CHAT_ADD_MESSAGE_R");
            auto* chat = notes[0].bodyAs<ChatPacket>();
            ASSERT_NE(chat, nullptr);
            EXPECT_EQ(chat->channel, e.channel);
            EXPECT_EQ(chat->packet->readInt(), 42);
            break;
        }
        case DispatchAction::Heart:
        // Both kinds are answered by the proxy itself: one frame goes back under the op that came
        // in, and no observer hears of it.
        case DispatchAction::SendCount:
            EXPECT_TRUE(notes.empty());
            EXPECT_EQ(writtenOps(socket->written()), std::vector<uint32_t>{op & 0xFFFF});
            break;
        case DispatchAction::Disconnect:
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].name, EventConst::SHOW_ALERT);
            EXPECT_TRUE(proxy->closed());
            EXPECT_FALSE(socket->connected());
            break;
        case DispatchAction::CardInfo: {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].name, EventConst::SHOW_UI);
            auto* show = notes[0].bodyAs<UIConstWrapper>();
            ASSERT_NE(show, nullptr);
            // Compares addresses: the note has to refer to this very board constant, not to an
            // equal copy.
            EXPECT_EQ(show->uiConst, &GameConst::PLAYGENERALLISTINFO_CONST);
            EXPECT_EQ(show->event, "CARD_INFO_R");
            // An explicit false, which differs from an optional that was left empty.
            EXPECT_EQ(show->autoRemove, std::optional<bool>(false));
            ASSERT_TRUE(show->param.has_value());
            auto* body = show->param->as<RecvPacketPtr>();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ((*body)->position(), 0u);
            EXPECT_EQ((*body)->readInt(), 42);
            break;
        }
        case DispatchAction::HideAccessItem:
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].name, EventConst::HIDE_UI);
            EXPECT_EQ(*notes[0].bodyAs<std::string>(), "ACCESSITEMMEIDATOR");
            break;
        }
    }
}

TEST_F(DispatchTest, WritesTheHeaderLineAndDropsUnknownOps) {
    // The header line is verbose: only with its trace channel on. An op the
    // table does not know is bad input: one line, whatever the channel.
    socket->feed(serverFrame(0x0101));
    // A known op leaves no line while the channel is off, so the single line counted next belongs
    // to the unknown op alone.
    EXPECT_TRUE(traces.empty());
    socket->feed(serverFrame(0x7FFE));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "SocketProxy: op 0x7ffe is not in the op table; the frame is dropped");
    traces.clear();
    recorder->notes.clear();
    rt::Settings::get().set("trace.net.frames", "true");
    // Both frames arrive in one read, so dropping an unknown op must not disturb the split into
    // frames. The setting is global and is switched back before the checks, so that a failing
    // ASSERT can't leave it on for later tests.
    socket->feed(concat({serverFrame(0x0101), serverFrame(0x7FFF, hex("01"))}));
    rt::Settings::get().set("trace.net.frames", "false");
    // Two header lines and one drop line: the header is traced before the op is looked up, so the
    // unknown frame gets both.
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[0], "消息头:101     =================================");
    EXPECT_EQ(traces[1], "消息头:7fff     =================================");
    EXPECT_EQ(traces[2], "SocketProxy: op 0x7fff is not in the op table; the frame is dropped");
    ASSERT_EQ(recorder->notes.size(), 1u);
    EXPECT_EQ(recorder->notes[0].name, "INFO_R");
    EXPECT_TRUE(socket->written().empty());
}

TEST_F(DispatchTest, FramesBehindADisconnectAreStillDispatchedButAnswersAreDropped) {
    // All four frames come in one feed, so the last three are already received when the first
    // closes the proxy. The login reply still reaches its observers, the heartbeat's answer is
    // discarded, and the second disconnect adds no second alert.
    socket->feed(concat({serverFrame(PacketConst::DIS_CONNECT), serverFrame(PacketConst::HEART),
                         serverFrame(PacketConst::LOGIN, hex("01")), serverFrame(PacketConst::DIS_CONNECT)}));
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 1u);
    EXPECT_EQ(recorder->count(PacketConst::LOGIN_R), 1u);
    EXPECT_TRUE(socket->written().empty());
    proxy->conToServer("127.0.0.1", 1235);  // no way back
    // The one call is the one made by connectProxy; a closed proxy does not pass a new request on
    // to the socket.
    EXPECT_EQ(socket->connectCalls(), 1);
}

TEST_F(DispatchTest, WindowCountsBeforeTheConnectionToo) {
    connectProxy(false);
    // The send window counts frames whether or not a connection exists: 900 of the 905 are passed
    // on to the unconnected socket and lost, and the last 5 are queued.
    for (int i = 0; i < 905; ++i) sendInt(PacketConst::INFO, i);
    EXPECT_EQ(proxy->queuedFrames(), 5u);
    rt::Runtime::get().advance(5000);  // no tick before the connection
    EXPECT_EQ(proxy->queuedFrames(), 5u);
    proxy->conToServer("127.0.0.1", 1235);
    socket->acceptConnect();
    EXPECT_TRUE(socket->written().empty());  // the first 900 were dropped
    // The first tick after connecting drains the queue, so the five surviving frames go out.
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(proxy->queuedFrames(), 0u);
    EXPECT_EQ(writtenOps(socket->written()), std::vector<uint32_t>(5, PacketConst::INFO));
}

TEST_F(DispatchTest, QueuedFramesKeepTheirOwnBytes) {
    for (int i = 0; i < 903; ++i) sendInt(PacketConst::INFO, i);
    // The first 900 frames went out at once. Discarding them leaves just the three queued ones,
    // with the values 900 to 902, to be written by the tick.
    socket->clearWritten();
    rt::Runtime::get().advance(1000);
    const Bytes& w = socket->written();
    // A frame with a single int takes 18 bytes: 4 of length, 10 up to the body, and 4 of body.
    ASSERT_EQ(w.size(), 3u * 18u);
    const auto& key = SendPacket::ENCODE_KEY();
    for (int k = 0; k < 3; ++k) {
        // The body int sits at bytes 14..17 of each frame (scrambled part 10..13).
        uint8_t b0 = static_cast<uint8_t>(w[k * 18 + 14] - key[10 % 8]);
        // The low bytes of 900, 901 and 902 are 132, 133 and 134. Queued frames that shared one
        // buffer would all show the same byte here. The key index follows from the offset: byte 14
        // is scrambled byte 10, and 10 % 8 picks key[2].
        EXPECT_EQ(b0, static_cast<uint8_t>(900 + k)) << k;
    }
}

TEST_F(DispatchTest, ReconnectingWhileConnectedRaisesNoAlert) {
    proxy->conToServer("127.0.0.1", 1236);
    // The first call comes from connectProxy, the second from this test. Replacing a live
    // connection must not be taken for a lost one, which would raise the alert.
    EXPECT_EQ(socket->connectCalls(), 2);
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 0u);
}
