/*
 * Reads back what the client wrote to the test socket as (op, body) pairs, and builds expected
 * bodies in the same byte order. The global packet counter BasePacket::spIndex ties the steps
 * together: SetUp notes its value once connected, requests() rewinds it to rebuild the frames with
 * their own ids and then puts it back, and TearDown sets it to 0.
 */
#include "WireFixture.h"
#include "ConnectedSocket.h"

#include <iomanip>
#include <ostream>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "sdk/ServerInfoUtils.h"

namespace hud {

// std::hex stays on the stream while setw holds for one value, hence the width per byte and the
// std::dec at the end.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
    out << "op " << s.op << " [";
    for (uint8_t b : s.body) out << std::hex << std::setw(2) << std::setfill('0') << int(b);
    return out << std::dec << "]";
}

// The 16-bit length counts bytes: "ab" becomes 02 00 61 62.
Fields& Fields::str(const std::string& s) {
    put(uint32_t(s.size()), 2);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
}

// Low byte first: put(473, 2) appends d9 01.
Fields& Fields::put(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
    return *this;
}

void WireTest::SetUp() {
    HudTest::SetUp();
    ServerInfoUtils::serverType = 1;
    connect();
    firstId_ = BasePacket::spIndex;
    screens = recordNotes(
        {EventConst::SHOW_UI, EventConst::SHOW_ALERT, EventConst::SYSTEM_MESSAGE_ADD, EventConst::RECHARGE_EVENT},
        "HudTestScreens");
}

void WireTest::TearDown() {
    if (auto connection = rt::find<SocketProxy>()) connection->unInit();
    BasePacket::spIndex = 0;
    HudTest::TearDown();
}

std::vector<Sent> WireTest::requests() {
    const nettest::Bytes written = socket->written();
    socket->clearWritten();
    std::vector<Sent> out;
    nettest::Bytes rebuilt;
    const int next = BasePacket::spIndex;
    // Rebuilding a frame takes an id from the counter, so it must start where the unread frames
    // started.
    BasePacket::spIndex = firstId_;
    size_t pos = 0;
    while (pos + 4 <= written.size()) {
        const uint32_t len =
            written[pos] | (written[pos + 1] << 8) | (written[pos + 2] << 16) | (uint32_t(written[pos + 3]) << 24);
        // After its 4-byte length a frame needs at least 10 bytes: the op stands at offset 4, the
        // body from 10 on.
        if (len < 10 || pos + 4 + len > written.size()) {
            ADD_FAILURE() << "a broken frame at byte " << pos;
            break;
        }
        rt::ByteArray rest(written.data() + pos + 4, len);
        SendPacket().decodeData(rest, rest.length());
        const uint8_t* p = rest.data();
        Sent s{uint32_t(p[4] | (p[5] << 8)), nettest::Bytes(p + 10, p + len)};
        SendPacket frame;
        frame.writeBytes(std::span<const uint8_t>(s.body));
        const nettest::Bytes again = nettest::bytes(*frame.toByteArray(s.op));
        rebuilt.insert(rebuilt.end(), again.begin(), again.end());
        out.push_back(std::move(s));
        pos += 4 + len;
    }
    EXPECT_EQ(pos, written.size()) << "bytes after the last whole frame";
    EXPECT_EQ(rebuilt, nettest::Bytes(written.begin(), written.begin() + long(pos)))
        << "the frames as the client builds them";
    // Fails if the client used up an id without writing a frame for it.
    EXPECT_EQ(BasePacket::spIndex, next);
    BasePacket::spIndex = next;
    firstId_ = next;
    return out;
}

void WireTest::tapAt(const rt::DisplayObject& target) {
    const rt::Rect r = target.getBounds(stage.get());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
}

}  // namespace hud
