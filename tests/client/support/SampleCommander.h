#pragma once
// The player's own record as the board tests set it up: the sample
// commander template with the tests' id, name and level.
#include "VO/GeneralVOPtr.h"

namespace testsupport {

// The player's own record takes template 10101's values as the commander
// 1001, "铁壁", level 12. False when the template is in no table.
bool takeSampleCommander(PlayerVO& self);

}  // namespace testsupport
