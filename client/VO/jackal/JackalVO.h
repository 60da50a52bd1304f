#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A stage of the underground fortress ("config/jackalcfg.txt"); the
// fortress packets add its progress.
class JackalVO {
public:
    int32_t index = 0;  // position in the file, from 0
    int32_t id = 0;
    int32_t cost = 0;
    std::string name;
    std::string tipNormal;
    std::string tipDisabled;
};

using JackalVOPtr = std::shared_ptr<JackalVO>;
