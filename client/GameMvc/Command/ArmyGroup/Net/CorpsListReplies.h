#pragma once
// The corps list replies, into ArmyGroupListProxy:
//   op 2050 byte n, n texts (the corps the player has applied to), short m,
//     m list entries: the names become groupNames, each entry's applied flag
//     1 when its name is among them; the entries become the list. Nothing is
//     sent: the list tab shows it when next shown.
//   op 2052 byte kind, text name: 1 the player applied to that corps, 2 the
//     application went (only for a name held), 3 all applications went;
//     then the page is shown again.
//   op 2067 byte kind: 1 a list entry is added (flag 0), 2 text name, that
//     entry removed, 3 a list entry updates the held one of its id; then the
//     page is shown again.
// Ops 2052 and 2067 before the first 2050 change nothing.
#include "GameMvc/Command/ReplyCommand.h"
#include "rt/core/Limits.h"

class R_CorpsListInitCmd : public ReplyCommand {
public:
    // Corps the list holds; op 2050 keeps the first ones, op 2067 adds none past it.
    static inline rt::Limit entryLimit{"corps.maxListEntries", 5000};
    // Corps names the player's applications hold.
    static inline rt::Limit applicationLimit{"corps.maxApplications", 256};

protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsMyApplicationListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsListUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
