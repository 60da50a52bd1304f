#pragma once
// A named part of a skin instance that code relies on: the part, or null
// and one diagnostic line saying who looked for which part.
#include <memory>
#include <string_view>

#include "rt/display/DisplayObject.h"

namespace rt {

std::shared_ptr<DisplayObject> skinPart(const DisplayObject* skin, std::string_view name, std::string_view who);

}  // namespace rt
