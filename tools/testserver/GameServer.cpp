/*
 * Runs a scripted TCP server on one poll loop. Bytes from a client are gathered, cut into frames,
 * decoded and matched against the scenario's rules; a matching rule's actions run at once or wait
 * as timers. Replies collect in a connection's output buffer, which flush() sends as the socket
 * takes it. Random pushes, control orders and timers feed the same perform(). A closed connection
 * is only marked dead, and run() frees it at the end of the turn, so references to it hold until
 * then. Listening, the clock and the pushes are set up before run().
 */
#include "GameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace testserver {

using nlohmann::json;

namespace {
// Limit on the length a client declares, tested before the server waits for that many bytes.
constexpr uint32_t kMaxClientFrame = 16u * 1024u * 1024u;
// A flood keeps this much ready to send, refilled as the client takes it.
constexpr size_t kFloodBuffer = 256 * 1024;
}  // namespace

void Log::write(const json& line) {
    // Bytes that are not valid UTF-8, as a control line may contain, are replaced; by default dump
    // would throw on them.
    std::string s = line.dump(-1, ' ', false, json::error_handler_t::replace);
    std::fprintf(out_, "%s\n", s.c_str());
    // Flushed line by line, so a reader of the log sees an event when it happens.
    std::fflush(out_);
}

GameServer::GameServer(Scenario scenario, Key key, Log& log) : scenario_(std::move(scenario)), key_(key), log_(log) {}

GameServer::~GameServer() {
    for (auto& [fd, c] : conns_) ::close(c->fd);
    if (listenFd_ >= 0) ::close(listenFd_);
    for (auto& c : controls_) ::close(c.fd);
    // Closing a Unix socket leaves its file in place, so the path is removed as well.
    if (controlFd_ >= 0) {
        ::close(controlFd_);
        ::unlink(controlPath_.c_str());
    }
}

// Returns the port that was bound, or -1. Port 0 lets the system choose one, which is why the
// number is read back from the socket.
int GameServer::listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return -1;
    int result = -1;
    // Stops at the first address that can be bound, so there is one listening socket even if the
    // host resolves to several.
    for (addrinfo* ai = list; ai && result < 0; ai = ai->ai_next) {
        int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) continue;
        // Lets a restarted server bind a port that still has old connections in TIME_WAIT.
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, ai->ai_addr, ai->ai_addrlen) == 0 && ::listen(fd, 16) == 0) {
            sockaddr_storage ss{};
            socklen_t len = sizeof ss;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len);
            result = ss.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port)
                                              : ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
            listenFd_ = fd;
        } else {
            ::close(fd);
        }
    }
    ::freeaddrinfo(list);
    return result;
}

