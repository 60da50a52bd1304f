// The connection proxy against the scripted test server over loopback TCP.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/ChatPacket.h"
#include "ProxyFixture.h"
#include "TestServer.h"
#include "TraceCapture.h"
#include "xmlUtils/InfoXmlUtild.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

using namespace nettest;
using nlohmann::json;

namespace {

// JSON with $OP_NAME standing for the value of that op constant.
json J(const std::string& text) {
    // Copies the text and swaps each $NAME for the op's decimal value, so "$LOGIN" becomes "1".
    // This happens before parsing, because a bare $NAME is not valid JSON.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            out += text[i];
            continue;
        }
        // The name runs as far as letters, digits and underscores go, so in "$HEART, " it ends at
        // the comma. Lower case counts too, as some op constants are in mixed case.
        size_t j = i + 1;
        while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
        std::string name = text.substr(i + 1, j - i - 1);
        const PacketOpInfo* op = PacketConst::findOp(name);
        // ADD_FAILURE marks the test as failed but doesn't stop it; the 0 put in below keeps the
        // text valid JSON, so the parse doesn't throw on top of the real message.
        if (!op) ADD_FAILURE() << "no op " << name;
        out += std::to_string(op ? op->value : 0);
        // j stands on the first character after the name; one is taken off because the loop's ++i
        // adds it again.
        i = j - 1;
    }
    return json::parse(out);
}

std::string keyArg() {
    // The key as decimal bytes with commas between them, in the form the server takes on its
    // command line. The server needs the proxy's own key to read the scrambled client frames.
    std::string s;
    for (uint8_t b : SendPacket::ENCODE_KEY()) s += (s.empty() ? "" : ",") + std::to_string(b);
    return s;
}

// The initial parameters with the two run-time ops and nothing else.
json argsInit(int sendCountOp, int preventPlugOp) {
    // The body fields are positional, so their order and widths must stay as they are. The two ops
    // are filled in afterwards by index, counted from 0: field 1 is the send-count op and field 9,
    // right after the bool, the anti-bot op. Both are 16 bits wide, so -1 goes out as 0xFFFF.
    json frame = J(R"({"op": $ARGS_INIT, "body": [
        {"i16": 500}, {"i16": 0}, {"i32": 145402500}, {"i32": 0}, {"i32": 3}, {"i32": 4}, {"i32": 0},
        {"i32": 3600}, {"bool": true}, {"i16": 0}, {"i8": 30}, {"i8": 0}]})");
    frame["body"][1]["i16"] = sendCountOp;
    frame["body"][9]["i16"] = preventPlugOp;
    return frame;
}

// Reads a little-endian int from a body given as hex text: "05000000" gives 5. The offset counts
// bytes, not hex digits. A body that is too short gives INT32_MIN, which no test here expects, so
// the comparison fails instead of reading past the end.
int32_t intAt(const std::string& hexBody, size_t byteOffset = 0) {
    Bytes b = hex(hexBody);
    if (b.size() < byteOffset + 4) return INT32_MIN;
    return static_cast<int32_t>(b[byteOffset] | (b[byteOffset + 1] << 8) | (b[byteOffset + 2] << 16) |
                                (static_cast<uint32_t>(b[byteOffset + 3]) << 24));
}

class LoopbackTest : public ProxyFixture {
protected:
    // Stops short of connecting, so a test can still choose the server type and the server's
    // script before it calls connect.
    void SetUp() override {
        ProxyFixture::SetUp();
        makeProxy();
    }
    // The proxy goes down first, then the server, whose error list is read after it has stopped.
    // Each script error becomes a test failure of its own, and the exit status has to agree with
    // the list: 1 with errors, 0 without. That also holds for a test that never started the
    // server.
    void TearDown() override {
        ProxyFixture::TearDown();
        int status = server.stop();
        for (auto& e : server.errors()) ADD_FAILURE() << "test server: " << e.dump();
        EXPECT_EQ(status, server.errors().empty() ? 0 : 1);
    }

