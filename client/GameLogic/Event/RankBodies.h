#pragma once
// "RANK_SHOW_COMBLIST": a tapped row of the ranking board asks for its menu,
// with the row's kind (0 power and points, 1 level, 2 mount and zippo, 3
// gate; 4 a corps) and the name of the player or corps it shows. The name
// declares this type (EventConst.tsv); only this header defines it.
#include <cstdint>
#include <string>

struct RankMenuRequest {
    static constexpr int32_t CORPS = 4;

    int32_t kind = 0;
    std::string name;
};
