#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A corps activity and the corps level that opens it.
class ArmyGroupActivitieVo {
public:
    int32_t id = 0;
    int32_t openLevel = 0;
    std::string name;
    std::string desc;  // converted
    std::string img;
    std::string desc1;  // converted
};

using ArmyGroupActivitieVoPtr = std::shared_ptr<ArmyGroupActivitieVo>;
