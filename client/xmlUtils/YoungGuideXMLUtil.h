#pragma once

#include <cstdint>
#include <vector>

#include "VO/YoungGuideVO.h"

// The tutorial script "config/youngguidecfg.xml": <item id="guide id"> with
// one <step …/> per step, in playing order. Every attribute is optional; an
// empty attribute counts as absent where a default applies.
class YoungGuideXMLUtil {
public:
    // New steps of every item with that id, in document order; empty (no
    // notice) when there is none.
    static std::vector<YoungGuideVOPtr> getStudyGuideByID(uint32_t id);
};
