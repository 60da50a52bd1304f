/*
 * Links the game socket to the rest of the client. Outgoing frames pass through send, which lets a
 * fixed number through per tick and queues the rest for tick to send in order. Incoming packets go
 * through dispatchPacket, which looks up the op and either notifies the client or answers
 * directly. The flag closed_ ties the parts together: handleClose sets it, and from then on
 * sending and connecting do nothing. The timer that renews the allowance starts in handleConnect.
 */
#include "GameMvc/Proxy/SocketProxy.h"

#include <cstdio>
#include <exception>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/ChatPacket.h"
#include "GameLogic/Network/PacketDispatch.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "sdk/ServerInfoUtils.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

// Text ids looked up through InfoXmlUtild::getBeforeClientInfo.
constexpr uint32_t kTextConnectFailed = 6;
constexpr uint32_t kTextConnectionClosed = 7;
constexpr uint32_t kTextLoginBoard = 9;
constexpr const char* kAccessItemMediator = "ACCESSITEMMEIDATOR";

}  // namespace

SocketProxy::SocketProxy(std::string name, std::any data, std::shared_ptr<rt::Socket> socket)
    : rt::Proxy(std::move(name), std::move(data)), _gameSock(std::make_unique<GameSock>(std::move(socket))) {
    listeners_.listen(*_gameSock, GameSockEvent::CONNECT, [this](rt::Event&) { handleConnect(); });
    listeners_.listen(*_gameSock, GameSockEvent::RECEIVED, [this](rt::Event& e) { handleReceive(e); });
    listeners_.listen(*_gameSock, GameSockEvent::CLOSE, [this](rt::Event&) { handleClose(); });
    listeners_.listen(*_gameSock, GameSockEvent::IO_ERROR, [this](rt::Event&) { handleIOError(); });
    listeners_.listen(*_gameSock, GameSockEvent::SECURITY_ERROR, [this](rt::Event&) { handleSecurityError(); });
}

// The callbacks hold a bare this, so they must be gone before the object is.
SocketProxy::~SocketProxy() { listeners_.clear(); }

void SocketProxy::conToServer(const std::string& ip, uint32_t port) {
    // Nothing in the methods below clears closed_, so a closed proxy stays closed.
    if (closed_) {
        rt::trace("SocketProxy: the connection has closed; no new connection is made");
        return;
    }
    if (_gameSock->connected()) _gameSock->close();
    _gameSock->connect(ip, port);
}

bool SocketProxy::isConnected() const { return !closed_ && _gameSock->connected(); }

void SocketProxy::unInit() {
    _gameSock->close();
    listeners_.clear();
}

void SocketProxy::send(const rt::ByteArray* frame) {
    if (closed_ || frame == nullptr) return;
    // Frames are queued only when the allowance is used up, and tick leaves frames waiting only
    // when it has used up the new one. A frame sent directly therefore does not overtake queued
    // ones.
    if (_curCount < PER_SECOND_COUNT) {
        _gameSock->send(frame);
        ++_curCount;
        return;
    }
    // The frame is not yet counted in the queue size, hence >=, but its length is added to the
    // bytes, hence >. With a byte limit of 1000 and 900 queued, a frame of 100 still fits and one
    // of 101 does not.
    if (_queue.size() >= queueFramesLimit.unsignedValue() ||
        _queuedBytes + frame->length() > queueBytesLimit.unsignedValue()) {
        dropForQueueOverflow();
        return;
    }
    // The bytes are copied because the frame belongs to the caller and may be gone by the next
    // tick.
    _queue.emplace_back(frame->data(), frame->data() + frame->length());
    _queuedBytes += frame->length();
}

void SocketProxy::dropForQueueOverflow() {
    if (!_gameSock->connected()) {  // no connection to drop yet: the frame goes
        rt::trace("SocketProxy: the send queue is full before the connection; a frame is dropped");
        return;
    }
    rt::trace("SocketProxy: the send queue would pass", queueFramesLimit.value(), "frames or", queueBytesLimit.value(),
              "bytes (net.sendQueueFrames, net.sendQueueBytes); the connection is dropped");
    // The queue and its byte total are cleared together, as _queuedBytes must equal the sum of the
    // queued lengths. handleClose is then called directly, so the alert does not depend on the
    // socket reporting its own close.
    _queue.clear();
    _queuedBytes = 0;
    _gameSock->close(GameSock::Unread::Drop);
    handleClose();
}

void SocketProxy::tick() {
    // Queued frames use the new allowance first and direct sends get what is left. With an
    // allowance of 10 and 25 frames waiting, three ticks send 10, 10 and 5, and the third leaves
    // room for 5 direct sends.
    _curCount = 0;
    while (!_queue.empty() && _curCount < PER_SECOND_COUNT) {
        rt::ByteArray frame(std::move(_queue.front()));
        _queue.pop_front();
        _queuedBytes -= frame.length();
        _gameSock->send(&frame);
        ++_curCount;
    }
}

void SocketProxy::stopTick() { _sendTimer.stop(); }

void SocketProxy::handleConnect() {
    rt::trace("连接服务器成功了.........");
    // Stops a timer left from an earlier connection before a new one starts.
    stopTick();
    _sendTimer.every(TICK_MS, [this] { tick(); });
    // A development server shows the login board first; any other type logs in at once with the
    // URL parameters.
    if (ServerInfoUtils::serverType == ServerInfoUtils::SERVER_DEVELOP) {
        rt::trace("开始加载登陆界面.........");
        GameConst::LOGIN_CONST.desc = InfoXmlUtild::getBeforeClientInfo(kTextLoginBoard);
        send(EventConst::SHOW_UI, &GameConst::LOGIN_CONST);
    } else {
        send(PacketConst::LOGIN_S, ServerInfoUtils::urlParam);
    }
}

