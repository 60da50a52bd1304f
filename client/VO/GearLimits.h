#pragma once
// What one general's records may make the client hold.
#include "rt/core/Limits.h"

namespace gearlimits {

// The pieces a general wears, at most: a record or a packet with more has
// the rest read and left out.
inline rt::Limit equipLimit{"general.maxEquips", 32};

}  // namespace gearlimits
