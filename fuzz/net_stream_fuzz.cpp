// The network stream: arbitrary bytes, cut into arbitrary chunks, through
// the frame reassembly and the dispatch of SocketProxy, with reply commands
// that read bodies field by field. Nothing may crash, read out of bounds or
// throw out of the socket's data report.
#include <algorithm>
#include <memory>

#include "FuzzTarget.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/ChatPacket.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"

namespace {

// Reads fields whose kinds come from the body itself until it runs out.
class GreedyReader : public rt::Command {
public:
    void execute(const rt::Notification& note) override {
        RecvPacketPtr p;
        if (auto* b = note.bodyAs<RecvPacketPtr>()) p = *b;
        else if (auto* c = note.bodyAs<ChatPacket>()) p = c->packet;
        if (!p) return;
        while (p->bytesAvailable() > 0) {
            switch (p->readUnsignedByte() % 6) {
            case 0: p->readShort(); break;
            case 1: p->readInt(); break;
            case 2: p->readStr(); break;
            case 3: p->readDouble(); break;
            case 4: p->readBytes(p->readUnsignedByte()); break;
            default: p->readBoolean(); break;
            }
        }
    }
};

}  // namespace

FUZZ_TARGET(net_stream) {
    fuzz::Quiet quiet;
    rt::Runtime::get().reset();
    auto& f = rt::Facade::getInstance();
    f.reset();
    PacketConst::SEND_COUNT = 0;
    PacketConst::PREVENT_PLUG = 0;
    for (const auto& e : PacketConst::dispatchTable())
        if (e.notification[0]) f.registerCommand<GreedyReader>(e.notification);
    f.registerCommand<R_ArgsInitCmd>(PacketConst::ARGS_INIT_R);
    auto socket = std::make_shared<rt::MemorySocket>();
    auto proxy = std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket);
    f.registerProxy(proxy);
    proxy->conToServer("127.0.0.1", 1);
    socket->acceptConnect();
    if (size > 0) {
        // The first byte sets the chunk size.
        const size_t step = 1 + data[0] % 64;
        for (size_t pos = 1; pos < size; pos += step) socket->feed(data + pos, std::min(step, size - pos));
        socket->peerClose();
    }
    rt::Runtime::get().advance(1000);
    proxy->unInit();
    f.reset();
    PacketConst::SEND_COUNT = 0;
    PacketConst::PREVENT_PLUG = 0;
    return 0;
}
