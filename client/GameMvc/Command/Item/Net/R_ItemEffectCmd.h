#pragma once
// Op 310: int config id of the item the player used. Its effect clip, the
// class "itemEffect_" + the item's effect id of the library of the same
// name, plays once at the stage centre on the effect layer: the library is
// loaded first when needed, behind the load bar (client text 7081). The
// clip is taken off again when it signals "stop" or reaches its last frame.
// A library the loader list lacks, or one without that clip, shows nothing
// (one diagnostic line).
#include "GameMvc/Command/ReplyCommand.h"

class R_ItemEffectCmd : public ReplyCommand {
public:
    static constexpr const char* PREFIX = "itemEffect_";
    static constexpr uint32_t LOAD_TEXT = 81;

protected:
    void read(RecvPacket& packet) override;
};
