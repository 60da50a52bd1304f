// The runtime's TCP socket against a plain listening socket of the test.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestServer.h"
#include "rt/net/TcpSocket.h"

using nettest::pumpUntil;

namespace {

// Runs the socket against a listener on the loopback address and records the events it raises, in
// order, together with the bytes it delivers. Each test drives the socket by pumping the runtime
// and plays the other side itself through the accepted descriptor. Expected event lists are
// compared whole, so an extra or repeated event fails as surely as a missing one.
class TcpSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, so the system picks a free one; getsockname reads it back for
        // the tests to connect to.
        ASSERT_EQ(::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(listenFd, 4), 0);
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        for (const char* type : {rt::Socket::CONNECT, rt::Socket::CLOSE, rt::Socket::IO_ERROR, rt::Socket::SOCKET_DATA})
            socket.addEventListener(type, [this](rt::Event& e) {
                events.push_back(e.type());
                if (e.type() == rt::Socket::SOCKET_DATA) {
                    // Emptied on each data event and appended, so the bytes add up even if they
                    // come in several parts.
                    auto b = socket.readAvailable();
                    received.insert(received.end(), b.begin(), b.end());
                }
            });
    }
    void TearDown() override {
        // Tests that close the peer themselves set it back to -1, which keeps this from closing
        // the descriptor twice.
        if (peer >= 0) ::close(peer);
        ::close(listenFd);
    }
    void connectAndAccept() {
        socket.connect("127.0.0.1", port);
        EXPECT_TRUE(events.empty());  // never raised from inside connect()
        ASSERT_TRUE(pumpUntil([&] { return socket.connected(); }));
        // The system completes the connection from the backlog, so the accept finds it waiting.
        // The accepted side is non-blocking because the late reader below reads until nothing is
        // left.
        peer = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        ASSERT_GE(peer, 0);
    }
    size_t count(const std::string& type) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), type));
    }

    int listenFd = -1;
    int peer = -1;
    uint16_t port = 0;
    rt::TcpSocket socket;
    std::vector<std::string> events;
    std::vector<uint8_t> received;
};

}  // namespace

TEST_F(TcpSocketTest, WritesEverythingWhenThePeerReadsLate) {
    connectAndAccept();
    std::vector<uint8_t> block(64 * 1024);
    const size_t blocks = 512;  // 32 MiB: more than the system buffers hold
    for (size_t i = 0; i < blocks; ++i) {
        // Marks each block with its index, cut to a byte, so block 256 carries 0 again. The first
        // byte is among those marked and is the one checked at the end.
        for (size_t k = 0; k < block.size(); k += 4096) block[k] = static_cast<uint8_t>(i);
        ASSERT_TRUE(socket.write(block.data(), block.size()));
    }
    // Neither side has been pumped or read yet, so what the system did not take must still be
    // queued in the socket.
    EXPECT_GT(socket.pendingOutput(), 0u);

    std::vector<uint8_t> got;
    got.reserve(blocks * block.size());
    uint8_t buf[256 * 1024];
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Ends with -1 when the peer's buffer is empty, which hands control back to the pump
            // so that more can be written.
            ssize_t n;
            while ((n = ::recv(peer, buf, sizeof buf, 0)) > 0) got.insert(got.end(), buf, buf + n);
            return got.size() == blocks * block.size();
        },
        60));
    EXPECT_EQ(socket.pendingOutput(), 0u);
    for (size_t i = 0; i < blocks; ++i) ASSERT_EQ(got[i * block.size()], static_cast<uint8_t>(i)) << i;
}

TEST_F(TcpSocketTest, DataBeforeThePeerCloseIsReportedFirst) {
    connectAndAccept();
    ASSERT_EQ(::send(peer, "hello", 5, 0), 5);
    ::close(peer);
    peer = -1;
    ASSERT_TRUE(pumpUntil([&] { return count(rt::Socket::CLOSE) == 1; }));
    // Further rounds give a second close event the chance to show itself.
    for (int i = 0; i < 10; ++i) rt::Runtime::get().pump();
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "socketData", "close"}));
    EXPECT_EQ(std::string(received.begin(), received.end()), "hello");
    EXPECT_FALSE(socket.connected());
    uint8_t b = 1;
    EXPECT_FALSE(socket.write(&b, 1));
}

TEST_F(TcpSocketTest, OwnCloseRaisesNothing) {
    connectAndAccept();
    // The socket closes first, so the peer's close after it must not surface as an event.
    socket.close();
    ::close(peer);
    peer = -1;
    for (int i = 0; i < 20; ++i) rt::Runtime::get().pump();
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
}

TEST_F(TcpSocketTest, RefusedConnectionRaisesOneIoError) {
    ::close(listenFd);
    // A fresh descriptor gives TearDown something valid to close.
    listenFd = ::socket(AF_INET, SOCK_STREAM, 0);  // nothing listens on the port now
    socket.connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    for (int i = 0; i < 10; ++i) rt::Runtime::get().pump();
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_FALSE(socket.lastError().empty());
}

TEST_F(TcpSocketTest, AttemptTimesOutOnTheRuntimeClock) {
    // Fill the backlog of a listener that never accepts, so that a further
    // attempt stays pending; then move the manual clock past the limit.
    std::vector<int> fillers;
    // The listener's backlog is 4, far below 64. The fillers are non-blocking, so their connects
    // return at once even when they stay pending.
    for (int i = 0; i < 64; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(fd);
    }
    socket.connect("127.0.0.1", port);
    for (int i = 0; i < 20; ++i) rt::Runtime::get().pump();
    // How a full backlog is treated depends on the system; where the attempt is settled already,
    // there is no timeout left to observe.
    if (socket.connected() || !events.empty()) {
        for (int fd : fillers) ::close(fd);
        GTEST_SKIP() << "the system accepted the attempt at once";
    }
    // One millisecond past the limit, without waiting in real time.
    rt::Runtime::get().advance(socket.timeoutMs + 1);
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    for (int fd : fillers) ::close(fd);
}