bool GameServer::listenControl(const std::string& path) {
    sockaddr_un addr{};
    // The path needs room for its closing zero, hence >= and the size + 1 copied below. errno is
    // set so that this failure reads like those of the system calls.
    if (path.empty() || path.size() >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    ::unlink(path.c_str());
    // The path was unlinked just before, because bind fails on a file that already exists.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, int(kMaxControlConns)) != 0) {
        // close may change errno, and the caller should see why bind or listen failed.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    controlFd_ = fd;
    controlPath_ = path;
    // One count per order rule, by the same index; takeOrder() relies on this size.
    orderUses_.assign(scenario_.orders.size(), 0);
    log_.write({{"event", "control"}, {"path", path}});
    return true;
}

void GameServer::acceptControl() {
    // Takes all waiting connections; the socket does not block, so the loop ends when accept4 has
    // none left.
    for (;;) {
        const int fd = ::accept4(controlFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (controls_.size() >= kMaxControlConns) {
            ::close(fd);
            log_.write({{"event", "order"}, {"refused", "too many control connections"}});
            continue;
        }
        // The time is kept for the deadline that run() checks.
        controls_.push_back({fd, {}, Clock::now()});
    }
}

// One answer ends the connection. The -1 marks the entry for run() to remove, so the vector does
// not change while it is being walked.
void GameServer::answerControl(ControlConn& c, const std::string& answer) {
    const std::string line = answer + "\n";
    // A short line into an empty socket buffer: written whole or not at all.
    if (::send(c.fd, line.data(), line.size(), MSG_NOSIGNAL) < 0) {
        log_.write({{"event", "order"}, {"refused", "the control connection took no answer"}});
    }
    ::close(c.fd);
    c.fd = -1;
}

void GameServer::readControl(ControlConn& c) {
    char buf[256];
    for (;;) {
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n > 0) {
            c.line.append(buf, static_cast<size_t>(n));
            // One byte above the limit leaves room for the newline after a line of full length.
            if (c.line.size() > kMaxControlLine + 1) break;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            ::close(c.fd);  // gone before its line was whole
            c.fd = -1;
            return;
        }
        break;
    }
    const size_t nl = c.line.find('\n');
    // No newline yet and still within the limit: the part stays in c.line until more comes.
    if (nl == std::string::npos && c.line.size() <= kMaxControlLine) return;
    if (nl == std::string::npos || nl > kMaxControlLine) {
        log_.write({{"event", "order"}, {"refused", "a control line is too long"}});
        answerControl(c, "refused the line is too long");
        return;
    }
    // Anything after the first newline is ignored.
    answerControl(c, takeOrder(c.line.substr(0, nl)));
}

// The answer to one control line.
std::string GameServer::takeOrder(const std::string& line) {
    std::string word, id;
    long long amount = 0;
    char idBuf[65] = {}, wordBuf[8] = {}, rest[2] = {};
    // The widths are one less than the buffers, for the closing zero. The last field only catches
    // a tail: "order a1 50" converts 3 fields, but "order a1 50 x" converts 4 and is refused.
    const int got = std::sscanf(line.c_str(), "%7s %64s %lld %1s", wordBuf, idBuf, &amount, rest);
    word = wordBuf, id = idBuf;
    // isalnum needs a value in the range of unsigned char; a plain char may be negative.
    const bool idOk = !id.empty() && std::all_of(id.begin(), id.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
    });
    // Holds the raw line until it has been checked. refuse() refers to this variable, so a refusal
    // after the reassignment below logs the parsed id and amount instead.
    json entry = {{"event", "order"}, {"line", line}};
    auto refuse = [&](const std::string& why) {
        entry["refused"] = why;
        log_.write(entry);
        return "refused " + why;
    };
    if (got != 3 || word != "order" || !idOk) return refuse("not an order line");
    if (amount < 1 || amount > kMaxOrderAmount) return refuse("the amount is out of range");
    entry = {{"event", "order"}, {"order", id}, {"amount", amount}};
    // The order goes to the newest connection, the one with the highest id, passing over those
    // that are dead or about to close.
    Conn* to = nullptr;
    for (auto& [fd, conn] : conns_)
        if (!conn->dead && !conn->closeAfterFlush && (!to || conn->id > to->id)) to = conn.get();
    if (!to) return refuse("no player is connected");
    for (size_t i = 0; i < scenario_.orders.size(); ++i) {
        const OrderRule& r = scenario_.orders[i];
        // The first rule that fits wins. A rule without an amount fits any, and a negative times
        // sets no limit.
        if (r.amount && *r.amount != amount) continue;
        if (r.times >= 0 && orderUses_[i] >= r.times) continue;
        ++orderUses_[i];
        entry["conn"] = to->id;
        log_.write(entry);
        for (const auto& a : r.actions) runAction(*to, a);
        return "ok";
    }
    return refuse("no rule answers the amount");
}

// Counts and logs only. The connection goes on unless the caller closes it.
void GameServer::error(const Conn& c, const std::string& what) {
    ++errors_;
    log_.write({{"event", "error"}, {"conn", c.id}, {"message", what}});
}

void GameServer::accept() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Without Nagle's delay small frames leave at once instead of waiting for more data.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_unique<Conn>();
        c->fd = fd;
        // Ids are not used again, whereas a descriptor's number is, so timers refer to a
        // connection by id.
        c->id = nextId_++;
        c->ruleUses.assign(scenario_.rules.size(), 0);
        c->values = scenario_.values;
        // The state is made here, so pushes reach only connections accepted after pushAtRandom().
        // The id goes in beside the shared seed.
        if (pushSet_) c->pushes = std::make_unique<PushState>(*pushSet_, pushSeed_, c->id);
        // Taken before the move; the map then owns the same object, so the reference stays good.
        Conn& ref = *c;
        conns_[fd] = std::move(c);
        log_.write({{"event", "connect"}, {"conn", ref.id}});
        for (const auto& a : scenario_.onConnect) runAction(ref, a);
    }
}

