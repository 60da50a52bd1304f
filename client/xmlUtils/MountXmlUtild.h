#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VO/mount/MountVo.h"

// The mount levels "config/mountcfg.txt" and the mount weapon and shield
// chains "config/mountwaponupgradecfg.txt".
class MountXmlUtild {
public:
    // Every mount level, in file order.
    static std::vector<MountVoPtr> getAllMountInfo();
    // The mount level of that id, or null.
    static MountVoPtr getMountInfoById(int32_t id);
    // The level's name; "" with the miss notice.
    static std::string getNameById(int32_t id);

    // The chain of one vocation, in file order: configType 1 the weapon, 2
    // the shield.
    static std::vector<MountWaponupGradeVoPtr> getMontWaponUpgradesByVocationId(int32_t configType,
                                                                                int32_t vocationId);
};
