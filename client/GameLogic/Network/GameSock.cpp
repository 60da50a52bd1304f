/*
 * Turns the socket's byte stream into packets and raises them one at a time. Socket data and a
 * runtime poller both lead into pump(), which cuts frames from in_ at inPos_, refills it through
 * take() and books another turn when the frame budget runs out. A peer's close is held in
 * peerClosed_ until the waiting frames are handled, while a local close acts at once through
 * closed_ and dropped_. Listeners may close, reconnect or destroy the object during an event, so
 * state is settled before each dispatch.
 */
#include "GameLogic/Network/GameSock.h"

#include <exception>

#include "rt/core/Trace.h"
#include "rt/net/TcpSocket.h"

GameSock::GameSock(std::shared_ptr<rt::Socket> socket)
    : socket_(socket ? std::move(socket) : std::make_shared<rt::TcpSocket>()) {
    listeners_.listen(*socket_, rt::Socket::CONNECT, [this](rt::Event&) {
        forget();
        dropped_ = closed_ = false;
        GameSockEvent e(GameSockEvent::CONNECT);
        dispatchEvent(e);
    });
    listeners_.listen(*socket_, rt::Socket::CLOSE, [this](rt::Event&) {
        std::string message;
        if (auto* t = dynamic_cast<rt::TcpSocket*>(socket_.get())) message = t->lastError();
        // Bytes still in the socket count too, since they may complete a frame. After a drop
        // nothing will be handled, so the close is raised at once.
        if (!dropped_ && (wholeFrameWaiting() || socket_->bytesAvailable() > 0)) {
            // Raised once the frames that came before it are handled.
            peerClosed_ = true;
            closeMessage_ = message;
            continueNextTurn();
            return;
        }
        raiseClose(message);
    });
    listeners_.listen(*socket_, rt::Socket::IO_ERROR, [this](rt::Event&) {
        GameSockEvent e(GameSockEvent::IO_ERROR);
        dispatchEvent(e);
    });
    listeners_.listen(*socket_, rt::Socket::SOCKET_DATA, [this](rt::Event&) { pump(); });
}

// The poller's callback captures this and must not outlive the object.
GameSock::~GameSock() { stopContinuing(); }

void GameSock::connect(const std::string& host, uint32_t port) {
    _host = host;
    _port = port;
    forget();
    bytesTaken_ = 0;
    // Checked before the cast below, which would turn port 65537 into port 1.
    if (port > 0xFFFF) {
        rt::trace("GameSock: port", port, "is out of range");
        GameSockEvent e(GameSockEvent::IO_ERROR);
        dispatchEvent(e);
        return;
    }
    socket_->connect(host, static_cast<uint16_t>(port));
}

void GameSock::close(Unread unread) {
    socket_->close();
    closed_ = true;
    // Leaves in_ and any booked turn alone, so frames already taken still reach the listeners;
    // closed_ only stops further reads.
    if (unread == Unread::Handle) return;
    forget();
    dropped_ = true;
}

void GameSock::forget() {
    in_.clear();
    inPos_ = 0;
    peerClosed_ = false;
    closeMessage_.clear();
    stopContinuing();
}

void GameSock::send(const rt::ByteArray* frame) {
    if (frame == nullptr || !socket_->connected()) return;
    if (!socket_->write(frame->data(), frame->length())) return;
    ++sendCount;
    ++framesWritten_;
}

bool GameSock::wholeFrameWaiting() const {
    // inPos_ never passes the end of in_, so the subtraction cannot wrap.
    const size_t avail = in_.size() - inPos_;
    if (avail < HEAD_LENGHT) return false;
    const uint32_t len = RecvPacket::lengthField(in_.data() + inPos_);
    // A bad length counts as waiting: taking it up ends the connection.
    return len < MIN_FRAME_LENGTH || len > MAX_FRAME_LENGTH || avail - HEAD_LENGHT >= len;
}

void GameSock::continueNextTurn() {
    // Registered anew each time: a runtime reset drops every poller.
    stopContinuing();
    poller_ = rt::Runtime::get().addPoller([this] { pump(); });
}

