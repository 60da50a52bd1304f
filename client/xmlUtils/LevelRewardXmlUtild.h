#pragma once

#include <cstdint>
#include <memory>

#include "tool/TxtDataToArray.h"

// Growth rewards of the secretary overlay. No configuration file holds them:
// the table stays unset unless someone gives it one, and every lookup then
// answers with no row.
class LevelRewardXmlUtild {
public:
    static inline std::shared_ptr<const TxtTable> table;

    // The first row with that id (columns desc and label), or no row.
    static TxtRow getLevelRewardById(int32_t id);
};
