#pragma once
// Non-blocking POSIX TCP client socket, driven by a runtime poller while it
// is open. connect() resolves the host (numeric addresses resolve at once;
// a name is looked up synchronously), then connects without blocking; the
// outcome, like every other event, is raised from the poller, never from
// inside connect() or write().
//
// Write errors and resets of an established connection raise "close" (the
// connection is lost); a failed or timed-out attempt raises "ioError".
//
// At most `maxUnread` received bytes are held for the reader; the rest stays
// in the system's buffers until the reader has taken some, so a peer that
// sends faster than the program reads is slowed down by TCP itself instead
// of filling the memory. "socketData" is raised on every poll while bytes
// wait.
// Exceptions thrown by listeners are caught and traced so that they never
// reach the frame loop.
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/net/Socket.h"

namespace rt {

class TcpSocket : public Socket {
public:
    TcpSocket();
    ~TcpSocket() override;

    void connect(const std::string& host, uint16_t port) override;
    bool connected() const override { return state_ == State::Connected; }
    bool write(const uint8_t* bytes, size_t length) override;
    size_t bytesAvailable() const override { return in_.size(); }
    std::vector<uint8_t> readAvailable() override;
    void close() override;

    // Milliseconds (runtime clock) an attempt may take before it fails.
    double timeoutMs = 20000;
    // Most received bytes held for the reader.
    size_t maxUnread = 1 << 20;
    // Bytes handed to write() and not yet taken by the system.
    size_t pendingOutput() const { return out_.size() - outPos_; }
    // The text of the last failure or close report.
    const std::string& lastError() const { return lastError_; }

private:
    enum class State { Idle, Connecting, ConnectedPending, Connected, Failing };
    struct Address {
        sockaddr_storage addr;
        socklen_t len;
    };

    void poll();
    void startNextAddress();
    void failAttempt(const std::string& why);
    void flush();
    void readSome();
    void lost(const std::string& why);
    void closeFd();
    void ensurePoller();
    void dropPoller();
    // Dispatches and reports whether this object still exists.
    bool raise(Event& e);

    State state_ = State::Idle;
    int fd_ = -1;
    std::vector<Address> addrs_;
    size_t addrIndex_ = 0;
    std::string attemptError_;
    double deadline_ = 0;
    std::vector<uint8_t> out_;
    size_t outPos_ = 0;
    std::vector<uint8_t> in_;
    bool peerClosed_ = false;
    bool broken_ = false;
    std::string lastError_;
    Runtime::HookId poller_ = 0;
};

}  // namespace rt
