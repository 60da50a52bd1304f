// Frame reassembly of GameSock on an in-memory socket.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "GameLogic/Network/GameSock.h"
#include "GameLogic/Network/RecvPacket.h"
#include "NetTestUtil.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/net/MemorySocket.h"

using namespace nettest;

namespace {

// The frame a packet was read from: its length field, op and body.
Bytes frameOf(const RecvPacket& p) {
    Bytes out;
    // Taken from the packet's own length rather than from the body size, so a packet whose two
    // sizes disagree fails the comparison with the frame that was fed.
    appendLe(out, static_cast<uint32_t>(p.leng), 4);
    appendLe(out, p.op, 2);
    out.insert(out.end(), p.content().data(), p.content().data() + p.bodyLength());
    return out;
}

class ReassemblyTest : public ::testing::Test {
protected:
    // One test calls this again in the middle of its run, so it must bring back everything:
    // counters, socket, listeners and trace. The trace restarts last, which keeps lines written
    // while connecting out of the tests that count them.
    void SetUp() override {
        rt::Runtime::get().reset();
        frames.clear();
        closes = 0;
        socket = std::make_shared<rt::MemorySocket>();
        sock = std::make_unique<GameSock>(socket);
        // The listener copies the frame at once, so the comparison does not depend on how long the
        // packet lives.
        sock->addEventListener(GameSockEvent::RECEIVED,
                               [this](rt::Event& e) { frames.push_back(frameOf(*e.as<GameSockEvent>()->packet)); });
        sock->addEventListener(GameSockEvent::CLOSE, [this](rt::Event&) { ++closes; });
        sock->connect("127.0.0.1", 4000);
        socket->acceptConnect();
        trace.restart();
    }

    std::shared_ptr<rt::MemorySocket> socket;
    std::unique_ptr<GameSock> sock;
    std::vector<Bytes> frames;
    testsupport::TraceCapture trace;
    // Bound to the lines of trace, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    std::vector<std::string>& traces = trace.lines();
    int closes = 0;
};

// Takes the bytes from from up to, but not including, to.
Bytes slice(const Bytes& b, size_t from, size_t to) { return Bytes(b.begin() + from, b.begin() + to); }

}  // namespace

TEST_F(ReassemblyTest, CutsFramesAtEveryChunkBoundary) {
    const Bytes a = serverFrame(0x0101, hex("01020304"));
    const Bytes b = serverFrame(0x0126);  // length 2: op only
    const Bytes c = serverFrame(0x0505, Bytes(300, 0x5A));
    const Bytes ab = concat({a, b});
    // carriedAfter is the number of bytes of an unfinished frame that the socket still holds.
    // Frame c is 4 + 2 + 300 = 306 bytes, so a first chunk of 50 delivers nothing and leaves 50.
    struct Case {
        const char* what;
        std::vector<Bytes> chunks;
        std::vector<Bytes> expected;
        size_t carriedAfter;
    };
    const Case cases[] = {
        {"two frames in one chunk", {ab}, {a, b}, 0},
        {"one frame in three chunks", {slice(c, 0, 5), slice(c, 5, 100), slice(c, 100, c.size())}, {c}, 0},
        {"length field split 1+3", {slice(a, 0, 1), slice(a, 1, a.size())}, {a}, 0},
        {"length field split 3+rest", {slice(a, 0, 3), slice(a, 3, a.size())}, {a}, 0},
        {"chunk ends inside the next length", {concat({a, slice(b, 0, 2)}), slice(b, 2, b.size())}, {a, b}, 0},
        {"chunk ends exactly at a frame end", {a, b}, {a, b}, 0},
        {"op-only frame alone", {b}, {b}, 0},
        {"incomplete frame waits", {slice(c, 0, 50)}, {}, 50},
        {"byte by byte", {}, {a}, 0},
    };
    for (const auto& cs : cases) {
        // Also drops the frame that the end of the previous round may have completed to empty the
        // buffer.
        frames.clear();
        std::vector<Bytes> chunks = cs.chunks;
        // A case without chunks stands for feeding frame a one byte at a time.
        if (chunks.empty())
            for (uint8_t x : a) chunks.push_back(Bytes{x});
        for (const auto& ch : chunks) socket->feed(ch);
        EXPECT_EQ(frames, cs.expected) << cs.what;
        EXPECT_EQ(sock->carriedBytes(), cs.carriedAfter) << cs.what;
        EXPECT_EQ(closes, 0) << cs.what;
        // Start the next case with an empty carry-over buffer.
        if (sock->carriedBytes() > 0) socket->feed(slice(c, 50, c.size()));
    }
}

TEST_F(ReassemblyTest, InvalidLengthClosesTheConnectionOnce) {
    const Bytes good = serverFrame(0x0101, hex("01"));
    // Lengths 0 and 1 cannot hold the two-byte op. 01000001 is 16777217, refused as too large, and
    // FFFFFFFF has every bit set.
    for (const char* badLength : {"00000000", "01000000", "01000001", "FFFFFFFF"}) {
        // The round before left its connection closed, so each length needs a new one.
        SetUp();
        // The frame ahead of the bad length is delivered. The one behind it is not, because after
        // a wrong length there is no telling where the next frame begins.
        socket->feed(concat({good, hex(badLength), good}));
        EXPECT_EQ(frames, std::vector<Bytes>{good}) << badLength;
        EXPECT_EQ(closes, 1) << badLength;
        EXPECT_FALSE(socket->connected()) << badLength;
        ASSERT_FALSE(traces.empty());
        EXPECT_NE(traces.back().find("invalid"), std::string::npos) << traces.back();
        // Whatever arrives later is not taken for frames.
        socket->feed(good);
        EXPECT_EQ(frames.size(), 1u) << badLength;
    }
}

