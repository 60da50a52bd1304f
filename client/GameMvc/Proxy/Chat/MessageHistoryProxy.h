#pragma once
// The texts the player sent, newest first, at most ten, each in the form in
// which the input control exports a plain line; a text sent again moves to
// the front.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "rt/mvc/Facade.h"

class MessageHistoryProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MessageHistoryProxy";
    static constexpr size_t maxCount = 10;

    explicit MessageHistoryProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    void addMessage(std::string_view text);
    const std::deque<std::string>& messages() const { return messages_; }

    // The exported form of a plain line.
    static std::string wrap(std::string_view text);

private:
    std::deque<std::string> messages_;
};
