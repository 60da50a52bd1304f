#pragma once
// The sound settings on the wire, op 273 both ways, an int of flags:
//   out "GAME_SET_S" (no body): bit value 1 when music does not play now,
//       plus bit value 2 when sound effects do not play now. The server
//       flips both and answers; the client changes nothing until then.
//   in  "GAME_SET_R": music plays exactly when bit value 1 is set and sound
//       effects exactly when bit value 2 is set (through SoundTool). A reply
//       is applied as it comes, whichever request it answers.
#include <cstdint>

#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_SettingCmd : public RequestCommand<PacketConst::GAME_SET_S> {
public:
    // The flags the request sends for the sound as it is now.
    static int32_t flags();

protected:
    void run() override;
};

class R_SettingCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
