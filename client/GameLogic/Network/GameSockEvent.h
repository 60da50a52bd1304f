#pragma once
// The events of GameSock. "socketData" carries exactly one incoming frame,
// its length field included, in a buffer of its own.
#include <memory>
#include <string>

#include "rt/codec/ByteArray.h"
#include "rt/core/Event.h"

class GameSockEvent : public rt::EventOf<GameSockEvent> {
public:
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* RECEIVED = "socketData";

    explicit GameSockEvent(std::string type, std::shared_ptr<const rt::ByteArray> data = nullptr)
        : EventOf(std::move(type)), data(std::move(data)) {}

    std::shared_ptr<const rt::ByteArray> data;  // RECEIVED only
    std::string message;                        // CLOSE: the socket layer's report
};
