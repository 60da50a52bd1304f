#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A combat power category of the combat power board.
class ForceValueVO {
public:
    int32_t type = 0;
    std::string name;
    int32_t openIndex = 0;  // feature-open index of the board that raises it
};

using ForceValueVOPtr = std::shared_ptr<ForceValueVO>;