    // Starts the server and connects the proxy to it.
    void connect(const json& game) {
        // The server gets the game script and the proxy's key. A failing ASSERT in this helper
        // leaves the helper only; the calling test goes on with its next line.
        std::string err = server.start(json{{"game", game}}, {"--key", keyArg()});
        ASSERT_EQ(err, "");
        // The server may already have closed again when we look, so wait
        // for the connect report itself.
        bool connected = false;
        // Registered before conToServer so the report can't be missed, and removed below because
        // the callback refers to a local variable that ends with this function.
        auto id = proxy->gameSock().addEventListener(GameSockEvent::CONNECT, [&](rt::Event&) { connected = true; });
        proxy->conToServer("127.0.0.1", static_cast<uint32_t>(server.port()));
        bool ok = pumpUntil([&] { return connected; });
        proxy->gameSock().removeEventListener(id);
        ASSERT_TRUE(ok) << "no connection";
    }

    TestServer server;
};

}  // namespace

TEST_F(LoopbackTest, ConnectStartsTheLoginAndTheReplyArrivesUnread) {
    // The server replies only to a login frame made of the byte 1 and the URL parameter with
    // nothing after them, so the reply's arrival proves the request's layout. The null is a gap,
    // filled on the next statement because urlParam is known at run time only.
    json game = J(R"({"on": [{"op": $LOGIN, "match": [{"i8": 1}, {"text": null}], "exact": true,
                              "actions": [{"send": {"op": $LOGIN, "body": [{"i8": 1}, {"i32": 77}]}}]}]})");
    game["on"][0]["match"][1]["text"] = ServerInfoUtils::urlParam;
    connect(game);
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(PacketConst::LOGIN_R) == 1; }));
    ASSERT_EQ(recorder->count(PacketConst::LOGIN_S), 1u);
    EXPECT_EQ(*recorder->named(PacketConst::LOGIN_S)[0]->bodyAs<std::string>(), ServerInfoUtils::urlParam);
    // No login board: a login frame and the board are alternatives, chosen by the server type.
    EXPECT_EQ(recorder->count(EventConst::SHOW_UI), 0u);
    EXPECT_TRUE(proxy->ticking());

    const RecvPacketPtr& reply = *recorder->named(PacketConst::LOGIN_R)[0]->bodyAs<RecvPacketPtr>();
    EXPECT_EQ(reply->op, PacketConst::LOGIN);
    // The reply is delivered with its read position at the start, so the observer reads the byte
    // and the int itself, in that order.
    EXPECT_EQ(reply->position(), 0u);
    EXPECT_EQ(reply->readByte(), 1);
    EXPECT_EQ(reply->readInt(), 77);

    auto frames = server.frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["op"], PacketConst::LOGIN);
}

TEST_F(LoopbackTest, DevelopmentServerOpensTheLoginBoardInstead) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
    // An empty script: the server accepts the connection and sends nothing, so the note can only
    // stem from the proxy's own reaction to connecting.
    connect(json::object());
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(EventConst::SHOW_UI) == 1; }));
    auto* show = recorder->named(EventConst::SHOW_UI)[0]->body(EventConst::SHOW_UI);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->uiConst, &GameConst::LOGIN_CONST);
    EXPECT_EQ(recorder->count(PacketConst::LOGIN_S), 0u);
}

