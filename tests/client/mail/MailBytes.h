#pragma once
// A mail header as the list replies (ops 345, 339) carry it, for the mail
// tests' fixtures.
#include <cstdint>
#include <string>

#include "PacketBytes.h"

namespace mailtest {

struct Header {
    int32_t id;
    int8_t type;
    bool read;
    std::string sender, title, time;
    bool appends;
};

inline PacketBytes& header(PacketBytes& b, const Header& h) {
    return b.i32(h.id).i8(h.type).boolean(h.read).text(h.sender).text(h.title).text(h.time).boolean(h.appends);
}

}  // namespace mailtest
