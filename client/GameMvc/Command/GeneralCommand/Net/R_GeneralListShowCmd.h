#pragma once
// "GENERA_LLIST_R" (op 288): the fighting generals: int exploit, int the
// next training seat's price, int the intelligence book's item id, byte
// count, count int general ids. Each id is looked up in the roster (missing
// ones are skipped); the found generals and their equipment belong to
// container kind 2; the general of the first id gets the exploit and is the
// player (when the first id is missing no one is); the list replaces the
// fighting generals, the HUD's player panel is redrawn and the player
// becomes the current general (ctype 1).
// The next training seat's price goes to HometownProxy.nextTrainLableGold.
#include "GameMvc/Command/ReplyCommand.h"

class R_GeneralListShowCmd : public ReplyCommand {
public:
    static constexpr int32_t CONTAINER_KIND = 2;

protected:
    void read(RecvPacket& packet) override;
};