TEST_F(LoopbackTest, SendWindowLets900FramesThroughPerTick) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;  // no login frame
    connect(json::object());

    // 901 frames within one tick: 900 go at once, the 901st waits.
    for (int i = 0; i < 901; ++i) sendInt(PacketConst::INFO, i);
    // sendCount covers the frames that were let through, not the one that waits.
    EXPECT_EQ(proxy->gameSock().sendCount, 900);
    EXPECT_EQ(proxy->queuedFrames(), 1u);
    ASSERT_TRUE(server.waitFrames(900));

    rt::Runtime::get().advance(1000);
    EXPECT_EQ(proxy->queuedFrames(), 0u);
    // The drained frame already counts against the new window, which leaves room for 899 more.
    EXPECT_EQ(proxy->curCount(), 1);
    ASSERT_TRUE(server.waitFrames(901));

    // 2000 more: 899 fit into this window, then the ticks drain 900 and 201.
    for (int i = 901; i < 2901; ++i) sendInt(PacketConst::INFO, i);
    // 2000 sent, less the 899 that still fit, leaves 1101 in the queue.
    EXPECT_EQ(proxy->queuedFrames(), 1101u);
    rt::Runtime::get().advance(1000);
    // One tick drains a full window of 900 and uses it up, so 1101 - 900 = 201 stay behind.
    EXPECT_EQ(proxy->queuedFrames(), 201u);
    sendInt(PacketConst::INFO, 2901);  // handed over meanwhile: queues behind
    EXPECT_EQ(proxy->queuedFrames(), 202u);
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(proxy->queuedFrames(), 0u);
    // The 201 leftovers and the late frame went out together and fill 202 places of this window.
    EXPECT_EQ(proxy->curCount(), 202);

    // 901 + 2000 + 1 frames in total. Each carries its own index as its body, so the loop below
    // proves that none was lost, repeated or overtaken on its way through the queue.
    ASSERT_TRUE(server.waitFrames(2902));
    auto frames = server.frames();
    for (size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(intAt(frames[i]["body"]), static_cast<int32_t>(i)) << "frame " << i;
}

TEST_F(LoopbackTest, HeartbeatIsAnsweredUnderItsOwnOp) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
    // The server speaks first here: the heartbeat goes out as soon as the client connects, and the
    // one frame the server gets back must be the answer, since a development login sends none.
    connect(J(R"({"on_connect": [{"send": {"op": $HEART, "body": [{"i32": 9}]}}]})"));
    ASSERT_TRUE(server.waitFrames(1));
    auto f = server.frames()[0];
    EXPECT_EQ(f["op"], PacketConst::HEART);
    EXPECT_EQ(recorder->notes.size(), 1u);  // the login board only
}

TEST_F(LoopbackTest, SendCountAnswersCountEveryFrameOnce) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
    // 0x0777 is 1911 in decimal, the op written out in the script below; the two have to be
    // changed together.
    const int probe = 0x0777;
    // Probes after the 5th and the 8th frame, and after the 900th of a full window.
    json game = J(R"({"on": [
        {"op": $INFO, "match": [{"i32": 4}], "actions": [{"send": {"op": 1911, "body": [{"i32": 1}]}}]},
        {"op": $INFO, "match": [{"i32": 7}], "actions": [{"send": {"op": 1911}}]},
        {"op": $INFO, "match": [{"i32": 1889}], "actions": [{"send": {"op": 1911}}]}]})");
    game["on_connect"] = json::array({{{"send", argsInit(probe, 0x0778)}}});
    connect(game);
    // The frames must not start before the parameters have been taken over. Until then 0x0777 is
    // not the send-count op, and the probe would go unanswered.
    ASSERT_TRUE(pumpUntil([&] { return PacketConst::SEND_COUNT == 0x0777u; }));

    for (int i = 0; i < 5; ++i) sendInt(PacketConst::INFO, i);
    // Five frames and the answer to the probe.
    ASSERT_TRUE(server.waitFrames(6));
    EXPECT_EQ(intAt(server.frames()[5]["body"]), 5);
    // Answering resets the counter, and the answer is itself the first frame of the next round.
    // That is why the next answer reports 1 + 3 = 4.
    EXPECT_EQ(proxy->gameSock().sendCount, 1);

    for (int i = 5; i < 8; ++i) sendInt(PacketConst::INFO, i);
    // 6 frames so far, 3 more and the second answer make 10; the answer is therefore at index 9.
    ASSERT_TRUE(server.waitFrames(10));
    EXPECT_EQ(server.frames()[9]["op"], probe);
    EXPECT_EQ(intAt(server.frames()[9]["body"]), 4);  // the last answer and three frames

    // Fill the window (10 frames so far, 890 more), then 3 wait. The probe
    // comes after the 900th frame; its answer queues behind those 3.
    for (int i = 0; i < 890; ++i) sendInt(PacketConst::INFO, 1000 + i);
    for (int i = 0; i < 3; ++i) sendInt(PacketConst::INFO, 5000 + i);
    ASSERT_EQ(proxy->queuedFrames(), 3u);
    // The window is used up, so the answer can't go out at once and becomes the fourth frame in
    // the queue.
    ASSERT_TRUE(pumpUntil([&] { return proxy->queuedFrames() == 4u; }));
    // The answer already counts the three frames queued ahead of it: 1 + 890 written and 3
    // waiting. The counter is set to -3 to make up for that; sending those three brings it to 0
    // and the answer itself to 1, so no frame is reported twice.
    EXPECT_EQ(proxy->gameSock().sendCount, -3);
    rt::Runtime::get().advance(1000);
    // 10 + 890 + 3 queued + 1 answer. The answer went into the queue last, so it is the last to
    // arrive, at index 903.
    ASSERT_TRUE(server.waitFrames(904));
    auto frames = server.frames();
    EXPECT_EQ(frames[903]["op"], probe);
    EXPECT_EQ(intAt(frames[903]["body"]), 1 + 890 + 3);
    EXPECT_EQ(proxy->gameSock().sendCount, 1);
    // The life count goes on through the probes' resets: every frame the server got.
    EXPECT_EQ(proxy->gameSock().framesWritten(), frames.size());
}

