#pragma once
// The energy transform: the technologies in packet order (the final award
// last). So far the list and the affordability check that a new army-vote
// balance runs; the technology packets fill the list when they are built.
#include <string>
#include <vector>

#include "VO/TechnologyVO.h"
#include "rt/mvc/Facade.h"

class PlayerVO;

class TechnologyProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TechnologyProxy";

    explicit TechnologyProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<TechnologyVOPtr> technologyList;

    // Marks every entry affordable when the player's army votes reach its cost.
    void checkMoney(const PlayerVO& player);
};
