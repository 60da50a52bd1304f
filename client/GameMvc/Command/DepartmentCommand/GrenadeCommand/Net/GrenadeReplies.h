#pragma once
// The grenade workshop's replies: its state in GrenadeProxy, then the
// built pages and the main screen. Each reads its whole body before it
// stores anything, so a short body changes nothing. Integers are
// little-endian, short 16-bit and int 32-bit signed; a count the proxy
// holds unsigned takes a negative value as 0.
//
// "GRENADE_INIT_R" (op 385), pushed: int powder level, int powder
// experience, int grenade power, int shell level, int shell experience,
// int mining counts left, int purchases left, int purchase price, two ints
// not used, int reward tier, int reward amount, int last collected target,
// int price of raising the tier, int n, n target types, n source types
// (each list keeps at most GrenadeProxy::mineSourceLimit). Both rows are
// replaced; then, in this order, the grenade button's dot, the mining
// page's two counts (when that page is built), checkLogo and the hall's
// dot. The board's pages are not redrawn.
//
// "GRENADE_UPDATE_R" (op 386), the upgrade's reply: short line (1 powder,
// any other value shell), int new level, int experience, and for the
// powder an int grenade power. The line's row is replaced; its built page
// shows the new level and plays its level-up clip, and the other built
// page receives the new row; then checkLogo.
//
// "GRENADE_NUM_R" (op 1048), pushed: int line (1 powder, any other value
// shell), int experience into that line's row (dropped, one line, before
// the row is held); its built page shows the player's level again; then
// checkLogo.
#include "GameMvc/Command/ReplyCommand.h"
#include "rt/core/Limits.h"

class GrenadeProxy;

// The main screen's mining-count dots, set by every reply that changes the
// counts (the init here, the mining replies) around the workshop's prompt.
namespace MiningDots {
// The bottom-right grenade button (when the mining tab is open and the bar
// is built): showCount with the counts left and text 20120. checkLogo then
// sets the same dot again from readiness.
void grenadeButton(const GrenadeProxy& proxy);
// The activity hall's mining button (when the hall is built): its dot
// while counts are left.
void hall(const GrenadeProxy& proxy);
}  // namespace MiningDots

class R_GrenadeInitCmd : public ReplyCommand {
public:
    static inline rt::LimitNotice sourceNotice;  // one line a flood

protected:
    void read(RecvPacket& packet) override;
};

class R_GrenadeUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_GetGrenadeExpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
