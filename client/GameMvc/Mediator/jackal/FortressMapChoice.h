#pragma once
// What the fortress auto-fight board asks of the fortress list board
// (JackalMediator): the map cell chosen on it, and the flag its auto
// button sets so that the next fortress room to load opens the auto-fight
// board (that board clears it when it opens).
//
// While no list board is registered, or it has no chosen cell, the
// auto-fight board keeps pass-now hidden.
#include <cstdint>
#include <optional>

class FortressMapChoice {
public:
    static constexpr const char* NAME = "JackalMediator";

    struct Map {
        int32_t index = 0;        // the map's index in the fortress list
        bool isOpenAuto = false;  // the map may be passed at once
    };

    // The chosen map cell; none before the board is built or while no
    // cell is chosen.
    virtual std::optional<Map> selectedMap() const = 0;

    bool isClickAutoBtn = false;

protected:
    ~FortressMapChoice() = default;
};
