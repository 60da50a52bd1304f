#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A choice of the Morvane dialogue event ("config/meetmorvanecfg.xml").
class MorvaneChooseVo {
public:
    int32_t index = 0;               // 1 to 3 are sent to the server; 4 and above end the talk
    std::string name;                // converted answer text
    int32_t effect = 0;              // played when the choice succeeds
    std::vector<std::string> sTalk;  // converted lines after a success
    std::vector<std::string> fTalk;  // and after a failure
};

using MorvaneChooseVoPtr = std::shared_ptr<MorvaneChooseVo>;
