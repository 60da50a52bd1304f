#pragma once
// The mount's protocol and screens on the shipped tables: the item fixture
// (tables, item skins, generals, a memory socket) with the player on
// vocation 1, the mount proxy and the mount's commands as the registry binds
// them, and a recorder of the mount's notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/MountBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Command/mount/Net/MountCommands.h"
#include "GameMvc/Command/mount/SelfMountUpdataCmd.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "ItemsFixture.h"
#include "NetTestUtil.h"
#include "VO/GeneralFight.h"
#include "VO/PlayerValues.h"
#include "VO/VocationVO.h"

namespace mounttest {

using namespace itemstest;

// A chip entry of the full record or of the insert reply: kind 3, the
// config id and the chip body (instance, stack, locked, expiry, power,
// level, chip lock).
inline PacketBytes chipBody(int32_t configId, int32_t instance, bool chipLock = false, int32_t power = 40) {
    PacketBytes b;
    b.i8(3).i32(configId).i32(instance).i16(1).boolean(false).i32(0).i32(power).i32(1).boolean(chipLock);
    return b;
}

// The full mount record (op 507) with the given holes and chip entries
// (each entry a filled chip or none).
struct MountRecord {
    bool riding = true;
    int16_t mountId = 1, luck = 1200;
    std::vector<int32_t> mountStats{31, 21, 16, 14, 11, 310};
    std::vector<int32_t> weaponStats{22, 0, 0}, shieldStats{0, 21, 0};
    std::vector<int32_t> bonus{1, 2, 3, 4, 5, 6};
    int32_t weaponId = 1101, weaponLuck = 300, shieldId = 1201, shieldLuck = 450;
    std::vector<int32_t> holes{1, 1, 1, 1, -1, -1};
    std::vector<std::optional<PacketBytes>> chips{chipBody(310000101, 501), std::nullopt};
    int32_t holeMoney = 50, power = 1234, nextPower = 2345;

    PacketBytes body() const {
        PacketBytes b;
        b.boolean(riding).i16(mountId).i16(luck);
        for (auto v : mountStats) b.i32(v);
        for (auto v : weaponStats) b.i32(v);
        for (auto v : shieldStats) b.i32(v);
        for (auto v : bonus) b.i32(v);
        b.i32(weaponId).i32(weaponLuck).i32(shieldId).i32(shieldLuck);
        b.i32(int32_t(holes.size()));
        for (auto v : holes) b.i32(v);
        b.i32(int32_t(chips.size()));
        for (const auto& c : chips) {
            b.boolean(bool(c));
            if (c) b.append(*c);
        }
        b.i32(holeMoney).i32(power).i32(nextPower);
        return b;
    }
};

class MountFixture : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        auto self = generals->selfGeneral();
        fightOf(*self).vocation = std::make_shared<VocationVO>();
        fightOf(*self).vocation->id = 1;
        valuesOf(*self).gold = 100, valuesOf(*self).armyVotes = 100000;
        auto& f = rt::Facade::getInstance();
        mount = std::make_shared<MountProxy>();
        f.registerProxy(mount);
        f.registerCommand<S_MountInfoCmd>(PacketConst::MOUNT_INFO_S);
        f.registerCommand<S_MountUpgradeCmd>(PacketConst::MOUNT_UPGRADE_S);
        f.registerCommand<S_MountOnOffCmd>(PacketConst::MOUNT_ON_OFF_S);
        f.registerCommand<S_MountWeaponUpgradeCmd>(PacketConst::MOUNT_WEAPON_UPGRADE_S);
        f.registerCommand<S_MountShieldUpgradeCmd>(PacketConst::MOUNT_SHIELD_UPGRADE_S);
        f.registerCommand<S_MountChipActionCmd>(PacketConst::MOUNT_CHIP_ACTION_S);
        f.registerCommand<R_MountInfoCmd>(PacketConst::MOUNT_INFO_R);
        f.registerCommand<R_MountUpgradeCmd>(PacketConst::MOUNT_UPGRADE_R);
        f.registerCommand<R_MountOnOffCmd>(PacketConst::MOUNT_ON_OFF_R);
        f.registerCommand<R_MountWeaponUpgradeCmd>(PacketConst::MOUNT_WEAPON_UPGRADE_R);
        f.registerCommand<R_MountShieldUpgradeCmd>(PacketConst::MOUNT_SHIELD_UPGRADE_R);
        f.registerCommand<R_MountExtPropertyCmd>(PacketConst::MOUNT_EXT_PROPERTY_R);
        f.registerCommand<R_MountUpdateForceCmd>(PacketConst::MOUNT_UPDATE_FORCE_R);
        f.registerCommand<R_MountChipActionCmd>(PacketConst::MOUNT_CHIP_ACTION_R);
        f.registerCommand<SelfMountUpdataCmd>(EventConst::SELF_MOUNT_DATA_UPDATA);
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{"MOUNT_UPGRADE_CHANGE", "MOUNT_WEAPON_UPGRADE_CHANGE",
                                     "MOUNT_SHIELD_UPGRADE_CHANGE", "MOUNT_FREIGHT_CHANGE", "SELF_MOUNT_DATA_UPDATA",
                                     "MOUNT_CHIP_CHNAGE", "MOUNT_FORCE_CHANGE"},
            "MountNotes");
        f.registerMediator(notes);
    }
    void TearDown() override {
        notes.reset(), mount.reset();
        ItemsFixture::TearDown();
    }

    void feed(uint16_t op, const PacketBytes& body) { socket->feed(body.frame(op)); }
    void record(const MountRecord& r = {}) { feed(PacketConst::MOUNT_INFO, r.body()); }

    // The requests written since the last call, decoded.
    std::vector<nettest::ClientFrame> sent() {
        auto frames = nettest::clientFrames(socket->written());
        socket->clearWritten();
        return frames;
    }

    std::shared_ptr<MountProxy> mount;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

}  // namespace mounttest
