#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// One VIP level of "config/vip.xml": the level and the paid gold in total
// that it needs.
class VipVO {
public:
    uint32_t id = 0;
    int32_t gold = 0;
};

// One row of the VIP privilege table: the privilege and its value per VIP
// level. desc[0] to desc[9] stand for VIP levels 1 to 10 ("0" shows a "no"
// mark, "-1" a "yes" mark, any other text is shown converted); desc[10] is
// the tooltip of the privilege name ("" for none). Texts are as written.
class VipDescVO {
public:
    std::string name;
    std::array<std::string, 11> desc;
};

using VipVOPtr = std::shared_ptr<VipVO>;
