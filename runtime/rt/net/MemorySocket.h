#pragma once
// An in-memory socket for tests and tools: the program plays the peer.
// connect() only records the target; acceptConnect(), feed(), peerClose()
// and failConnect() raise the events a real socket would.
#include <string>
#include <vector>

#include "rt/net/Socket.h"

namespace rt {

class MemorySocket : public Socket {
public:
    void connect(const std::string& host, uint16_t port) override;
    bool connected() const override { return connected_; }
    bool write(const uint8_t* bytes, size_t length) override;
    size_t bytesAvailable() const override { return incoming_.size(); }
    std::vector<uint8_t> readAvailable() override;
    void close() override;

    // ---- the peer's side
    void acceptConnect();                          // raises "connect"
    void failConnect(const std::string& why);      // raises "ioError"
    void feed(const std::vector<uint8_t>& bytes);  // raises "socketData"
    void feed(const uint8_t* bytes, size_t length);
    void peerClose();  // raises "close"

    const std::vector<uint8_t>& written() const { return written_; }
    void clearWritten() { written_.clear(); }
    int writeCalls() const { return writeCalls_; }
    const std::string& host() const { return host_; }
    uint16_t port() const { return port_; }
    int connectCalls() const { return connectCalls_; }

private:
    bool connected_ = false;
    std::vector<uint8_t> incoming_;
    std::vector<uint8_t> written_;
    int writeCalls_ = 0;
    int connectCalls_ = 0;
    std::string host_;
    uint16_t port_ = 0;
};

}  // namespace rt
