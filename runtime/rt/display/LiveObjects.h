#pragma once
// How many display objects exist now. A program ends its display tree
// before main returns; what is still counted then would die in a static
// destructor, after the tables its destructor may reach.
#include <cstddef>

namespace rt {

size_t displayObjectsAlive();

}  // namespace rt
