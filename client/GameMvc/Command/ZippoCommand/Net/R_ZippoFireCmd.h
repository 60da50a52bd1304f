#pragma once
// "ZIPPO_FIRE_R" (op 1032, 4 bytes): short result index, short fire
// actions left. Floats client text 9011 with "{p0}" the index's entry of
// client text 9012 split at "," (an index outside the list names nothing)
// and "{p1}" the name of the source chosen on the fire page; then the fire
// page (when built) takes the count and re-arms, and the hall's zippo
// entry shows its red dot while fire actions are left. The blood the fire
// adds comes with the player-value update.
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"

class R_ZippoFireCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_RESULT = 9011, TEXT_RESULTS = 9012;
    static std::string message(int32_t index, const std::string& sourceName);

protected:
    void read(RecvPacket& packet) override;
};