// Time now stands at 0 and moves only with the lines read from fd. The descriptor has to be
// non-blocking, since readClock() reads until nothing is left.
void GameServer::followClock(int fd) {
    clockFd_ = fd;
    following_ = true;
    followedMs_ = 0;
}

void GameServer::pushAtRandom(PushSet set, uint64_t seed) {
    pushSet_ = std::move(set);
    pushSeed_ = seed;
    log_.write({{"event", "pushes"}, {"seed", seed}, {"kinds", pushSet_->pushes.size()}});
}

double GameServer::nowMs() const {
    if (following_) return followedMs_;
    return std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
}

// Takes the clock lines that have come; the last whole one counts.
void GameServer::readClock() {
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(clockFd_, buf, sizeof buf);
        if (n > 0) {
            clockLine_.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {  // the test has gone: the clock stands
            ::close(clockFd_);
            // poll passes over a negative descriptor, and following_ stays set, so time keeps its
            // last value.
            clockFd_ = -1;
        }
        break;
    }
    // From "t 250", "t 300" and an unfinished "t 3", the time becomes 300 and "t 3" waits for its
    // newline.
    for (size_t nl; (nl = clockLine_.find('\n')) != std::string::npos; clockLine_.erase(0, nl + 1)) {
        const std::string line = clockLine_.substr(0, nl);
        if (line.rfind("t ", 0) != 0) continue;
        char* end = nullptr;
        const double ms = std::strtod(line.c_str() + 2, &end);
        // A line without a number is passed over, and an earlier time cannot turn the clock back.
        if (end != line.c_str() + 2) followedMs_ = std::max(followedMs_, ms);
    }
    // What is left here has no newline; past this size it is dropped so that the buffer cannot
    // grow without end.
    if (clockLine_.size() > 4096) clockLine_.clear();
}

void GameServer::addTimer(Timer t) {
    // Callers pass 0 as the id; the real one is given here.
    t.id = nextTimerId_++;
    log_.write({{"event", "timer"}, {"conn", t.conn}, {"timer", t.id}, {"due", t.dueMs}});
    timers_.push_back(std::move(t));
}

GameServer::Conn* GameServer::connById(int id) {
    for (auto& [fd, conn] : conns_)
        if (conn->id == id) return conn.get();
    return nullptr;
}

// Puts off an action that has a delay or an interval, keeping a copy of it in a timer. Without a
// delay the first run waits one interval: every 500 with count 3 runs at 500, 1000 and 1500 from
// now.
void GameServer::runAction(Conn& c, const Action& a, bool fromTimer) {
    if (!fromTimer && (a.delayMs > 0 || a.everyMs > 0)) {
        addTimer({nowMs() + (a.delayMs > 0 ? a.delayMs : a.everyMs), 0, c.id, a, std::max(1, a.count)});
        return;
    }
    perform(c, a);
}

void GameServer::startPushes(Conn& c) {
    c.pushesStarted = true;
    // One timer per kind of push, each with its own gap; its last field is the index that
    // firePush() looks up.
    for (size_t i = 0; i < pushSet_->pushes.size(); ++i)
        addTimer({nowMs() + c.pushes->nextGapMs(), 0, c.id, Action{}, 1, static_cast<int>(i)});
}

void GameServer::firePush(Conn& c, Timer& t) {
    if (auto frame = c.pushes->frameFor(static_cast<size_t>(t.push))) {
        Action a;
        a.frames = nlohmann::json::array({*frame});
        perform(c, a);
    }
    // Set even when there was no frame to send, so the kind gets another turn. The gap counts from
    // now, not from the old due time.
    t.dueMs = nowMs() + c.pushes->nextGapMs();
}

