/*
 * Keeps a vector of cells and the children of a display layer in step with the rows of the
 * line-up. build starts both afresh, while sync touches only the seats that differ. Both end in
 * number, which counts along the rows in the order given, so the rows must already be sorted by
 * seat.
 */
#include "GameMvc/Mediator/newScene/HaloSeats.h"

#include <algorithm>

#include "rt/display/Sprite.h"
#include "tool/PointTool.h"
#include "view/newScene/HaloCell.h"

namespace haloseats {

namespace {

std::shared_ptr<HaloCell> newCell(uint32_t seat) {
    auto cell = LoaderSprite::create<HaloCell>();
    cell->seatIndex = seat;
    const rt::Point p = seatOffset(seat);
    cell->setPosition(p.x, p.y);
    return cell;
}

}  // namespace

const rt::Point& seatOffset(uint32_t seat) { return PointTool::L_Points[std::min<size_t>(seat, 8)]; }

void sortBySeat(std::vector<FormationRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FormationRow& a, const FormationRow& b) { return a.seatIndex < b.seatIndex; });
}

void build(const std::vector<FormationRow>& rows, std::vector<std::shared_ptr<HaloCell>>& cells, rt::Sprite& layer) {
    layer.removeChildren();
    cells.clear();
    for (const FormationRow& row : rows) {
        auto cell = newCell(row.seatIndex);
        cells.push_back(cell);
        layer.addChild(cell);
    }
    number(rows, cells);
}

void sync(const std::vector<FormationRow>& rows, std::vector<std::shared_ptr<HaloCell>>& cells, rt::Sprite& layer) {
    const auto listed = [&](uint32_t seat) {
        return std::any_of(rows.begin(), rows.end(), [&](const FormationRow& r) { return r.seatIndex == seat; });
    };
    for (const FormationRow& row : rows) {
        // A new cell joins the vector at once, so a second row for the same seat finds it and adds
        // none; build, in contrast, makes one cell per row without looking.
        if (std::any_of(cells.begin(), cells.end(), [&](const auto& c) { return c->seatIndex == row.seatIndex; }))
            continue;
        auto cell = newCell(row.seatIndex);
        cells.push_back(cell);
        layer.addChild(cell);
    }
    for (auto it = cells.begin(); it != cells.end();) {
        if (listed((*it)->seatIndex)) {
            const rt::Point p = seatOffset((*it)->seatIndex);
            (*it)->setPosition(p.x, p.y);
            ++it;
            continue;
        }
        // The cell leaves its parent while the vector still holds it; erase then returns the next
        // position, so the loop must not advance here.
        if ((*it)->parent()) (*it)->parent()->removeChild(*it);
        it = cells.erase(it);
    }
    number(rows, cells);
}

void number(const std::vector<FormationRow>& rows, const std::vector<std::shared_ptr<HaloCell>>& cells) {
    int order = 1;
    for (const FormationRow& row : rows) {
        for (const auto& cell : cells) {
            if (cell->seatIndex != row.seatIndex) continue;
            cell->setCanShowNum(row.general != nullptr);
            if (row.general) cell->setAttackSortNum(order);
        }
        // Empty seats use up no number: with generals on seats 0 and 5 and seat 3 empty, seat 0
        // shows 1 and seat 5 shows 2.
        if (row.general) ++order;
    }
}

}  // namespace haloseats
