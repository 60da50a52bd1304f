#pragma once
// The events of GameSock. "socketData" carries exactly one incoming frame
// as the packet its handler reads: the head already read, the body the
// packet's own (the one copy of the frame's bytes on their way from the
// socket). Listeners share the packet, so a reader moves its position for
// the next one; the one listener of the game is the SocketProxy.
#include <memory>
#include <string>

#include "GameLogic/Network/RecvPacket.h"
#include "rt/core/Event.h"

class GameSockEvent : public rt::EventOf<GameSockEvent> {
public:
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* RECEIVED = "socketData";

    explicit GameSockEvent(std::string type, RecvPacketPtr packet = nullptr)
        : EventOf(std::move(type)), packet(std::move(packet)) {}

    RecvPacketPtr packet;  // RECEIVED only
    std::string message;   // CLOSE: the socket layer's report
};
