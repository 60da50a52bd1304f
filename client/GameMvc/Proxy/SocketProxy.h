#pragma once
// The connection to the game server. Owns the one GameSock of the program;
// every request of every feature goes through send(), which lets at most
// PER_SECOND_COUNT frames through between two ticks of its one-second
// window and queues the rest, in order. Every received frame arrives as the
// RecvPacket GameSock made of it, which dispatchPacket turns into one
// action: mostly the reply notification with the unread body. It answers the server's heartbeat and
// send-count probes, starts the login on connection and turns a lost
// connection into an alert. Nothing reconnects.
//
// The queue is bounded by the settings "net.sendQueueFrames" and
// "net.sendQueueBytes": a frame that would pass either bound means the
// server asks for more than the window can ever send (a flood of probes),
// so the connection is dropped like a lost one, with the usual alert.
// Before the connection a frame beyond the bound is dropped instead.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Network/GameSock.h"
#include "GameLogic/Network/RecvPacket.h"
#include "rt/core/Limits.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

class SendPacket;

class SocketProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SocketProxy";
    static constexpr int PER_SECOND_COUNT = 900;
    static constexpr double TICK_MS = 1000;
    static inline rt::Limit queueFramesLimit{"net.sendQueueFrames", 4500};
    static inline rt::Limit queueBytesLimit{"net.sendQueueBytes", 1 << 20};

    // Without a socket a TCP socket of the runtime is used.
    explicit SocketProxy(std::string name = NAME, std::any data = {}, std::shared_ptr<rt::Socket> socket = nullptr);
    ~SocketProxy() override;

    // Closes an open connection first (silently: no alert), then connects.
    void conToServer(const std::string& ip, uint32_t port);
    // The send window: a frame from SendPacket::toByteArray is written at
    // once while the window has room, else a copy of it waits in the queue.
    // Dropped after the connection has closed, and when null. (Requests go
    // through sendRequest, GameMvc/Proxy/Requests.h.)
    void send(const rt::ByteArray* frame);
    using rt::Notifier::send;
    bool isConnected() const;
    // Closes the socket and stops listening to it.
    void unInit();

    void sendHeartPackage();
    void sendSendCount();
    void handleClose();
    void dispatchPacket(const RecvPacketPtr& packet);

    // ---- state, for diagnostics and tests
    bool closed() const { return closed_; }
    int curCount() const { return _curCount; }
    size_t queuedFrames() const { return _queue.size(); }
    size_t queuedBytes() const { return _queuedBytes; }
    bool ticking() const { return _sendTimer.running(); }
    GameSock& gameSock() { return *_gameSock; }

private:
    void handleConnect();
    void handleReceive(rt::Event& e);
    void handleIOError();
    void handleSecurityError();
    void tick();
    void stopTick();
    void dropForQueueOverflow();
    static void getRandomByteArray(SendPacket& packet);

    std::unique_ptr<GameSock> _gameSock;
    bool closed_ = false;  // the socket is forgotten: nothing is written any more
    rt::TimerScope _sendTimer;
    int _curCount = 0;
    std::deque<std::vector<uint8_t>> _queue;
    size_t _queuedBytes = 0;
    rt::ListenerScope listeners_;
};