void GameServer::perform(Conn& c, const Action& a) {
    // Once a close has been asked for, later actions add nothing to the output.
    if (c.dead || c.closeAfterFlush) return;
    // Values change first, so the frames of this same action already carry the new ones.
    if (!a.add.empty()) {
        addValues(a.add, c.values);
        log_.write({{"event", "values"}, {"conn", c.id}, {"values", c.values}});
    }
    // Frames with value fields are written from the values of this moment.
    json withValues;
    const json* frames = &a.frames;
    if (a.readsValues) {
        // Filled in on a copy, so the action keeps its fields for the next use.
        withValues = a.frames;
        std::string err;
        if (!valueFields(withValues, c.values, err)) {
            error(c, err);
            // Only the frames are dropped on an error; raw bytes, a flood or a close in the same
            // action still follow.
            withValues = json::array();
        }
        frames = &withValues;
    }
    for (const auto& f : *frames) {
        std::string err;
        Bytes bytes;
        if (!encodeFrame(f, bytes, err)) {
            error(c, "cannot encode frame: " + err);
            continue;
        }
        c.out.insert(c.out.end(), bytes.begin(), bytes.end());
        // The push state learns from what is sent; entered() below may turn true through these
        // very frames.
        if (c.pushes) c.pushes->noteSent(f);
        log_.write({{"event", "send"},
                    {"conn", c.id},
                    {"op", f.value("op", -1)},
                    {"repeat", f.value("repeat", 1)},
                    {"bytes", bytes.size()}});
    }
    if (a.raw) {
        c.out.insert(c.out.end(), a.raw->begin(), a.raw->end());
        log_.write({{"event", "send"}, {"conn", c.id}, {"raw", toHex(a.raw->data(), a.raw->size())}});
    }
    if (a.floodFrame && a.floodFrames > 0) {
        c.floodFrame = *a.floodFrame;
        c.floodLeft = a.floodFrames;
        c.floodSent = 0;
        log_.write({{"event", "flood"}, {"conn", c.id}, {"frames", a.floodFrames}, {"bytes", a.floodFrame->size()}});
    }
    // The close waits in flush() until everything queued has gone out.
    if (a.close) c.closeAfterFlush = true;
    if (c.pushes && !c.pushesStarted && c.pushes->entered()) startPushes(c);
    flush(c);
}

void GameServer::refillFlood(Conn& c) {
    // Refills only below half of the buffer, so the copying is done in batches.
    if (c.floodLeft == 0 || c.out.size() >= kFloodBuffer / 2) return;
    // A frame of 1000 bytes gives 262144 / 1000 = 262 copies at most, fewer if the flood has less
    // left.
    uint64_t n = std::min<uint64_t>(c.floodLeft, kFloodBuffer / c.floodFrame.size());
    for (uint64_t i = 0; i < n; ++i) c.out.insert(c.out.end(), c.floodFrame.begin(), c.floodFrame.end());
    c.floodLeft -= n;
    c.floodSent += n;
    if (c.floodLeft == 0) endFlood(c);
}

void GameServer::endFlood(Conn& c) {
    // An empty frame means no flood is under way, so a second call logs nothing. closeConn() comes
    // here too, and then the count left tells how much was cut off.
    if (c.floodFrame.empty()) return;
    log_.write({{"event", "flood_end"}, {"conn", c.id}, {"queued", c.floodSent}, {"left", c.floodLeft}});
    c.floodFrame.clear();
    c.floodLeft = 0;
}

void GameServer::flush(Conn& c) {
    refillFlood(c);
    while (!c.out.empty() && !c.dead) {
        // With MSG_NOSIGNAL a client that has gone gives an error here instead of a SIGPIPE that
        // would end the process.
        ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(c.out.begin(), c.out.begin() + n);
            refillFlood(c);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;  // poll tells when to go on
        } else {
            closeConn(c, "error");
            return;
        }
    }
    if (c.out.empty() && c.floodLeft == 0 && c.closeAfterFlush && !c.dead) closeConn(c, "server");
}

// Does nothing on a connection already dead, so callers need not check. The descriptor stays open
// until the end of the turn, which keeps its number from being given to a new connection while the
// poll list still names it.
void GameServer::closeConn(Conn& c, const char* by) {
    if (c.dead) return;
    endFlood(c);
    c.dead = true;
    ::shutdown(c.fd, SHUT_RDWR);
    log_.write({{"event", "close"}, {"conn", c.id}, {"by", by}, {"frames", c.frames}});
    servedOne_ = true;
}

void GameServer::readFrom(Conn& c) {
    uint8_t buf[64 * 1024];
    for (;;) {
        ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n > 0) {
            c.in.insert(c.in.end(), buf, buf + n);
            continue;
        }
        if (n == 0) {
            // Whole frames that came before the end are still handled; what then remains in the
            // buffer is a frame cut short.
            takeFrames(c);
            if (!c.in.empty()) error(c, "connection closed inside a frame");
            closeConn(c, "client");
            return;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        if (errno == EINTR) continue;
        closeConn(c, "error");
        return;
    }
    takeFrames(c);
}

