#pragma once
// A memory socket behind a registered SocketProxy that has connected and
// been accepted, with nothing written yet: what a test needs to feed the
// client server frames and read back the requests it sends.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GameMvc/Proxy/SocketProxy.h"
#include "NetTestUtil.h"
#include "PacketBytes.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"

namespace testsupport {

inline std::shared_ptr<rt::MemorySocket> connectedSocket() {
    auto socket = std::make_shared<rt::MemorySocket>();
    auto sockets = std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket);
    rt::Facade::getInstance().registerProxy(sockets);
    sockets->conToServer("127.0.0.1", 1);
    socket->acceptConnect();
    socket->clearWritten();
    return socket;
}

// Feeds the server's frame of `op` with this body to the connection.
inline void feedReply(rt::MemorySocket& socket, uint16_t op, const PacketBytes& body) {
    const RecvPacket p = body.packet(op);
    const rt::ByteArray& content = p.content();
    socket.feed(nettest::serverFrame(op, nettest::Bytes(content.data(), content.data() + content.length())));
}

// A frame the client wrote: its op and its body, unscrambled.
using WireFrame = nettest::ClientFrame;

// The frames the client wrote since the last call (a broken one fails the
// test).
inline std::vector<WireFrame> takeRequests(rt::MemorySocket& socket) {
    std::vector<uint8_t> w = socket.written();
    socket.clearWritten();
    bool whole = true;
    auto frames = nettest::clientFrames(w, &whole);
    if (!whole) ADD_FAILURE() << "a broken frame";
    return frames;
}

}  // namespace testsupport
