#pragma once
// Grid path finder over square cells (the scenes use 18 px cells). Each
// walking actor owns one, made by its scene with the scene's shared tile
// model.
//
// The search is an A* with straight steps costing 10 and diagonal steps 14,
// and a heuristic of the Manhattan distance times 10. That heuristic ignores
// diagonals and so overestimates wherever one would help: the search runs
// greedily toward the end cell and, on open ground, takes about one node per
// cell of the longer offset instead of flooding the area around it. Over a
// tile model that allows every step the path is always
// min(|dx|, |dy|) diagonal steps toward the end cell, then the remaining
// straight steps along the longer axis.
//
// Ties are settled by a fixed neighbour order (right, down, left, up, then
// the four diagonals) and a 1-based binary heap that moves an entry only
// past a strictly greater score, so equal offsets always give equal paths.
// A diagonal is taken only when the tile model allows both orthogonal steps
// beside it, so a path never cuts the corner of a refused step.
//
// At most maxTry nodes are taken from the open list per search; one more
// gives up with no path. Searches in turn never see each other: the memory
// of their notes, nodes and open list is kept for the next search of the
// thread, each search marking what it wrote as its own.
//
// Over a walk mask (GridTileModel) the search reads the mask directly and
// keeps one note per cell; a cell of another region than the start, or one
// that is not free, is answered with no path at once.
#include <memory>
#include <optional>
#include <vector>

#include "tool/map/IMapTileModel.h"

class GridTileModel;

class AStar {
public:
    static constexpr int COST_STRAIGHT = 10;
    static constexpr int COST_DIAGONAL = 14;
    // Slots of a cell's note entry: [node id, open, closed].
    static constexpr int NOTE_ID = 0;
    static constexpr int NOTE_OPEN = 1;
    static constexpr int NOTE_CLOSED = 2;
    static constexpr int DEFAULT_MAX_TRY = 500;

    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };
    using Path = std::vector<Cell>;

    explicit AStar(std::shared_ptr<const IMapTileModel> tileModel, int maxTry = DEFAULT_MAX_TRY);

    // The largest number of nodes one search may take from the open list;
    // 0 or less makes every search fail, even from a cell to itself.
    int maxTry() const { return maxTry_; }
    void setMaxTry(int n) { maxTry_ = n; }

    // The cells from the start cell to the end cell, both included, in
    // walking order ([start] when they are the same cell); nothing when the
    // try limit is exceeded or no path exists under the tile model. Cell
    // coordinates may be negative; a step that would leave the int range is
    // never taken.
    std::optional<Path> find(int startX, int startY, int endX, int endY) const;

private:
    std::shared_ptr<const IMapTileModel> tileModel_;
    const GridTileModel* grid_;  // the tile model when it is a walk mask
    int maxTry_;
};