void GameServer::takeFrames(Conn& c) {
    size_t pos = 0;
    while (!c.dead && c.in.size() - pos >= 4) {
        const uint8_t* p = c.in.data() + pos;
        // The length is little-endian and does not count its own four bytes: 0a 00 00 00 announces
        // 10 more. The cast keeps a high top byte out of the sign bit of an int.
        uint32_t len = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        if (len < 10 || len > kMaxClientFrame) {
            error(c, "client frame length " + std::to_string(len) + " is invalid");
            // After a bad length the next frame's start is unknown, so the rest is dropped. An
            // empty buffer also spares readFrom() a second error about a cut frame.
            c.in.clear();
            closeConn(c, "server");
            return;
        }
        // With 12 bytes here and a length of 10, only 8 of the 10 have come, so the frame waits
        // for the next read.
        if (c.in.size() - pos - 4 < len) break;
        Bytes scrambled(p + 4, p + 4 + len);
        pos += 4 + len;
        if (auto f = decodeClientFrame(scrambled, key_)) handleFrame(c, *f);
    }
    // Removes all used bytes in one go after the loop, which avoids moving the rest of the buffer
    // once per frame.
    c.in.erase(c.in.begin(), c.in.begin() + static_cast<std::ptrdiff_t>(pos));
}

void GameServer::handleFrame(Conn& c, const ClientFrame& f) {
    ++c.frames;
    int seqIndex = crcTableIndex(f.seq);
    json line = {{"event", "frame"},
                 {"conn", c.id},
                 {"n", c.frames},
                 {"op", f.op},
                 {"seq", f.seq},
                 {"seqIndex", seqIndex},
                 {"body", toHex(f.body.data(), f.body.size())}};
    log_.write(line);
    // A wrong checksum or sequence is reported, but the frame still goes on to the rules.
    if (f.crc != f.computedCrc) {
        char msg[96];
        std::snprintf(msg, sizeof msg, "frame %d (op %u): checksum %08x, expected %08x", c.frames, f.op, f.crc,
                      f.computedCrc);
        error(c, msg);
    }
    if (scenario_.sequence != SequenceCheck::None) {
        if (seqIndex < 0) {
            error(c, "frame " + std::to_string(c.frames) + ": sequence id is not a CRC table entry");
        } else if (scenario_.sequence == SequenceCheck::Strict && c.lastSeqIndex >= 0 &&
                   seqIndex != (c.lastSeqIndex + 1) % 256) {
            error(c, "frame " + std::to_string(c.frames) + ": sequence index " + std::to_string(seqIndex) +
                         " follows " + std::to_string(c.lastSeqIndex));
        }
        // An id outside the table leaves the last good index as the one to compare with.
        if (seqIndex >= 0) c.lastSeqIndex = seqIndex;
    }
    for (size_t i = 0; i < scenario_.rules.size(); ++i) {
        // The first rule that passes every test answers the frame, so the order of the rules
        // matters. Uses are counted per connection here, unlike those of the order rules.
        const Rule& r = scenario_.rules[i];
        if (r.op && *r.op != f.op) continue;
        if (r.times >= 0 && c.ruleUses[i] >= r.times) continue;
        if (!meets(r.needs, c.values)) continue;
        size_t used = 0;
        std::string why;
        MatchedFields read;
        if (!matchFields(r.match, f.body, used, why, &read)) continue;
        // An exact rule also demands that its fields use up the whole body.
        if (r.exact && used != f.body.size()) continue;
        ++c.ruleUses[i];
        for (const auto& a : r.actions) {
            if (!a.echoes) {
                runAction(c, a);
                continue;
            }
            // The fields read from this frame are written into a copy, so the rule's own action
            // stays as it was for the next frame.
            Action echoed = a;
            std::string err;
            if (echoFields(echoed.frames, read, err)) runAction(c, echoed);
            else error(c, "frame " + std::to_string(c.frames) + ": " + err);
        }
        break;
    }
    // Every timer the frame started is in the log before this line.
    log_.write({{"event", "handled"}, {"conn", c.id}, {"n", c.frames}});
}