// The limit itself is allowed: the connection stays open, and the 4 length bytes and 2 op bytes
// are held until the rest arrives.
TEST_F(ReassemblyTest, LargestAllowedLengthWaitsForItsBytes) {
    Bytes head;
    appendLe(head, GameSock::MAX_FRAME_LENGTH, 4);
    socket->feed(concat({head, hex("0101")}));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(sock->carriedBytes(), 6u);
}

TEST_F(ReassemblyTest, AFailingHandlerDoesNotStopTheWalk) {
    std::vector<uint32_t> handled;
    sock->addEventListener(GameSockEvent::RECEIVED, [&](rt::Event& e) {
        RecvPacket& p = *e.as<GameSockEvent>()->packet;
        handled.push_back(p.op);
        // Throws PacketUnderflow, while op 3 throws an ordinary exception. Each is caught and
        // leaves one trace line, and frames 4 and 5 still arrive, the latter in a separate chunk.
        if (p.op == 2) p.readInt();  // the body holds only one byte
        if (p.op == 3) throw std::runtime_error("broken handler");
    });
    socket->feed(concat({serverFrame(1), serverFrame(2, hex("07")), serverFrame(3), serverFrame(4)}));
    socket->feed(serverFrame(5));
    EXPECT_EQ(handled, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(traces.size(), 2u);
}

// Packets are made from the reassembly's buffer, which the next chunks
// reuse and compact: a packet kept for later still reads its own body.
TEST_F(ReassemblyTest, PacketsKeptForLaterKeepTheirBodies) {
    std::vector<RecvPacketPtr> kept;
    sock->addEventListener(GameSockEvent::RECEIVED,
                           [&](rt::Event& e) { kept.push_back(e.as<GameSockEvent>()->packet); });
    Bytes stream;
    for (uint32_t i = 0; i < 40; ++i) {
        Bytes body;
        appendLe(body, i * 0x01010101u, 4);
        const Bytes f = serverFrame(static_cast<uint16_t>(0x0100 + i), body);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    // Frames are 10 bytes and chunks 7, so the cuts fall at changing places within the frames. The
    // bodies are read only after the whole stream has gone through the buffer.
    for (size_t pos = 0; pos < stream.size(); pos += 7)
        socket->feed(slice(stream, pos, std::min(pos + 7, stream.size())));
    ASSERT_EQ(kept.size(), 40u);
    for (uint32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(kept[i]->op, 0x0100 + i);
        EXPECT_EQ(kept[i]->leng, 6);
        EXPECT_EQ(kept[i]->readUint(), i * 0x01010101u);
    }
}

TEST_F(ReassemblyTest, ChunksArrivingDuringAHandlerWaitTheirTurn) {
    const Bytes first = serverFrame(1), second = serverFrame(2), third = serverFrame(3);
    std::vector<uint32_t> order;
    bool fed = false;
    sock->addEventListener(GameSockEvent::RECEIVED, [&](rt::Event& e) {
        RecvPacket& p = *e.as<GameSockEvent>()->packet;
        order.push_back(p.op);
        // Without the flag, each handled frame would feed another one and the test would not end.
        if (!fed) {
            fed = true;
            socket->feed(third);  // arrives while frame 1 is handled
        }
    });
    // Frame 2 is already in the chunk when the handler feeds frame 3, so the order must be 1, 2, 3
    // and not 1, 3, 2.
    socket->feed(concat({first, second}));
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(ReassemblyTest, SendCountsWrittenFramesOnly) {
    rt::ByteArray frame(hex("0A000000 06729E7A 0100 00000000"));
    sock->send(&frame);
    // A null frame, which toByteArray returns for a failed packet, is neither written nor counted.
    sock->send(nullptr);
    EXPECT_EQ(sock->sendCount, 1);
    EXPECT_EQ(socket->written(), bytes(frame));

    sock->close();
    // After close the frame is dropped: the count and the number of socket writes both stay at 1.
    sock->send(&frame);
    EXPECT_EQ(sock->sendCount, 1);
    EXPECT_EQ(socket->writeCalls(), 1);
}

// Closing from this side raises no event. The same GameSock can then connect again, and its
// listeners still hear the peer's close.
TEST_F(ReassemblyTest, OnlyThePeerCloseRaisesClose) {
    sock->close();
    EXPECT_EQ(closes, 0);
    sock->connect("127.0.0.1", 4000);
    socket->acceptConnect();
    socket->peerClose();
    EXPECT_EQ(closes, 1);
}

TEST(GameSockTest, SendBeforeConnectWritesNothing) {
    auto socket = std::make_shared<rt::MemorySocket>();
    GameSock sock(socket);
    rt::ByteArray frame(hex("0A000000 06729E7A 0100 00000000"));
    sock.send(&frame);
    EXPECT_EQ(sock.sendCount, 0);
    EXPECT_TRUE(socket->written().empty());
    // Host and port are known as soon as connect is called; the socket has not accepted the
    // connection here.
    sock.connect("game.example", 1235);
    EXPECT_EQ(socket->host(), "game.example");
    EXPECT_EQ(sock.host(), "game.example");
    EXPECT_EQ(sock.port(), 1235u);
}
