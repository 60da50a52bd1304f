#pragma once
// The one TCP connection to the game server: connects, writes outgoing
// frames and counts them, and cuts the incoming byte stream into whole
// frames, raising one "socketData" GameSockEvent per frame, in stream order.
//
// Incoming frame: int32 length L (bytes after the field), then L bytes
// (16-bit op and body). A length below 2 or above MAX_FRAME_LENGTH cannot be
// a frame of this protocol: it is traced, the connection is closed and
// "close" is raised, since the stream cannot be resynchronised.
//
// Each frame's handling runs to its end before the next frame is cut. A
// failure thrown by a handler (a reply command reading past its body) is
// traced and the walk goes on with the next frame.
//
// No socket policy file is fetched before connecting: that was a rule of
// browser plug-in runtimes, and a native client has no use for it.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Network/GameSockEvent.h"
#include "rt/codec/ByteArray.h"
#include "rt/core/EventDispatcher.h"
#include "rt/net/Socket.h"

class GameSock : public rt::EventDispatcher {
public:
    static constexpr uint32_t HEAD_LENGHT = 4;
    static constexpr uint32_t MIN_FRAME_LENGTH = 2;
    static constexpr uint32_t MAX_FRAME_LENGTH = 16u * 1024u * 1024u;

    // Without a socket a TCP socket of the runtime is made.
    explicit GameSock(std::shared_ptr<rt::Socket> socket = nullptr);
    ~GameSock() override;

    void connect(const std::string& host, uint32_t port);
    // Closes the socket; raises no "close" event.
    void close();
    // Writes the whole frame and counts it; dropped without notice (and not
    // counted) when not connected or when the frame is null.
    void send(const rt::ByteArray* frame);

    bool connected() const { return socket_->connected(); }
    const std::string& host() const { return _host; }
    uint32_t port() const { return _port; }

    // Frames written since it was last set (the send-count answer sets it).
    int sendCount = 0;

    // Bytes of an incomplete frame waiting for the rest.
    size_t carriedBytes() const { return _recvBuf.length(); }
    rt::Socket& socket() { return *socket_; }

private:
    void onSocketData();
    void processChunk(const std::vector<uint8_t>& chunk);
    void dropConnection(const std::string& why);

    std::shared_ptr<rt::Socket> socket_;
    std::string _host;
    uint32_t _port = 0;
    rt::ByteArray _recvBuf;
    std::deque<std::vector<uint8_t>> socketDataArr;
    bool processing_ = false;
    bool dropped_ = false;
    rt::ListenerScope listeners_;
};