TEST_F(LoopbackTest, DisconnectOpShowsOneAlertAndClosesForGood) {
    // The server's own close follows well after the disconnect op, so the test can see that the
    // proxy closed by itself and that the later close adds nothing.
    connect(J(R"({"on_connect": [{"send": {"op": $DIS_CONNECT}, "delay_ms": 50},
                                   {"close": true, "delay_ms": 300}]})"));
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(EventConst::SHOW_ALERT) == 1; }));
    // closed() is the lasting state that bars a new connection, while isConnected() speaks of the
    // socket alone; a failed attempt to connect leaves both false.
    EXPECT_TRUE(proxy->closed());
    EXPECT_FALSE(proxy->isConnected());
    EXPECT_FALSE(proxy->ticking());
    auto* alert = recorder->named(EventConst::SHOW_ALERT)[0]->bodyAs<AlertOptions>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isMask);
    EXPECT_FALSE(alert->hasNoBtn);
    ASSERT_TRUE(alert->yesFun);

    // Later frames are dropped; the server's own close raises nothing more.
    sendInt(PacketConst::INFO, 1);
    ASSERT_TRUE(pumpUntil([&] { return !server.events("close").empty(); }));
    // A second alert would arrive late if at all, so some further turns are run before counting
    // again.
    for (int i = 0; i < 50; ++i) rt::Runtime::get().pump();
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 1u);
    EXPECT_EQ(server.frames().size(), 1u);  // the login only

    alert->yesFun();
    EXPECT_EQ(recorder->count(EventConst::GAME_RESTART), 1u);
    // The button's action looks at the server type when it is pressed, not when the alert is made:
    // with -1 it raises no restart, and the count stays at 1.
    ServerInfoUtils::serverType = -1;
    alert->yesFun();
    EXPECT_EQ(recorder->count(EventConst::GAME_RESTART), 1u);
}

TEST_F(LoopbackTest, ServerCloseShowsOneAlert) {
    // No disconnect op is sent here; the bare loss of the connection has to lead to the same
    // closed state and a single alert.
    connect(J(R"({"on": [{"op": $LOGIN, "actions": [{"close": true}]}]})"));
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(EventConst::SHOW_ALERT) == 1; }));
    for (int i = 0; i < 50; ++i) rt::Runtime::get().pump();
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 1u);
    EXPECT_TRUE(proxy->closed());
    EXPECT_FALSE(proxy->ticking());
}

