#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A combat power category of the combat power board: its name and open
// index from "config/forcevaluecfg.txt", its power and grade as the server
// sends them, its place in the two-level tree and the board's view state.
class ForceValueVO;
using ForceValueVOPtr = std::shared_ptr<ForceValueVO>;

class ForceValueVO {
public:
    int32_t type = 0;
    std::string name;
    int32_t openIndex = 0;                // feature-open index of the board that raises it; 0 or less: always open
    int32_t value = 0;                    // its combat power
    int32_t level = 0;                    // its grade, kept and not shown
    int32_t upperType = 0;                // the parent category's type; 0 or less: a top-level category
    std::vector<ForceValueVOPtr> childs;  // the child categories in arrival order
    bool isOpen = false;                  // the board shows the row expanded
    bool hasOpBtn = false;                // the server lists it as one the player can improve now
    bool systemOpen = false;              // the feature-open test passed once (then it stays so)
};
