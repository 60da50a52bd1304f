#pragma once
// A memory socket behind a registered SocketProxy that has connected and
// been accepted, with nothing written yet: what a test needs to feed the
// client server frames and read back the requests it sends.
#include <memory>

#include "GameMvc/Proxy/SocketProxy.h"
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

}  // namespace testsupport
