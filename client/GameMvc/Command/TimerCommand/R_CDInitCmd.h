#pragma once
// "CD_INIT_R": the server's cool-downs at the start of a session, an int32
// count and that many entries; then "ACTIVITY_COUNT_CHANGE".
//
// An entry is int32 type, int32 seconds left and a boolean: the server's
// in-cool-down flag. Type 1 is the arena challenge (ChallengeProxy), type 2
// the grenade mine (GrenadeProxy); the owner stores the end as the client
// clock in seconds plus the seconds left, the fraction cut, and the flag.
// Entries of other types are read and left. A short body changes nothing.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_CDInitCmd : public ReplyCommand {
public:
    static constexpr int32_t CHALLENGE = 1;
    static constexpr int32_t GRENADE_MINE = 2;

    struct Entry {
        int32_t type = 0;
        int32_t secondsLeft = 0;
        bool inCd = false;
    };
    static Entry readEntry(RecvPacket& packet);
    // Writes the entry into its owner (nothing for other types or a missing
    // owner).
    static void write(const Entry& entry);
    // Reads one entry, writes it to its owner and returns its type.
    static int32_t readCd(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;
};
