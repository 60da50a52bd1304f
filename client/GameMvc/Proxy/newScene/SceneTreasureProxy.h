#pragma once
// The treasures waiting for the next field or room to place them (the
// treasure announcement keeps only the latest), and the open request.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VO/TreasureVO.h"
#include "rt/mvc/Facade.h"

class SceneTreasureProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SceneTreasureProxy";

    explicit SceneTreasureProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Empty (no list) when nothing waits; the scene that places them
    // empties it.
    std::optional<std::vector<TreasureVOPtr>> treasures;

    // The open request: op 536 with the id as an int.
    void sendTreasure(uint32_t id);
    // The first pending treasure with that index, or null.
    TreasureVOPtr getTreasureVO(int32_t index) const;
};
