#pragma once
// The mount's requests and replies. Requests carry a bool auto-buy (buy the
// missing upgrade items with gold) or nothing; replies are read whole into
// locals and committed to MountProxy at the end, so a short body changes
// nothing. Lucks travel in hundredths of a percent.
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

// "MOUNT_INFO_S" (op 507, empty): asks for the full mount record. No screen
// sends it; the server pushes the record after entering.
class S_MountInfoCmd : public RequestCommand<PacketConst::MOUNT_INFO_S> {};

// "MOUNT_UPGRADE_S" (op 508): bool auto-buy.
class S_MountUpgradeCmd : public RequestCommand<PacketConst::MOUNT_UPGRADE_S> {};

// "MOUNT_ON_OFF_S" (op 509, empty): ride or dismount.
class S_MountOnOffCmd : public RequestCommand<PacketConst::MOUNT_ON_OFF_S> {};

// "MOUNT_WEAPON_UPGRADE_S" (op 510): bool auto-buy.
class S_MountWeaponUpgradeCmd : public RequestCommand<PacketConst::MOUNT_WEAPON_UPGRADE_S> {};

// "MOUNT_SHIELD_UPGRADE_S" (op 511): bool auto-buy.
class S_MountShieldUpgradeCmd : public RequestCommand<PacketConst::MOUNT_SHIELD_UPGRADE_S> {};

// "MOUNT_INFO_R" (op 507), the full record: bool riding; short mount row id;
// short mount luck; 6 x int current mount stats (mAttack, mDefense, tAttack,
// tDefense, sAttack, hp); 3 x int current weapon stats (mAttack, tAttack,
// sAttack); 3 x int current shield stats; 6 x int bonus stats; int weapon
// row id; int weapon luck; int shield row id; int shield luck; int n, n x
// int hole states; int m, m chip entries (bool filled; filled: byte kind,
// int config id, the chip body); int hole price; int power now; int power
// at the next row.
//
// The three chains are rebuilt from the tables and their current rows take
// the record's stats. Hole and chip entries beyond the sixth have no hole:
// they are read and dropped (one line), the record reads on to its end. A
// negative count, or a chip entry that is no chip, drops the record (one
// line). A row id missing from its table leaves that chain without current
// and next row (one line); the rest of the record is kept. No notification
// follows: the tabs read the proxy when they show.
class R_MountInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "MOUNT_UPGRADE_R" (op 508): bool levelled; short luck; short new row id;
// 6 x int the mount's stats after the attempt. Sends "MOUNT_UPGRADE_CHANGE"
// with the gains against the stats the current row held before; a level-up
// while riding first sends "SELF_MOUNT_DATA_UPDATA" with the new row's id.
// A level-up to an id outside the chain keeps the current row (one line).
// Before the first full record only the luck is kept.
class R_MountUpgradeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "MOUNT_ON_OFF_R" (op 509): bool riding; int mount row id. Sends
// "MOUNT_FREIGHT_CHANGE", then "SELF_MOUNT_DATA_UPDATA" with the id.
class R_MountOnOffCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "MOUNT_WEAPON_UPGRADE_R" (op 510) and "MOUNT_SHIELD_UPGRADE_R" (op 511):
// bool levelled; short new row id; short luck (the id before the luck, the
// other way round from op 508); 3 x int stats after the attempt. A level-up
// preloads the fight effects of the new level; then
// "MOUNT_WEAPON_UPGRADE_CHANGE" or "MOUNT_SHIELD_UPGRADE_CHANGE".
class R_MountWeaponUpgradeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_MountShieldUpgradeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "MOUNT_EXT_PROPERTY_R" (op 1027): 6 x int bonus stats. No notification.
class R_MountExtPropertyCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "MOUNT_UPDATE_FORCE_R" (op 21011): int power now; int power at the next
// row. The upgrade tab's updateFightingValue follows (once it is built).
class R_MountUpdateForceCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "MOUNT_CHIP_ACTION_S" (op 1029): the body [action, hole 0-5, chip instance
// number]; on the wire short action, int hole + 1, and for action 1 (insert)
// int chip. Action 2 takes off, 3 opens. A body without action and hole, or
// an insert without a chip, sends nothing (one line).
class S_MountChipActionCmd : public RequestCommand<PacketConst::MOUNT_CHIP_ACTION_S> {
protected:
    void run(const std::vector<int32_t>& body) override;
};

// "MOUNT_CHIP_ACTION_R" (op 1029): short action; for 1, 2, 3 short hole + 1;
// for 1 the chip (byte kind, int config id, the chip body). Stores the
// change in MountProxy and sends "MOUNT_CHIP_CHNAGE" [action, hole, chip].
// Other actions, and holes outside 1-6, change nothing.
class R_MountChipActionCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
