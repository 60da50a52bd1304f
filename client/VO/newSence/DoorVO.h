#pragma once

#include <cstdint>
#include <memory>

// A door of a dungeon room; the room packets open it.
class DoorVO {
public:
    static constexpr int32_t LEFT = 1;
    static constexpr int32_t RIGHT = 2;
    static constexpr int32_t UP = 3;
    static constexpr int32_t DOWN = 4;

    int32_t index = 0;     // the door column number, 1 to 4
    int32_t dType = 0;     // side, LEFT to DOWN; 10 and above look like (type mod 10) + 6
    int32_t x = 0, y = 0;  // scene pixels
    bool visible = false;
};

using DoorVOPtr = std::shared_ptr<DoorVO>;