TEST_F(LoopbackTest, FailedConnectionShowsTheFailureAlertOnly) {
    // A port nobody listens on: bind one, note it, close it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    // The port stays 0 from the initialiser, so the system picks a free one and getsockname reads
    // back which. After the close nothing listens there, and a connection attempt is refused.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);

    // sin_port is in network byte order, while conToServer takes the plain number.
    proxy->conToServer("127.0.0.1", ntohs(a.sin_port));
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(EventConst::SHOW_ALERT) == 1; }));
    auto* alert = recorder->named(EventConst::SHOW_ALERT)[0]->bodyAs<AlertOptions>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isMask);
    // This alert offers no action, unlike the one for a lost connection, whose button restarts the
    // game.
    EXPECT_FALSE(alert->yesFun);
    // A failed attempt does not close the proxy for good, and without a connection no login is
    // started.
    EXPECT_FALSE(proxy->closed());
    EXPECT_FALSE(proxy->isConnected());
    EXPECT_EQ(recorder->count(PacketConst::LOGIN_S), 0u);
}

TEST_F(LoopbackTest, ChatFramesCarryTheirChannel) {
    // Each op with the channel its frames must be given. The array order is also the sending
    // order, which the checks below rely on.
    const std::pair<uint32_t, int> chats[] = {{PacketConst::CHAT_WORLD, 1},   {PacketConst::CHAT_ADD_SCENE_MESSAGE, 2},
                                              {PacketConst::CHAT_PRIVATE, 3}, {PacketConst::CHAT_SYSTEM, 4},
                                              {PacketConst::CHAT_TEAM, 6},    {PacketConst::CHAT_CORPS, 7}};
    json sends = json::array();
    for (auto [op, channel] : chats) {
        json frame = {{"op", op}, {"body", json::array()}};
        frame["body"].push_back({{"text", "ch" + std::to_string(channel)}});
        sends.push_back(frame);
    }
    json game;
    game["on_connect"] = json::array({{{"send", sends}}});
    connect(game);
    // All six chat ops raise the same notification. Its constant is CHAT_ADD_SCENE_MESSAGE_R but
    // its text is "CHAT_ADD_MESSAGE_R", so this count and the lookup by text below see the same
    // notes.
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(PacketConst::CHAT_ADD_SCENE_MESSAGE_R) == 6; }));
    auto notes = recorder->named("CHAT_ADD_MESSAGE_R");
    for (size_t i = 0; i < notes.size(); ++i) {
        auto* chat = notes[i]->bodyAs<ChatPacket>();
        ASSERT_NE(chat, nullptr);
        // Notes come in the order the frames were sent, so note i belongs to chats[i]; the text
        // "ch" plus the channel number confirms it from the packet's side.
        EXPECT_EQ(chat->channel, chats[i].second);
        EXPECT_EQ(chat->packet->op, chats[i].first);
        EXPECT_EQ(chat->packet->readStr(), "ch" + std::to_string(chats[i].second));
    }
}

TEST_F(LoopbackTest, RunTimeOpsTakeTheirPlaceInTheDispatchOrder) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
    // Op 0 before the parameters takes the anti-bot entry. Then the anti-bot
    // op takes the frames of a fixed op listed after it, but not those of
    // one listed before it; likewise the send-count op.
    json game = J(R"({"on_connect": [
        {"send": {"op": 0, "body": [{"bool": true}]}},
        {"send": "ARGS1", "delay_ms": 100},
        {"send": [{"op": $LOGIN_GIFT_INIT}, {"op": 65535}], "delay_ms": 300},
        {"send": "ARGS2", "delay_ms": 500},
        {"send": [{"op": $FIGHT}, {"op": $LOGIN_GIFT_INIT}], "delay_ms": 700}]})");
    // Replaces the marker texts in the script. The first set makes LOGIN_GIFT_INIT the anti-bot op
    // and 0xFFFF the send-count op; the second makes FIGHT the anti-bot op and LOGIN_GIFT_INIT the
    // send-count op. The indexes are positions in on_connect, so a step added before them shifts
    // both.
    game["on_connect"][1]["send"] = argsInit(-1, PacketConst::LOGIN_GIFT_INIT);
    game["on_connect"][3]["send"] = argsInit(PacketConst::LOGIN_GIFT_INIT, PacketConst::FIGHT);
    connect(game);
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(PacketConst::START_FIGHT_R) == 1; }));
    ASSERT_TRUE(server.waitFrames(2));
    // One from op 0 while both run-time ops were still 0, and one from the LOGIN_GIFT_INIT frame
    // after the first parameters. The FIGHT frame adds none although FIGHT is the anti-bot op by
    // then, because the fixed entry comes earlier in the table.
    EXPECT_EQ(recorder->count(PacketConst::PREVENT_PLUG_LOCK_R), 2u);
    // Both LOGIN_GIFT_INIT frames were caught by a run-time op: first by the anti-bot entry, then
    // by the send-count entry.
    EXPECT_EQ(recorder->count(PacketConst::LOGIN_GIFT_INIT_R), 0u);
    auto frames = server.frames();
    // 0xFFFF (set from -1) and then LOGIN_GIFT_INIT were send-count probes.
    EXPECT_EQ(frames[0]["op"], 0xFFFF);
    EXPECT_EQ(frames[1]["op"], PacketConst::LOGIN_GIFT_INIT);
    EXPECT_EQ(PacketConst::PREVENT_PLUG, PacketConst::FIGHT);
}

