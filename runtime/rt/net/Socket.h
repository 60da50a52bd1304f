#pragma once
// A byte-stream connection of the runtime. Events (all plain rt::Event
// unless noted):
//   "connect"     the connection is established
//   "close"       the peer closed the connection or it was lost (not raised
//                 by close() on this side)
//   "ioError"     the connection attempt failed (an rt::ErrorEvent)
//   "socketData"  bytes have arrived; read them with readAvailable()
// Everything happens on the one thread, from the runtime's pollers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"

namespace rt {

class Socket : public EventDispatcher {
public:
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SOCKET_DATA = "socketData";

    // Starts connecting; the outcome arrives later as "connect" or "ioError".
    // A connection that is open or being opened is closed first, silently.
    virtual void connect(const std::string& host, uint16_t port) = 0;
    virtual bool connected() const = 0;
    // Queues the bytes for writing and starts writing them at once. Returns
    // false (dropping them) when not connected.
    virtual bool write(const uint8_t* bytes, size_t length) = 0;
    virtual size_t bytesAvailable() const = 0;
    // Every byte received and not yet read.
    virtual std::vector<uint8_t> readAvailable() = 0;
    // Closes without raising "close". Unwritten bytes are dropped.
    virtual void close() = 0;
};

}  // namespace rt