void SocketProxy::handleReceive(rt::Event& e) {
    auto* ev = e.as<GameSockEvent>();
    if (ev == nullptr || !ev->packet) return;
    dispatchPacket(ev->packet);
}

void SocketProxy::handleClose() {
    if (closed_) return;  // one alert per connection
    // Set before the alert goes out, because a close can come from the socket event, a queue
    // overflow or a Disconnect op, and a second call has to return at the test above.
    closed_ = true;
    stopTick();
    AlertOptions alert;
    alert.desc = InfoXmlUtild::getBeforeClientInfo(kTextConnectionClosed);
    alert.isMask = true;
    alert.yesFun = [this] {
        // With a negative server type, confirming the alert does not restart the game.
        if (ServerInfoUtils::serverType < 0) return;
        try {
            send(EventConst::GAME_RESTART);
        } catch (const std::exception& ex) {
            rt::trace("SocketProxy: restart failed:", ex.what());
        }
    };
    send(EventConst::SHOW_ALERT, alert);
}

// A failed connection leaves closed_ alone, so conToServer can be called again.
void SocketProxy::handleIOError() {
    AlertOptions alert;
    alert.desc = InfoXmlUtild::getBeforeClientInfo(kTextConnectFailed);
    alert.isMask = true;
    send(EventConst::SHOW_ALERT, alert);
}

void SocketProxy::handleSecurityError() {
    // A hosting web page would be asked to reload itself; there is none.
    rt::trace("SocketProxy: the connection was refused by the runtime");
}

void SocketProxy::getRandomByteArray(SendPacket& packet) {
    auto& rt = rt::Runtime::get();
    // The casts cut off the fraction, so for draws from 0 up to but not including 1 this gives 0
    // to 14 values, each an int, a text or a double. A draw of 0.5 gives 7.
    int count = static_cast<int>(rt.randomUnit() * 15);
    for (int i = 0; i < count; ++i) {
        switch (static_cast<int>(rt.randomUnit() * 3)) {
        case 0: packet.writeInt(static_cast<int32_t>(rt.randomUnit() * 10000)); break;
        case 1: {
            int len = static_cast<int>(rt.randomUnit() * 7);
            std::string text;
            // Character codes run from 65 to 121, "A" to "y", including the punctuation between
            // the upper and lower case letters.
            for (int k = 0; k < len; ++k) text += static_cast<char>(65 + static_cast<int>(rt.randomUnit() * 57));
            packet.writeStr(text);
            break;
        }
        default: packet.writeDouble(rt.randomUnit()); break;
        }
    }
}

void SocketProxy::sendHeartPackage() {
    if (closed_) return;
    SendPacket packet;
    getRandomByteArray(packet);
    // The heartbeat goes through the same allowance and queue as other frames. A null frame is
    // ignored by send.
    send(packet.toByteArray(PacketConst::HEART));
}

void SocketProxy::sendSendCount() {
    if (closed_) return;
    SendPacket packet;
    // Frames still waiting in the queue are included in the reported number.
    packet.writeInt(_gameSock->sendCount + static_cast<int>(_queue.size()));
    getRandomByteArray(packet);
    send(packet.toByteArray(PacketConst::SEND_COUNT));
    // Runs after send, which may have queued the report itself. Taking off the waiting frames
    // keeps them from being reported twice, since the next report adds the queue size again. With
    // an empty queue the count restarts at 1; with 3 waiting it restarts at -2, and -2 + 3 is
    // again 1.
    _gameSock->sendCount = 1 - static_cast<int>(_queue.size());
}

namespace {
// Every incoming frame's op, for reading a session's traffic ("trace.net.frames").
rt::TraceChannel frameTrace{"net.frames"};
}  // namespace

void SocketProxy::dispatchPacket(const RecvPacketPtr& packet) {
    if (frameTrace.on()) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(packet->op));
        frameTrace(std::string("消息头:") + hex + "     =================================");
    }

    const PacketDispatchEntry* entry = PacketDispatch::find(packet->op);
    if (entry == nullptr) {
        char op[16];
        std::snprintf(op, sizeof op, "0x%04x", static_cast<unsigned>(packet->op));
        rt::trace("SocketProxy: op", op, "is not in the op table; the frame is dropped");
        return;
    }
    switch (entry->action) {
    // Reply and chat names are read from the table: they go by text, and
    // their declared bodies (the packet, the chat packet) are checked.
    case DispatchAction::Reply: sendByName(PacketDispatch::notificationOf(*entry), packet); break;
    case DispatchAction::Chat:
        // The channel comes from the op table entry, not from the packet body.
        sendByName(PacketDispatch::notificationOf(*entry), ChatPacket{packet, entry->channel});
        break;
    case DispatchAction::Heart: sendHeartPackage(); break;
    case DispatchAction::SendCount: sendSendCount(); break;
    case DispatchAction::Disconnect:
        if (!closed_) _gameSock->close();
        // Called even when the socket was closed just above; closed_ keeps this to a single alert.
        handleClose();
        break;
    case DispatchAction::CardInfo: {
        // The other player's card board opens first (after its library has
        // loaded); its follow-up "CARD_INFO_R" then reads the body.
        UIConstWrapper show(&GameConst::PLAYGENERALLISTINFO_CONST, PacketConst::CARD_INFO_R, packet);
        show.autoRemove = false;
        send(EventConst::SHOW_UI, show);
        break;
    }
    case DispatchAction::HideAccessItem: send(EventConst::HIDE_UI, kAccessItemMediator); break;
    }
}

GAME_PROXY(SocketProxy)