TEST_F(LoopbackTest, FramesSentBeforeTheServerClosesAreDeliveredFirst) {
    // The frames and the close belong to one action, so the client may find data and end of stream
    // together. It has to deliver what was received before it reports the loss.
    connect(J(R"({"on": [{"op": $LOGIN, "actions": [
        {"send": [{"op": $INFO, "body": [{"i32": 1}]}, {"op": $INFO, "body": [{"i32": 2}]},
                  {"op": $CHAT_WORLD, "body": [{"text": "bye"}]}], "close": true}]}]})"));
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(EventConst::SHOW_ALERT) == 1; }));
    std::vector<std::string> names;
    for (auto& n : recorder->notes)
        if (n.name != PacketConst::LOGIN_S) names.push_back(n.name);
    EXPECT_EQ(names, (std::vector<std::string>{"INFO_R", "INFO_R", "CHAT_ADD_MESSAGE_R", "SHOW_ALERT"}));
}

TEST_F(LoopbackTest, BadFrameLengthClosesTheConnectionWithOneAlert) {
    connect(J(R"({"on": [{"op": $LOGIN, "actions": [
        {"send": {"op": $INFO}}, {"raw": "01000000 0100"}, {"send": {"op": $INFO}}]}]})"));
    ASSERT_TRUE(pumpUntil([&] { return recorder->count(EventConst::SHOW_ALERT) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !server.events("close").empty(); }));
    for (int i = 0; i < 20; ++i) rt::Runtime::get().pump();
    // The valid frame in front of the bad one still counts.
    EXPECT_EQ(recorder->count("INFO_R"), 1u);
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 1u);
    EXPECT_TRUE(proxy->closed());
}

TEST_F(LoopbackTest, LargeRequestsArriveWhole) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
    connect(json::object());
    // 40 frames stay far below the window of 900, so none waits for a tick. Together they hold
    // about 2.4 MB, which has to pass through the socket without a gap.
    const int frames = 40;
    const std::vector<uint8_t> big(60000, 0xA5);
    for (int i = 0; i < frames; ++i) {
        SendPacket p;
        // The index comes first in the body, so order can be checked apart from size.
        p.writeInt(i);
        p.writeBytes(big);
        proxy->send(p.toByteArray(PacketConst::MAIL_SEND));
    }
    ASSERT_TRUE(server.waitFrames(frames, 60));
    auto got = server.frames();
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(got[i]["op"], PacketConst::MAIL_SEND);
        EXPECT_EQ(intAt(got[i]["body"]), i);
        // The server reports bodies as hex text, two digits per byte: 2 * (4 + 60000) = 120008
        // characters for the int and the block.
        EXPECT_EQ(got[i]["body"].get<std::string>().size(), 2u * (4 + big.size()));
    }
}

