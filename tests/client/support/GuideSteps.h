#pragma once
// Tutorial steps built in a test, as the script would hold them.
#include <cstdint>
#include <functional>
#include <memory>

#include "VO/YoungGuideVO.h"

namespace testsupport {

// A step of that type, its other fields as `fill` sets them (code defaults
// otherwise: empty texts, false, 0).
inline YoungGuideVOPtr guideStep(int32_t type, const std::function<void(YoungGuideVO&)>& fill = {}) {
    auto s = std::make_shared<YoungGuideVO>();
    s->type = type;
    if (fill) fill(*s);
    return s;
}

}  // namespace testsupport
