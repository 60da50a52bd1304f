#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/TalkVO.h"

// The lines and captions of the intro cut-scenes "config/cgcfg.xml":
// <item id="…" desc="caption"> with <step talk="…" align="…" roleName="…"
// roleImg="…" xScale="…"/> children.
class CGXmlUtil {
public:
    // One new line per step of the items with that id, in document order;
    // empty when there is none.
    static std::vector<TalkVOPtr> getCgTalkByID(uint32_t id);
    // The converted caption of the first item with that id; nothing when
    // there is none.
    static std::optional<std::string> getCgDescByID(uint32_t id);
};