// Two million heartbeats as fast as the client takes them: every display
// frame still runs, each handles at most its budget of frames, the flood
// waits in the system's buffers instead of the client's memory, the log
// stays short, and once the answers pass the send-queue bound the
// connection ends with the usual alert.
TEST_F(LoopbackTest, AFloodOfTinyFramesKeepsTheFrameRateAndEndsWithTheAlert) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
    testsupport::TraceCapture traces;
    connect(J(R"({"sequence": "none", "on_connect": [{"flood": {"op": $HEART, "frames": 2000000}}]})"));
    size_t handled = 0;
    // Counts received frames whatever their op; the heartbeats raise no notes that could be
    // counted instead.
    proxy->gameSock().addEventListener(GameSockEvent::RECEIVED, [&](rt::Event&) { ++handled; });

    const int budget = int(GameSock::framesPerFrame.value());
    // Frames handled from one display frame to the next.
    std::vector<size_t> perTurn;
    size_t atLastFrame = 0;
    auto& runtime = rt::Runtime::get();
    // Runs once per display frame and records how many frames were handled since the one before,
    // which is the figure the budget limits.
    runtime.addRenderHook([&] {
        perTurn.push_back(handled - atLastFrame);
        atLastFrame = handled;
    });
    size_t mostCarried = 0;
    // Real time, unlike the runtime's clock, which this loop moves by hand. It ends the test if
    // the connection never closes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!proxy->closed() && std::chrono::steady_clock::now() < deadline) {
        const size_t before = handled;
        const uint64_t frame = runtime.frameCount();
        // One loop turn: up to the next display frame (frames fall due at
        // multiples of 1000 / 30 ms from the reset).
        runtime.advance(double(frame + 1) * 1000.0 / 30 - runtime.nowMs() + 1e-6);
        ASSERT_EQ(runtime.frameCount(), frame + 1);
        // Sampled after each turn to catch the peak of what the client itself holds between turns.
        mostCarried = std::max(mostCarried, proxy->gameSock().carriedBytes());
        // Advancing the runtime's clock takes hardly any real time, so a turn without data waits a
        // moment for the server's bytes to arrive.
        if (handled == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // data on its way
    }
    ASSERT_TRUE(proxy->closed()) << "handled " << handled << " frames";
    EXPECT_LE(*std::max_element(perTurn.begin(), perTurn.end()), size_t(budget));
    // Without this check a slow trickle would pass the upper limit too: more than ten turns must
    // have used the budget in full.
    EXPECT_GT(std::count(perTurn.begin(), perTurn.end(), size_t(budget)), 10) << "the flood is taken at full budget";
    // 2 << 20 is 2,097,152 bytes, or 2 MiB.
    EXPECT_LE(mostCarried, size_t(2) << 20) << "what waits is bounded";
    // Closing empties both sides, the answers waiting to go out and the received bytes not yet
    // handled.
    EXPECT_EQ(proxy->queuedFrames(), 0u);
    EXPECT_EQ(proxy->gameSock().carriedBytes(), 0u);

    ASSERT_EQ(recorder->count(EventConst::SHOW_ALERT), 1u);
    auto* alert = recorder->named(EventConst::SHOW_ALERT)[0]->bodyAs<AlertOptions>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->desc, InfoXmlUtild::getBeforeClientInfo(7));
    EXPECT_EQ(traces.count("the send queue would pass"), 1u);
    // Fewer than one trace line per 50 handled frames.
    EXPECT_LT(traces.lines().size(), handled / 50) << "repeated lines are collapsed";

    ASSERT_TRUE(pumpUntil([&] { return !server.events("close").empty(); }));
    const std::string by = server.events("close")[0]["by"];
    EXPECT_TRUE(by == "client" || by == "error") << by;  // the flood may meet the reset first
    ASSERT_EQ(server.events("flood_end").size(), 1u);
    // Frames the server had not yet sent when the connection ended. If none were left, the client
    // would have swallowed the whole flood and the bound would not have been tested.
    EXPECT_GT(server.events("flood_end")[0]["left"].get<uint64_t>(), 0u) << "the flood was cut short";
    // The figures go into the test report for comparison between runs; nothing is checked against
    // them.
    RecordProperty("handled", std::to_string(handled));
    RecordProperty("turns", std::to_string(perTurn.size()));
    RecordProperty("traceLines", std::to_string(traces.lines().size()));
}
