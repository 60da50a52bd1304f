/*
 * Keeps both directions of a connection in plain vectors and dispatches each event inside the call
 * that plays the peer, with the state already updated for the listeners.
 */
#include "rt/net/MemorySocket.h"

namespace rt {

void MemorySocket::connect(const std::string& host, uint16_t port) {
    connected_ = false;
    host_ = host;
    port_ = port;
    ++connectCalls_;
}

bool MemorySocket::write(const uint8_t* bytes, size_t length) {
    if (!connected_) return false;
    written_.insert(written_.end(), bytes, bytes + length);
    ++writeCalls_;
    return true;
}

std::vector<uint8_t> MemorySocket::readAvailable() {
    std::vector<uint8_t> out;
    // The swap empties the buffer, so no byte is handed out twice.
    out.swap(incoming_);
    return out;
}

void MemorySocket::close() { connected_ = false; }

void MemorySocket::acceptConnect() {
    connected_ = true;
    dispatchEvent(CONNECT);
}

void MemorySocket::failConnect(const std::string& why) {
    connected_ = false;
    ErrorEvent e(IO_ERROR, why);
    dispatchEvent(e);
}

void MemorySocket::feed(const std::vector<uint8_t>& bytes) { feed(bytes.data(), bytes.size()); }

void MemorySocket::feed(const uint8_t* bytes, size_t length) {
    // Stored before the event, so that a listener can read the bytes at once.
    incoming_.insert(incoming_.end(), bytes, bytes + length);
    dispatchEvent(SOCKET_DATA);
}

void MemorySocket::peerClose() {
    connected_ = false;
    dispatchEvent(CLOSE);
}

}  // namespace rt
