/*
 * Runs a connection as a state machine that poll() advances: connect() resolves the host and
 * starts on the first address, poll() sees the attempt through and then moves bytes between the
 * system and the two buffers. Failures are only noted where they occur, in state_ or in the flags
 * peerClosed_ and broken_, and poll() turns them into events. connect() registers the poller, and
 * each way back to Idle drops it. A listener may close, reconnect or destroy the socket, so poll()
 * checks for that before it goes on after an event.
 */
#include "rt/net/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "rt/core/Trace.h"

namespace rt {

namespace {
std::string errnoText(int err) { return std::strerror(err); }
}  // namespace

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
    closeFd();
    dropPoller();
}

void TcpSocket::ensurePoller() {
    if (poller_ == 0) poller_ = Runtime::get().addPoller([this] { poll(); });
}

void TcpSocket::dropPoller() {
    if (poller_ != 0) {
        Runtime::get().removePoller(poller_);
        poller_ = 0;
    }
}

void TcpSocket::closeFd() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool TcpSocket::raise(Event& e) {
    // Taken before dispatching, because a listener may destroy this object; after that only the
    // local token may be asked, not a member.
    const LifeToken life = lifeToken();
    try {
        dispatchEvent(e);
    } catch (const std::exception& ex) {
        trace("socket: a", e.type(), "listener failed:", ex.what());
    } catch (...) {
        trace("socket: a", e.type(), "listener failed");
    }
    return life.alive();
}

void TcpSocket::connect(const std::string& host, uint16_t port) {
    close();
    // close() leaves received bytes in place, so they are cleared here; otherwise the new
    // connection would begin with data of the old one.
    in_.clear();
    out_.clear();
    outPos_ = 0;
    peerClosed_ = broken_ = false;
    addrs_.clear();
    addrIndex_ = 0;
    attemptError_.clear();
    state_ = State::Connecting;
    // One deadline for all addresses together: with 20000 ms, a first address that uses up 15000
    // leaves 5000 for the others.
    deadline_ = Runtime::get().nowMs() + timeoutMs;
    ensurePoller();

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    std::string service = std::to_string(port);
    int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (rc != 0) {
        failAttempt(std::string("cannot resolve host: ") + gai_strerror(rc));
        return;
    }
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
        Address a{};
        std::memcpy(&a.addr, ai->ai_addr, ai->ai_addrlen);
        a.len = static_cast<socklen_t>(ai->ai_addrlen);
        addrs_.push_back(a);
    }
    ::freeaddrinfo(list);
    startNextAddress();
}

void TcpSocket::startNextAddress() {
    while (addrIndex_ < addrs_.size()) {
        // The index moves on before the try, so when poll() calls again after a failure the next
        // address is taken.
        const Address& a = addrs_[addrIndex_++];
        fd_ = ::socket(a.addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            attemptError_ = errnoText(errno);
            continue;
        }
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        int rc = ::connect(fd_, reinterpret_cast<const sockaddr*>(&a.addr), a.len);
        if (rc == 0) {
            // Even an immediate success waits for poll(): connected() stays false until just
            // before "connect" is raised.
            state_ = State::ConnectedPending;
            return;
        }
        if (errno == EINPROGRESS) return;  // the poller watches for the outcome
        attemptError_ = errnoText(errno);
        closeFd();
    }
    failAttempt(attemptError_.empty() ? "no address to connect to" : attemptError_);
}

void TcpSocket::failAttempt(const std::string& why) {
    closeFd();
    lastError_ = why;
    state_ = State::Failing;  // reported from the poller
}

bool TcpSocket::write(const uint8_t* bytes, size_t length) {
    if (state_ != State::Connected || broken_) return false;
    out_.insert(out_.end(), bytes, bytes + length);
    flush();
    return true;
}