void GameServer::fireTimers() {
    const double now = nowMs();
    // Due timers are moved out first, because running one may add to timers_ and so upset a walk
    // over it.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->dueMs <= now) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // After a jump of the clock several may be due at once: they run by due time, and equal ones
    // keep their order.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.dueMs < b.dueMs; });
    for (auto& t : due) {
        Conn* c = connById(t.conn);
        // The timer of a connection that has gone is logged and then dropped.
        const bool live = c && !c->dead;
        bool again = false;
        if (live && t.push >= 0) {
            firePush(*c, t);
            again = true;
        } else if (live) {
            perform(*c, t.action);
            if (--t.remaining > 0 && t.action.everyMs > 0) {
                // Counts from the due time, so lateness does not add up. With an interval of 400
                // and a clock that jumps to 1000, the run due at 400 happens now and the one due
                // at 800 in the next turn.
                t.dueMs += t.action.everyMs;
                again = true;
            }
        }
        nlohmann::json line = {{"event", "fire"}, {"timer", t.id}, {"conn", t.conn}};
        if (again) line["next"] = t.dueMs;
        log_.write(line);
        if (again) timers_.push_back(std::move(t));
    }
}

void GameServer::run(bool once) {
    while (!stopping_ && !(stopFlag_ && *stopFlag_)) {
        // The order is fixed: the listener at 0, the clock at 1, the clients up to controlAt, the
        // control listener there and its connections after it. An unused descriptor is -1, which
        // poll ignores, so the places hold.
        std::vector<pollfd> fds;
        fds.push_back({listenFd_, POLLIN, 0});
        // The clock's stream is read first in each turn: a line the test
        // wrote before the client's frame is taken before that frame.
        fds.push_back({clockFd_, POLLIN, 0});
        for (auto& [fd, c] : conns_)
            fds.push_back({fd, static_cast<short>(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
        const size_t controlAt = fds.size();
        fds.push_back({controlFd_, POLLIN, 0});
        for (auto& c : controls_) fds.push_back({c.fd, POLLIN, 0});
        // At most 200 ms, so that a stop flag is noticed even when nothing happens.
        int timeout = 200;
        if (!following_) {
            const double now = nowMs();
            // The 0.999 rounds up to whole milliseconds: a timer due in 0.3 ms waits 1, not 0,
            // which would spin. An overdue timer gives 0.
            for (auto& t : timers_) timeout = static_cast<int>(std::clamp(t.dueMs - now + 0.999, 0.0, double(timeout)));
        }
        int rc = ::poll(fds.data(), fds.size(), timeout);
        if (rc < 0 && errno != EINTR) break;
        if (clockFd_ >= 0) readClock();
        if (rc > 0) {
            if (fds[0].revents & POLLIN) accept();
            for (size_t i = 2; i < controlAt; ++i) {
                auto it = conns_.find(fds[i].fd);
                if (it == conns_.end()) continue;
                Conn& c = *it->second;
                if (fds[i].revents & POLLOUT) flush(c);
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(c);
            }
        }
        if (rc > 0 && controlFd_ >= 0) {
            // Reading comes before accepting: an accept could make the vector grow, or reuse the
            // number of a descriptor just closed and so match a stale entry.
            for (size_t i = controlAt + 1; i < fds.size(); ++i)
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR))
                    for (auto& c : controls_)
                        if (c.fd == fds[i].fd) readControl(c);
            if (fds[controlAt].revents & POLLIN) acceptControl();
        }
        for (auto& c : controls_)
            if (c.fd >= 0 &&
                std::chrono::duration<double, std::milli>(Clock::now() - c.opened).count() > kControlWaitMs) {
                log_.write({{"event", "order"}, {"refused", "no control line came in time"}});
                answerControl(c, "refused no line came in time");
            }
        std::erase_if(controls_, [](const ControlConn& c) { return c.fd < 0; });
        // Timers run after the input of the turn, so they see the values that its frames have set.
        fireTimers();
        // The one place in the loop where client descriptors are closed and their objects freed,
        // after all use of them in this turn.
        for (auto it = conns_.begin(); it != conns_.end();) {
            if (it->second->dead) {
                ::close(it->second->fd);
                it = conns_.erase(it);
            } else {
                ++it;
            }
        }
        if (once && servedOne_) break;
    }
}

}  // namespace testserver
