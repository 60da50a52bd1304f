#pragma once
// The scenes' tile model: every step is allowed. The walk mask is kept by
// the actors' own wall probe while they walk, not by the search, so a search
// over this model always yields the diagonal-then-straight path of AStar.
//
// `map` is carried for whoever set it and never consulted.
#include <utility>
#include <vector>

#include "tool/map/IMapTileModel.h"

class MapTileModel : public IMapTileModel {
public:
    using Grid = std::vector<std::vector<int>>;

    const Grid& map() const { return map_; }
    void setMap(Grid map) { map_ = std::move(map); }

    int isBlock(int, int, int, int) const override { return 1; }

private:
    Grid map_;
};
