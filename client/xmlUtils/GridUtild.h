#pragma once

#include <cstdint>
#include <vector>

#include "VO/GridVO.h"

// The cell opening tables of the bag "config/backpackgrid.txt" and of the
// depot "config/depotgrid.txt". A cell's time is the table's value less 1
// (never below 0); its reward column is "exp:armyVotes".
class GridUtild {
public:
    // The cells with startID < id <= endID, in file order.
    static std::vector<GridVOPtr> getBackpackGrids(int32_t startID, int32_t endID);
    static std::vector<GridVOPtr> getDepotGrids(int32_t startID, int32_t endID);
    // One cell, or null.
    static GridVOPtr getBackpackGridByID(int32_t id);
    static GridVOPtr getDepotGridByID(int32_t id);
};
