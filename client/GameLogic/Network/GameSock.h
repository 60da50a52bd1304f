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
// Each frame's head is read once, here, and its RecvPacket made straight
// from the buffer the socket's bytes are kept in: the body is copied once,
// into the packet. The socket's bytes become the buffer itself when nothing
// is carried from before, and are appended to it only behind an incomplete
// frame.
//
// Each frame's handling runs to its end before the next frame is cut. A
// failure thrown by a handler (a reply command reading past its body) is
// traced and the walk goes on with the next frame.
//
// The work per display frame is bounded: at most "net.incomingPerFrame"
// frames (a setting) are handled per frame of the runtime; the rest waits
// for the next frames, taken from the socket only when no whole frame is
// left, so a flood from the server stays in the socket (and, the runtime's
// socket holding a bounded amount, in the system's buffers, which slows the
// sender down) and the loop keeps its frame rate. A close of the peer is
// raised after the frames that arrived before it have been handled. After
// close() nothing more is taken from the socket; the frames already taken
// are still handled unless the close drops them.
//
// No socket policy file is fetched before connecting: that was a rule of
// browser plug-in runtimes, and a native client has no use for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Network/GameSockEvent.h"
#include "GameLogic/Network/RecvPacket.h"
#include "rt/codec/ByteArray.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Limits.h"
#include "rt/core/Runtime.h"
#include "rt/net/Socket.h"

class GameSock : public rt::EventDispatcher {
public:
    static constexpr uint32_t HEAD_LENGHT = 4;
    static constexpr uint32_t MIN_FRAME_LENGTH = 2;
    static constexpr uint32_t MAX_FRAME_LENGTH = 16u * 1024u * 1024u;
    // Incoming frames handled per display frame.
    static inline rt::Limit framesPerFrame{"net.incomingPerFrame", 300};

    // Without a socket a TCP socket of the runtime is made.
    explicit GameSock(std::shared_ptr<rt::Socket> socket = nullptr);
    ~GameSock() override;

    // Forgets whatever an earlier connection left unread, then connects.
    void connect(const std::string& host, uint32_t port);
    // What close() does with frames taken from the socket and not handled.
    enum class Unread { Handle, Drop };
    // Closes the socket; raises no "close" event.
    void close(Unread unread = Unread::Handle);
    // Writes the whole frame and counts it; dropped without notice (and not
    // counted) when not connected or when the frame is null.
    void send(const rt::ByteArray* frame);

    bool connected() const { return socket_->connected(); }
    const std::string& host() const { return _host; }
    uint32_t port() const { return _port; }

    // Frames written since it was last set (the send-count answer sets it).
    int sendCount = 0;
    // Frames written over the object's life, across connections.
    uint64_t framesWritten() const { return framesWritten_; }
    // Bytes taken from the socket since the last connect().
    uint64_t bytesTaken() const { return bytesTaken_; }

    // Bytes taken from the socket and not yet handled: an incomplete frame
    // waiting for the rest, or whole frames waiting for the next display
    // frame.
    size_t carriedBytes() const { return in_.size() - inPos_; }
    // Frames handled in the current display frame.
    int handledThisFrame() const { return handled_; }
    rt::Socket& socket() { return *socket_; }

private:
    // Handles whole frames up to the budget, taking bytes from the socket
    // when none is left; asks for the next frame's turn when work remains.
    void pump();
    // Keeps bytes taken from the socket behind those carried.
    void take(std::vector<uint8_t> more);
    bool wholeFrameWaiting() const;
    void continueNextTurn();
    void stopContinuing();
    void raiseClose(const std::string& message);
    void dropConnection(const std::string& why);
    void forget();

    std::shared_ptr<rt::Socket> socket_;
    std::string _host;
    uint32_t _port = 0;
    std::vector<uint8_t> in_;
    size_t inPos_ = 0;
    bool processing_ = false;
    bool dropped_ = false;  // no frame is handled until the next connection
    bool closed_ = false;   // closed on this side: nothing more is taken from the socket
    uint64_t framesWritten_ = 0;
    uint64_t bytesTaken_ = 0;
    bool peerClosed_ = false;  // the peer's close waits for the frames before it
    std::string closeMessage_;
    uint64_t budgetFrame_ = UINT64_MAX;  // runtime frame the count below is for
    int handled_ = 0;
    rt::Runtime::HookId poller_ = 0;
    rt::ListenerScope listeners_;
};
