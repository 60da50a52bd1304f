#pragma once
// The name of a request together with the op it sends, as the op table
// pairs them (packet_ops.tsv): PacketConst::LOGIN_S is the request of op
// PacketConst::LOGIN. A request command names only the notification
// (RequestCommand<PacketConst::LOGIN_S>) and sends its op, so that the two
// cannot differ. A request name that no op or several ops share is a plain
// rt::Note.
#include <cstdint>

#include "rt/mvc/Note.h"

namespace PacketConst {

template <class B>
struct Request : rt::Note<B> {
    std::uint32_t op;
};

}  // namespace PacketConst
