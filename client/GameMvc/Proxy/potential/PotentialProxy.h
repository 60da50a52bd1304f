#pragma once
// The gene transform: the six potentials in slot order (the final award
// last). So far the list and the affordability check that a new army-vote
// balance runs; the capacity packets fill the list when they are built.
#include <string>
#include <vector>

#include "VO/potential/PotentialTreeVo.h"
#include "rt/mvc/Facade.h"

class PlayerVO;

class PotentialProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "PotentialProxy";

    explicit PotentialProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<PotentialTreeVoPtr> potentialList;

    // Marks every entry affordable when the player's army votes reach its cost.
    void checkMoney(const PlayerVO& player);
};
