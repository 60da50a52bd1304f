#pragma once

#include <cstdint>
#include <vector>

#include "VO/GeneralVOPtr.h"

// The monster groups "config/mastergroupcfg.txt".
class MasterGroupXmlUtild {
public:
    // What the caller knows of the group it builds: its order byte, its
    // combat value and whether it is fighting.
    struct Options {
        int32_t indexOrder = 0;
        int32_t forceValue = 0;
        bool isFight = false;
    };

    // The members of group groupID, in content order: fresh general records
    // placed on their seats, hidden when the member carries a third part, and
    // the talk lines (mTalk split at "|") on the first member. A miss sends the
    // notice and gives an empty list; a member whose general id has no
    // template, or whose seat is not 1 to 9, is left out (one diagnostic line).
    static std::vector<GeneralVOPtr> getGroupByID(int32_t groupID, int32_t groupIndex, Options options);
    static std::vector<GeneralVOPtr> getGroupByID(int32_t groupID, int32_t groupIndex) {
        return getGroupByID(groupID, groupIndex, Options{});
    }
};
