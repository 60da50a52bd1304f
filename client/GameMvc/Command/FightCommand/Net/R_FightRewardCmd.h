#pragma once
// "FIGHT_REWARD_R" (op 770): the rewards of a won fight, four int32 award
// counters, an int32 item count and that many (int32 item id, int32 count).
// The body is read whole first, so a short one changes nothing. It marks a
// reward pending (FightProxy.isPass), fills the victory board's counters
// and items (an id that no item, chip or equipment table holds is skipped)
// and decides whether the board shows:
//
// - in a dungeon room: the room team's battle ends (TeamMemberProxy.isEnd);
//   the fortress (type 6) stops its auto-fight; no board from here;
// - on a field: the top-right buttons (back to the city above gate 4, none
//   up to it), the field auto-fight stops on gates of kind 1, 2, 3 and 5,
//   field 2 walks again; the first fight of a gate listed in
//   "hidePassBoardGate" ends here;
// - the board ("SHOW_MASK", then "SHOW_FIGHTENDONFIELD") only once the field
//   auto-fight has no runs left and the gate is above 4.
//
// While auto-fight runs are left the board waits for the last run, and so
// does the held bag-full list (isPass stays set, so the end reply does not
// show it). Where no board can follow this fight (gate 4 or lower, a
// listed first fight) the list shows at once and nothing stays pending.
//
// Items past itemLimit are left out (one diagnostic line): each would be
// built from the tables.
#include "GameMvc/Command/ReplyCommand.h"
#include "rt/core/Limits.h"

class R_FightRewardCmd : public ReplyCommand {
public:
    static constexpr uint32_t WALK_AGAIN_GATE = 2;
    static inline rt::Limit itemLimit{"fight.maxRewardItems", 32};

protected:
    void read(RecvPacket& packet) override;

private:
    void showHeldBagList();
};
