#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/jackal/JackalVO.h"

// The stages of the underground fortress "config/jackalcfg.txt".
class JackalCfgUtild {
public:
    // One stage per row, in file order; index is the row's position from 0.
    static std::vector<JackalVOPtr> getJackalList();
    // The name of the first stage with that id; nothing (no notice) when the
    // table lacks it.
    static std::optional<std::string> getNameById(int32_t id);
};
