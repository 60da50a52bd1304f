#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One entry of an NPC's menu ("config/npcfunccfg.txt"). The NPC board shows
// it when openIndex is 0 or open, and acts on type.
class FuncVO {
public:
    int32_t id = 0;
    int32_t type = 0;
    std::vector<std::string> args;
    int32_t openIndex = 0;  // 0: always shown

    // The stored label underlined as a link: "<u>" + label + "</u>".
    std::string label() const { return "<u>" + label_ + "</u>"; }
    void setLabel(std::string label) { label_ = std::move(label); }
    // What the menu hands back when the entry is chosen.
    int32_t data() const { return id; }

private:
    std::string label_;
};

using FuncVOPtr = std::shared_ptr<FuncVO>;
