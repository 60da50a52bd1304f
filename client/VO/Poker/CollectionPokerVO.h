#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A collectable card of the card album.
class CollectionPokerVO {
public:
    static constexpr uint32_t PEOPLE = 1;
    static constexpr uint32_t SCENE = 0;

    int32_t suit = 0;
    int32_t id = 0;
    uint32_t type = 0;  // PEOPLE or SCENE
    int32_t valueType = 0;
    int32_t valuePoint = 0;
    int32_t gateID = 0;
    uint32_t maxNum = 0;
    std::string tip;       // converted
    std::string findPath;  // converted
};

using CollectionPokerVOPtr = std::shared_ptr<CollectionPokerVO>;
