#pragma once
// What a path search asks of the ground: whether one step between two
// neighbouring cells is allowed.

class IMapTileModel {
public:
    virtual ~IMapTileModel() = default;
    // 1 when the step from cell (fromX, fromY) to the neighbouring cell
    // (toX, toY) is allowed, any other value when it is not. Despite the
    // name, 1 means passable.
    virtual int isBlock(int fromX, int fromY, int toX, int toY) const = 0;
};
