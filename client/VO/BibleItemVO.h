#pragma once

#include <cstdint>
#include <string>

// One row of a war bible tab.
class BibleItemVO {
public:
    std::string name;
    int32_t star = 0;  // rating; the row shows up to this many stars
    std::string link;  // text of the row's link
    int32_t type = 0;  // link type: selects the open test and the link's action
    bool isOpen = false;
};
