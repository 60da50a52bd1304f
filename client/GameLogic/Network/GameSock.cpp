#include "GameLogic/Network/GameSock.h"

#include <exception>

#include "GameLogic/Network/BasePacket.h"
#include "rt/core/Trace.h"
#include "rt/net/TcpSocket.h"

GameSock::GameSock(std::shared_ptr<rt::Socket> socket)
    : socket_(socket ? std::move(socket) : std::make_shared<rt::TcpSocket>()) {
    listeners_.listen(*socket_, rt::Socket::CONNECT, [this](rt::Event&) {
        dropped_ = false;
        GameSockEvent e(GameSockEvent::CONNECT);
        dispatchEvent(e);
    });
    listeners_.listen(*socket_, rt::Socket::CLOSE, [this](rt::Event&) {
        GameSockEvent e(GameSockEvent::CLOSE);
        if (auto* t = dynamic_cast<rt::TcpSocket*>(socket_.get())) e.message = t->lastError();
        dispatchEvent(e);
    });
    listeners_.listen(*socket_, rt::Socket::IO_ERROR, [this](rt::Event&) {
        GameSockEvent e(GameSockEvent::IO_ERROR);
        dispatchEvent(e);
    });
    listeners_.listen(*socket_, rt::Socket::SOCKET_DATA, [this](rt::Event&) { onSocketData(); });
}

GameSock::~GameSock() = default;

void GameSock::connect(const std::string& host, uint32_t port) {
    _host = host;
    _port = port;
    if (port > 0xFFFF) {
        rt::trace("GameSock: port", port, "is out of range");
        GameSockEvent e(GameSockEvent::IO_ERROR);
        dispatchEvent(e);
        return;
    }
    socket_->connect(host, static_cast<uint16_t>(port));
}

void GameSock::close() { socket_->close(); }

void GameSock::send(const rt::ByteArray* frame) {
    if (frame == nullptr || !socket_->connected()) return;
    if (socket_->write(frame->data(), frame->length())) ++sendCount;
}

void GameSock::onSocketData() {
    socketDataArr.push_back(socket_->readAvailable());
    if (processing_) return;  // a chunk ahead of it is being walked
    const rt::LifeToken life = lifeToken();
    processing_ = true;
    while (!socketDataArr.empty()) {
        std::vector<uint8_t> chunk = std::move(socketDataArr.front());
        socketDataArr.pop_front();
        processChunk(chunk);
        if (!life.alive()) return;
    }
    processing_ = false;
}

void GameSock::dropConnection(const std::string& why) {
    rt::trace("GameSock:", why, "- closing the connection");
    dropped_ = true;
    _recvBuf.clear();
    socketDataArr.clear();
    socket_->close();
    GameSockEvent e(GameSockEvent::CLOSE);
    e.message = why;
    dispatchEvent(e);
}

void GameSock::processChunk(const std::vector<uint8_t>& chunk) {
    if (dropped_) return;
    rt::ByteArray& buf = BasePacket::getByteArray2();
    if (_recvBuf.length() > 0) {
        buf.writeBytes(_recvBuf.data(), _recvBuf.length());
        _recvBuf.clear();
    }
    buf.writeBytes(chunk.data(), chunk.size());
    buf.setPosition(0);

    const rt::LifeToken life = lifeToken();
    size_t pos = 0;
    const size_t total = buf.length();
    while (total - pos >= HEAD_LENGHT) {
        const uint8_t* p = buf.data() + pos;
        uint32_t len = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
        if (len < MIN_FRAME_LENGTH || len > MAX_FRAME_LENGTH) {
            dropConnection("incoming frame length " + std::to_string(len) + " is invalid");
            return;
        }
        if (total - pos - HEAD_LENGHT < len) {
            _recvBuf.writeBytes(p, total - pos);
            pos = total;
            break;
        }
        auto frame = std::make_shared<rt::ByteArray>(p, HEAD_LENGHT + len);
        pos += HEAD_LENGHT + len;
        GameSockEvent e(GameSockEvent::RECEIVED, frame);
        try {
            dispatchEvent(e);
        } catch (const std::exception& ex) {
            rt::trace("GameSock: handling of a frame failed:", ex.what());
        } catch (...) {
            rt::trace("GameSock: handling of a frame failed");
        }
        if (!life.alive() || dropped_) return;
    }
    if (pos < total) _recvBuf.writeBytes(buf.data() + pos, total - pos);
}
