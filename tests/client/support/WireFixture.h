#pragma once
// The HUD over a connection whose socket keeps what the client writes: the
// requests are read back as whole frames and compared byte for byte with
// frames built afresh from (op, body) with the same sequence ids; server
// frames are fed to the connection. A recorder keeps the boards opened, the
// alerts and the floating messages.
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "NetTestUtil.h"
#include "rt/net/MemorySocket.h"

namespace hud {

// One request: its op and its body.
struct Sent {
    uint32_t op = 0;
    nettest::Bytes body;
    bool operator==(const Sent&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Sent& s);

// A body of little-endian fields, as the client writes them.
class Fields {
public:
    Fields& byte(int v) { return put(uint32_t(v), 1); }
    Fields& shortv(int16_t v) { return put(uint16_t(v), 2); }
    Fields& intv(int32_t v) { return put(uint32_t(v), 4); }
    Fields& str(const std::string& s);
    const nettest::Bytes& bytes() const { return bytes_; }
    operator nettest::Bytes() const { return bytes_; }

private:
    Fields& put(uint32_t v, int n);
    nettest::Bytes bytes_;
};

class WireTest : public HudTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The requests written since the last call, as (op, body); every frame
    // is also checked whole against the frame built from its op and body.
    std::vector<Sent> requests();
    // Feeds the server's frame of `op` with this body to the connection.
    void reply(uint16_t op, const nettest::Bytes& body) { socket->feed(nettest::serverFrame(op, body)); }
    // A tap on the stage at the centre of a display object.
    void tapAt(const rt::DisplayObject& target);

    std::shared_ptr<NoteLog> screens;  // SHOW_UI, SHOW_ALERT, floating messages, RECHARGE_EVENT

private:
    int firstId_ = 0;
};

}  // namespace hud