void GameSock::stopContinuing() {
    if (poller_ == 0) return;
    rt::Runtime::get().removePoller(poller_);
    poller_ = 0;
}

void GameSock::raiseClose(const std::string& message) {
    peerClosed_ = false;
    // The event gets its own copy of the text: message may be closeMessage_ itself, which a
    // listener that reconnects clears through forget().
    GameSockEvent e(GameSockEvent::CLOSE);
    e.message = message;
    dispatchEvent(e);
}

void GameSock::dropConnection(const std::string& why) {
    rt::trace("GameSock:", why, "- closing the connection");
    close(Unread::Drop);
    GameSockEvent e(GameSockEvent::CLOSE);
    e.message = why;
    dispatchEvent(e);
}

void GameSock::take(std::vector<uint8_t> more) {
    bytesTaken_ += more.size();
    if (inPos_ == in_.size()) {  // nothing carried: the socket's buffer becomes ours
        in_ = std::move(more);
        inPos_ = 0;
        return;
    }
    // Moves the unread tail only once at least half the buffer is used up: at inPos_ 600 of 1000,
    // 400 bytes move; at 100 of 1000, nothing does.
    if (inPos_ > 0 && inPos_ * 2 >= in_.size()) {  // keep the buffer from creeping
        in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(inPos_));
        inPos_ = 0;
    }
    in_.insert(in_.end(), more.begin(), more.end());
}

void GameSock::pump() {
    if (processing_) return;  // a frame is being handled: the walk goes on after it
    // A listener may destroy this object, so the token is tested after each dispatch before any
    // member is touched.
    const rt::LifeToken life = lifeToken();
    const int budget = static_cast<int>(std::min<int64_t>(framesPerFrame.value(), INT32_MAX));
    processing_ = true;
    while (!dropped_) {
        const uint64_t frame = rt::Runtime::get().frameCount();
        // The count belongs to the runtime frame, not to one call: if a data event handled 200 of
        // 300, a later pump() in that frame has 100 left.
        if (frame != budgetFrame_) {
            budgetFrame_ = frame;
            handled_ = 0;
        }
        if (!wholeFrameWaiting()) {
            if (closed_) break;
            std::vector<uint8_t> more = socket_->readAvailable();
            if (more.empty()) break;
            take(std::move(more));
            continue;
        }
        if (handled_ >= budget) break;
        const uint8_t* head = in_.data() + inPos_;
        const uint32_t len = RecvPacket::lengthField(head);
        if (len < MIN_FRAME_LENGTH || len > MAX_FRAME_LENGTH) {
            // Cleared first because a close listener may reconnect and need pump() again; nothing
            // is touched after the call, as it may also destroy the object.
            processing_ = false;
            dropConnection("incoming frame length " + std::to_string(len) + " is invalid");
            return;
        }
        // The packet is made from the buffer: its head read here, its body
        // copied once.
        auto packet = std::make_shared<RecvPacket>(len, RecvPacket::opField(head), head + RecvPacket::HEAD_LENGTH,
                                                   len - MIN_FRAME_LENGTH);
        // Advanced before the dispatch, since a handler that drops the connection resets inPos_ to
        // 0. A length of 6 moves it by 10.
        inPos_ += HEAD_LENGHT + len;
        ++handled_;
        GameSockEvent e(GameSockEvent::RECEIVED, std::move(packet));
        // An exception escaping here would leave processing_ set and block every later pump().
        try {
            dispatchEvent(e);
        } catch (const std::exception& ex) {
            rt::trace("GameSock: handling of a frame failed:", ex.what());
        } catch (...) {
            rt::trace("GameSock: handling of a frame failed");
        }
        if (!life.alive()) return;
    }
    processing_ = false;
    if (inPos_ == in_.size()) {
        in_.clear();
        inPos_ = 0;
    }
    // After a local close, bytes left in the socket are not waited for, as they will never be
    // read.
    if (!dropped_ && (wholeFrameWaiting() || (peerClosed_ && !closed_ && socket_->bytesAvailable() > 0))) {
        continueNextTurn();
        return;
    }
    stopContinuing();
    // An incomplete last frame does not hold the close back.
    if (peerClosed_ && !dropped_) raiseClose(closeMessage_);
}
