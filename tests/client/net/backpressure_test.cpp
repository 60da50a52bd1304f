// Back-pressure on an in-memory socket: the incoming work per display frame
// is bounded, and a send queue that passes its bound ends the connection
// with the usual alert.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Network/GameSock.h"
#include "GameLogic/Network/RecvPacket.h"
#include "ProxyFixture.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/net/MemorySocket.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace nettest;

namespace {

// Drives GameSock and SocketProxy over a MemorySocket, where feeding bytes, closing the peer and
// moving the clock are explicit calls, so a limit can be hit exactly. The incoming half counts the
// packets a RECEIVED listener sees at once and after each step of the manual clock. The outgoing
// half first fills the send window of the current tick, so that what is sent next lands in the
// proxy's queue, and then compares queue, connection and alerts on both sides of a bound.
constexpr double kFrameMs = 1000.0 / 30;

// Frames whose body is their index, so that the order can be checked.
Bytes numberedFrames(int count) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        Bytes body;
        appendLe(body, static_cast<uint32_t>(i), 4);
        // With its four-byte body the frame is 10 bytes long, the factor in the byte counts
        // checked further down.
        Bytes f = serverFrame(0x0101, body);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

class IncomingBudget : public ::testing::Test {
protected:
    // A test also calls this by hand for each of its cases, so it has to renew everything a former
    // case changed: clock, recorded order, close mark, socket and GameSock.
    void SetUp() override {
        rt::Runtime::get().reset();
        order.clear();
        // SIZE_MAX means that no close was seen; 0 would mean a close before the first frame.
        closedAfter = SIZE_MAX;
        socket = std::make_shared<rt::MemorySocket>();
        sock = std::make_unique<GameSock>(socket);
        sock->addEventListener(GameSockEvent::RECEIVED, [this](rt::Event& e) {
            RecvPacket& p = *e.as<GameSockEvent>()->packet;
            order.push_back(p.readInt());
        });
        sock->addEventListener(GameSockEvent::CLOSE, [this](rt::Event&) { closedAfter = order.size(); });
        sock->connect("127.0.0.1", 4000);
        socket->acceptConnect();
    }
    std::shared_ptr<rt::MemorySocket> socket;
    std::unique_ptr<GameSock> sock;
    std::vector<int32_t> order;
    size_t closedAfter = SIZE_MAX;
};

TEST_F(IncomingBudget, FramesJustUnderAtAndOverTheBudgetWaitForTheNextFrames) {
    struct Case {
        int frames;
        std::vector<size_t> perFrame;  // handled at once, then after each display frame
    };
    // No setting is made here, so these rows fix the default budget of 300: 1000 frames give 300
    // at once and then 300, 300 and 100 over three turns.
    const Case cases[] = {
        {299, {299}},
        {300, {300}},
        {301, {300, 1}},
        {1000, {300, 300, 300, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        SetUp();
        socket->feed(numberedFrames(c.frames));
        socket->peerClose();  // raised only after the frames before it
        std::vector<size_t> perFrame{order.size()};
        // The cap of ten turns makes lost frames end in a failed check instead of an endless loop;
        // the longest case needs three.
        for (int turn = 0; turn < 10 && order.size() < size_t(c.frames); ++turn) {
            size_t before = order.size();
            EXPECT_EQ(closedAfter, SIZE_MAX);
            rt::Runtime::get().advance(kFrameMs);
            perFrame.push_back(order.size() - before);
        }
        EXPECT_EQ(perFrame, c.perFrame);
        ASSERT_EQ(order.size(), size_t(c.frames));
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        // With exactly 300 frames the budget is spent, yet the close still arrives without another
        // display frame.
        EXPECT_EQ(closedAfter, size_t(c.frames)) << "the close comes after every frame before it";
    }
}

// What waits for the next frame stays in the socket: the walk takes bytes
// only when it has no whole frame left.
TEST_F(IncomingBudget, AFloodStaysInTheSocketUntilItsTurn) {
    rt::Settings::get().set("net.incomingPerFrame", "10");
    socket->feed(numberedFrames(5));
    EXPECT_EQ(order.size(), 5u);
    socket->feed(numberedFrames(100));  // 10 of them now
    // Feeds within one display frame share the budget: the first took 5, so 5 of these 100 are
    // handled and the total is 10.
    EXPECT_EQ(order.size(), 10u);
    EXPECT_EQ(sock->handledThisFrame(), 10);
    // 105 frames fed less 10 handled leaves 95, or 950 bytes already taken out of the socket.
    EXPECT_EQ(sock->carriedBytes(), 95u * 10u);
    socket->feed(numberedFrames(100000));
    EXPECT_EQ(order.size(), 10u);
    EXPECT_EQ(sock->carriedBytes(), 95u * 10u) << "the flood waits in the socket";
    EXPECT_EQ(socket->bytesAvailable(), 100000u * 10u);
    rt::Runtime::get().advance(kFrameMs);
    EXPECT_EQ(order.size(), 20u);
    rt::Settings::get().set("net.incomingPerFrame", "");
}

class SendQueueBound : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;  // no login frame
        socket = std::make_shared<rt::MemorySocket>();
        makeProxy(socket);
        proxy->conToServer("127.0.0.1", 1235);
        socket->acceptConnect();
        recorder->notes.clear();
        // The window of the first tick.
        for (int i = 0; i < SocketProxy::PER_SECOND_COUNT; ++i) sendInt(PacketConst::INFO, i);
    }
    // Both bounds are cleared here because the case loop below rebuilds the fixture, and a bound
    // left from one row would act in the next.
    void TearDown() override {
        rt::Settings::get().set("net.sendQueueFrames", "");
        rt::Settings::get().set("net.sendQueueBytes", "");
        ProxyFixture::TearDown();
    }
    std::shared_ptr<rt::MemorySocket> socket;
};

TEST_F(SendQueueBound, FramesAndBytesJustUnderAtAndOverTheBound) {
    // A frame with an int body takes 18 bytes.
    struct Case {
        const char* key;
        const char* value;
        int queued;
        bool drops;
    };
    // Reaching the bound is allowed and passing it is not: 10 frames of 18 bytes are exactly 180,
    // while the eleventh would make 198.
    const Case cases[] = {
        {"net.sendQueueFrames", "10", 9, false},  {"net.sendQueueFrames", "10", 10, false},
        {"net.sendQueueFrames", "10", 11, true},  {"net.sendQueueBytes", "180", 9, false},
        {"net.sendQueueBytes", "180", 10, false}, {"net.sendQueueBytes", "180", 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.queued));
        // The framework has already run SetUp once, so the loop takes that fixture down before
        // building its own; the last one is left to the framework.
        TearDown();
        SetUp();
        rt::Settings::get().set(c.key, c.value);
        testsupport::TraceCapture traces;
        for (int i = 0; i < c.queued; ++i) sendInt(PacketConst::INFO, 1000 + i);
        EXPECT_EQ(proxy->closed(), c.drops);
        EXPECT_EQ(socket->connected(), !c.drops);
        EXPECT_EQ(proxy->queuedFrames(), c.drops ? 0u : size_t(c.queued));
        EXPECT_EQ(proxy->queuedBytes(), c.drops ? 0u : size_t(c.queued) * 18u);
        EXPECT_EQ(traces.count("the send queue would pass"), c.drops ? 1u : 0u);
        ASSERT_EQ(recorder->count(EventConst::SHOW_ALERT), c.drops ? 1u : 0u);
        if (c.drops) {
            auto* alert = recorder->named(EventConst::SHOW_ALERT)[0]->bodyAs<AlertOptions>();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->desc, InfoXmlUtild::getBeforeClientInfo(7)) << "the connection-lost alert";
            EXPECT_TRUE(alert->isMask);
        } else {
            rt::Runtime::get().advance(1000);
            EXPECT_EQ(proxy->queuedFrames(), 0u);
            EXPECT_EQ(proxy->queuedBytes(), 0u);
        }
    }
}

TEST_F(SendQueueBound, BeforeTheConnectionAFrameBeyondTheBoundIsDropped) {
    rt::Settings::get().set("net.sendQueueFrames", "10");
    proxy->unInit();
    rt::Facade::getInstance().removeProxy(SocketProxy::NAME);
    socket = std::make_shared<rt::MemorySocket>();
    makeProxy(socket);
    // The new proxy is never told to connect. One frame more than a full window plus the bound is
    // sent, and 10 remain queued.
    for (int i = 0; i < SocketProxy::PER_SECOND_COUNT + 11; ++i) sendInt(PacketConst::INFO, i);
    EXPECT_EQ(proxy->queuedFrames(), 10u);
    EXPECT_FALSE(proxy->closed());
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 0u);
}

}  // namespace
