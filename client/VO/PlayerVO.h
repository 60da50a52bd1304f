#pragma once

#include <memory>

#include "VO/GeneralVO.h"
#include "VO/PlayerValues.h"

// The player's own record: a general with currencies and counters. One
// instance lives for the whole run and is updated in place. Files that read
// the currencies alone include VO/PlayerValues.h and reach them through
// valuesOf.
class PlayerVO : public GeneralVO, public PlayerValues {};

using PlayerVOPtr = std::shared_ptr<PlayerVO>;
