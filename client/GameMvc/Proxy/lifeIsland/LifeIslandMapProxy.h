#pragma once
// The life island chain and its occupiable islands: the islands of
// "config/lifeisland.txt" (built once, then kept; states and occupants
// change in place), the current island and the entries left. Islands 1 to
// 12 form the chain: those below the current id are passed (2), the one
// with it is current (1), those above locked (0). The islands above 12 are
// held by one player each.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/lifeIsland/IslandVo.h"
#include "rt/mvc/Facade.h"

class LifeIslandMapProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "LifeIslandMapProxy";
    static constexpr int32_t LOCKED = 0, CURRENT = 1, PASSED = 2;
    // The highest chain island; the islands above it are occupied.
    static constexpr int32_t LAST_CHAIN_ID = 12;

    explicit LifeIslandMapProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<IslandVoPtr> islands;  // table order; empty until initIsland
    IslandVoPtr currentIsland;         // the island with the current id, if any
    int32_t remainTimes = 0;           // free entries left
    int32_t vipTimes = 0;              // VIP entries left
    bool deductNeed = false;           // entering now uses an entry
    int32_t gold = 0;                  // not used

    // Fills the islands from the table when there are none yet.
    void initIsland();
    IslandVoPtr getIslandById(int32_t id) const;
    // Every island's state from the current id (an id no island has still
    // orders them).
    void updataIslandState(int32_t id);
    void addIsland(const IslandVoPtr& island);
};