void TcpSocket::flush() {
    while (fd_ >= 0 && outPos_ < out_.size()) {
        ssize_t n = ::send(fd_, out_.data() + outPos_, out_.size() - outPos_, MSG_NOSIGNAL);
        if (n > 0) {
            outPos_ += static_cast<size_t>(n);
            continue;
        }
        // The system's buffer is full: the rest stays in out_ and the next poll() goes on from
        // outPos_.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        // The connection is gone; the poller reports it.
        broken_ = true;
        lastError_ = errnoText(errno);
        break;
    }
    if (outPos_ == out_.size()) {
        out_.clear();
        outPos_ = 0;
    } else if (outPos_ > (1u << 16) && outPos_ * 2 > out_.size()) {
        // Moving the rest to the front is put off until over 65536 bytes and more than half the
        // buffer are sent: 70000 sent of 100000 moves 30000 bytes, 70000 of 200000 moves nothing
        // yet.
        out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(outPos_));
        outPos_ = 0;
    }
}

void TcpSocket::readSome() {
    uint8_t buf[64 * 1024];
    while (fd_ >= 0 && in_.size() < maxUnread) {
        // Asks for no more than the room left: with 1040000 bytes held of 1048576, at most 8576.
        // The loop condition keeps this above zero, since a request for 0 bytes would return 0 and
        // look like the peer's close.
        ssize_t n = ::recv(fd_, buf, std::min(sizeof buf, maxUnread - in_.size()), 0);
        if (n > 0) {
            in_.insert(in_.end(), buf, buf + n);
            continue;
        }
        if (n == 0) {
            peerClosed_ = true;
            lastError_ = "closed by peer";
            break;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        if (errno == EINTR) continue;
        broken_ = true;
        lastError_ = errnoText(errno);
        break;
    }
}

void TcpSocket::lost(const std::string& why) {
    lastError_ = why;
    closeFd();
    dropPoller();
    // Idle is set before the event, so a listener may call connect() from it and the new attempt's
    // state is not overwritten.
    state_ = State::Idle;
    Event e(CLOSE);
    raise(e);
}

std::vector<uint8_t> TcpSocket::readAvailable() {
    std::vector<uint8_t> out;
    out.swap(in_);
    return out;
}

void TcpSocket::poll() {
    switch (state_) {
    case State::Idle: dropPoller(); return;
    case State::Failing: {
        state_ = State::Idle;
        dropPoller();
        ErrorEvent e(IO_ERROR, lastError_);
        raise(e);
        return;
    }
    case State::Connecting: {
        pollfd p{fd_, POLLOUT, 0};
        int rc = ::poll(&p, 1, 0);
        if (rc > 0) {
            int err = 0;
            socklen_t len = sizeof err;
            // Writable only means that the attempt is over; SO_ERROR tells whether it succeeded.
            if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            if (err == 0) {
                state_ = State::ConnectedPending;
            } else {
                attemptError_ = errnoText(err);
                closeFd();
                startNextAddress();
                return;
            }
        } else if (Runtime::get().nowMs() >= deadline_) {
            failAttempt("connection attempt timed out");
            return;
        } else {
            return;
        }
        [[fallthrough]];
    }
    case State::ConnectedPending: {
        state_ = State::Connected;
        Event e(CONNECT);
        if (!raise(e)) return;
        // The listener may have closed the socket or begun another attempt; reading and writing
        // then must not go on.
        if (state_ != State::Connected) return;
        break;
    }
    case State::Connected: break;
    }

    flush();
    readSome();
    if (!in_.empty()) {
        Event e(SOCKET_DATA);
        if (!raise(e)) return;
        if (state_ != State::Connected) return;  // closed by a listener
    }
    // Looked at after "socketData", so bytes that arrived ahead of the loss are announced before
    // "close". What the listener leaves in in_ can still be read afterwards.
    if (peerClosed_) {
        lost("closed by peer");
    } else if (broken_) {
        lost(lastError_);
    }
}

void TcpSocket::close() {
    closeFd();
    dropPoller();
    state_ = State::Idle;
    out_.clear();
    outPos_ = 0;
}

}  // namespace rt
