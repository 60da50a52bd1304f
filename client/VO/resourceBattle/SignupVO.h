#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One corps signed up for a resource battle site: the wire's index text
// (kept, not shown), its name and level, its attack position (from 1) and
// whether it is the own corps (by name).
class SignupVO {
public:
    std::string index;
    std::string name;
    int32_t level = 0;
    int32_t order = 0;
    bool isMyArmyGroup = false;
};

using SignupVOPtr = std::shared_ptr<SignupVO>;
