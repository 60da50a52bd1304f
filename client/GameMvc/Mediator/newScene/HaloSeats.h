#pragma once
// The line-up halos the walkable scenes share (the field and the dungeon
// room): one HaloCell per row of the line-up at its seat offset, the
// occupied seats numbered 1, 2, 3 … in seat order.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/display/Geometry.h"

class HaloCell;
namespace rt {
class Sprite;
}

namespace haloseats {

// The offset of seat 0-8 (L_Points; seats past 8 take 8's).
const rt::Point& seatOffset(uint32_t seat);
// The rows sorted by seat, ascending (stable).
void sortBySeat(std::vector<FormationRow>& rows);
// Empties the layer and makes one cell per row (rows sorted by seat).
void build(const std::vector<FormationRow>& rows, std::vector<std::shared_ptr<HaloCell>>& cells, rt::Sprite& layer);
// A cell for each listed seat that has none, at its offset; the cells of
// seats no longer listed go; the kept ones return to their offsets.
void sync(const std::vector<FormationRow>& rows, std::vector<std::shared_ptr<HaloCell>>& cells, rt::Sprite& layer);
// Each seat's cell shows whether a general sits there and, if one does,
// its place in the attack order (rows sorted by seat).
void number(const std::vector<FormationRow>& rows, const std::vector<std::shared_ptr<HaloCell>>& cells);

}  // namespace haloseats
