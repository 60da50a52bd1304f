#pragma once
// corpsbase.cpp: the corps board's activities page, for corps.cpp.
#include <string>

namespace artgen {

// The page clip "ActivitieView" of the corps board's skin "corpsSkin".
std::string corpsActivitiesPage();

}  // namespace artgen
