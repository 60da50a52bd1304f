#include "tool/map/AStar.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "rt/core/Trace.h"

namespace {

// The note map: for each cell the search has touched, [node id, open,
// closed]. Open addressing over a power-of-two table keyed by row and
// column; cells the search never touched have no entry.
class NoteMap {
public:
    struct Note {
        int id = -1;
        bool open = false;
        bool closed = false;
        bool inUse = false;  // the slot holds a cell (kept here to pack slots into 16 bytes)
    };

    NoteMap() { slots_.resize(kStartSlots); }

    // The entry of the cell, or null when the search has not touched it.
    Note* find(int x, int y) {
        const uint64_t key = pack(x, y);
        for (size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.note.inUse) return nullptr;
            if (s.key == key) return &s.note;
        }
    }

    // The entry of a cell the search has not touched yet.
    Note& add(int x, int y) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        ++used_;
        return place(pack(x, y));
    }

private:
    static constexpr size_t kStartSlots = 512;
    static constexpr int kStartBits = 9;
    struct Slot {
        uint64_t key = 0;
        Note note;
    };

    static uint64_t pack(int x, int y) { return (uint64_t(uint32_t(y)) << 32) | uint32_t(x); }
    size_t mask() const { return slots_.size() - 1; }
    size_t home(uint64_t key) const {
        // Fibonacci hashing: neighbouring cells spread over the table.
        return size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    Note& place(uint64_t key) {
        size_t i = home(key);
        while (slots_[i].note.inUse) i = (i + 1) & mask();
        slots_[i].key = key;
        slots_[i].note.inUse = true;
        return slots_[i].note;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        --shift_;
        for (const Slot& s : old)
            if (s.note.inUse) place(s.key) = s.note;
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
    int shift_ = 64 - kStartBits;  // the top log2(size) bits of the hash pick the slot
};

}  // namespace

// The state of one search: the note map, the nodes by id (cell, movement
// cost, father) and the open list, a 1-based heap of node ids.
struct AStar::Search {
    struct Node {
        int x, y;
        int64_t g;  // movement cost
        int father;
        int heapPos;  // position in the open list while open
    };

    // An open list entry carries its node's path score: the heap walks
    // without reaching into the nodes, and a closed node needs no score.
    struct Entry {
        int64_t f;
        int id;
    };

    const IMapTileModel* model;
    int endX, endY;
    NoteMap notes;
    std::vector<Node> nodes;
    std::vector<Entry> open{Entry{0, -1}};  // position 0 unused

    Search(const IMapTileModel* m, int ex, int ey) : model(m), endX(ex), endY(ey) {
        nodes.reserve(256);
        open.reserve(256);
    }

    bool allowed(int fx, int fy, int tx, int ty) const { return model && model->isBlock(fx, fy, tx, ty) == 1; }

    int64_t heuristic(int x, int y) const {
        return (std::llabs(int64_t(endX) - x) + std::llabs(int64_t(endY) - y)) * COST_STRAIGHT;
    }

    void put(int pos, Entry e) {
        open[size_t(pos)] = e;
        nodes[size_t(e.id)].heapPos = pos;
    }

    // Moves the entry at pos up past parents with strictly greater scores.
    void rise(int pos) {
        const Entry e = open[size_t(pos)];
        while (pos > 1) {
            const int parent = pos / 2;
            if (!(e.f < open[size_t(parent)].f)) break;
            put(pos, open[size_t(parent)]);
            pos = parent;
        }
        put(pos, e);
    }

    // Moves the entry at position 1 down: the left child when it is
    // strictly lower, then the right child when it is strictly lower than
    // that choice; ties keep the upper entry and favour the left child.
    void sinkFromTop() {
        const int count = int(open.size()) - 1;
        const Entry e = open[1];
        int pos = 1;
        for (;;) {
            int choice = pos;
            int64_t best = e.f;
            const int left = pos * 2, right = left + 1;
            if (left <= count && open[size_t(left)].f < best) {
                choice = left;
                best = open[size_t(left)].f;
            }
            if (right <= count && open[size_t(right)].f < best) choice = right;
            if (choice == pos) break;
            put(pos, open[size_t(choice)]);
            pos = choice;
        }
        put(pos, e);
    }

    void openCell(int x, int y, int64_t f, int64_t g, int father) {
        const int id = int(nodes.size());
        NoteMap::Note& note = notes.add(x, y);
        note.id = id;
        note.open = true;
        note.closed = false;
        nodes.push_back({x, y, g, father, 0});
        open.push_back({f, id});
        rise(int(open.size()) - 1);
    }

    // Takes the top of the open list and closes it.
    int closeTop() {
        const int id = open[1].id;
        NoteMap::Note* note = notes.find(nodes[size_t(id)].x, nodes[size_t(id)].y);
        note->open = false;
        note->closed = true;
        const Entry last = open.back();
        open.pop_back();
        if (open.size() > 1) {
            open[1] = last;
            sinkFromTop();
        }
        return id;
    }

    // Opens or improves one neighbour of the taken node; `note` is the
    // neighbour's entry, null when the search has not touched it.
    void visit(int taken, int x, int y, int stepCost, const NoteMap::Note* note) {
        const int64_t g = nodes[size_t(taken)].g + stepCost;
        const int64_t f = g + heuristic(x, y);
        if (!note) {
            openCell(x, y, f, g, taken);
            return;
        }
        // The neighbour step never yields closed cells, so this one is open.
        Node& n = nodes[size_t(note->id)];
        if (g < n.g) {
            n.g = g;
            n.father = taken;
            open[size_t(n.heapPos)].f = f;
            rise(n.heapPos);
        }
    }

    // The neighbour step: the four straight neighbours, then the diagonals
    // whose two orthogonal steps the tile model allows; closed cells and
    // steps out of the int range are skipped.
    void expand(int taken) {
        const int x = nodes[size_t(taken)].x, y = nodes[size_t(taken)].y;
        const bool hasRight = x < INT_MAX, hasDown = y < INT_MAX;
        const bool hasLeft = x > INT_MIN, hasUp = y > INT_MIN;
        const bool right = hasRight && allowed(x, y, x + 1, y);
        const bool down = hasDown && allowed(x, y, x, y + 1);
        const bool left = hasLeft && allowed(x, y, x - 1, y);
        const bool up = hasUp && allowed(x, y, x, y - 1);
        // The neighbour is worked out only once the step is known to stay
        // in range.
        auto take = [&](bool ok, int dx, int dy, int cost) {
            if (!ok) return;
            const int nx = x + dx, ny = y + dy;
            const NoteMap::Note* note = notes.find(nx, ny);
            if (!note || !note->closed) visit(taken, nx, ny, cost, note);
        };
        take(right, 1, 0, COST_STRAIGHT);
        take(down, 0, 1, COST_STRAIGHT);
        take(left, -1, 0, COST_STRAIGHT);
        take(up, 0, -1, COST_STRAIGHT);
        take(right && down && allowed(x, y, x + 1, y + 1), 1, 1, COST_DIAGONAL);
        take(left && down && allowed(x, y, x - 1, y + 1), -1, 1, COST_DIAGONAL);
        take(left && up && allowed(x, y, x - 1, y - 1), -1, -1, COST_DIAGONAL);
        take(right && up && allowed(x, y, x + 1, y - 1), 1, -1, COST_DIAGONAL);
    }

    Path buildPath(int endId, int startX, int startY) const {
        std::vector<Cell> reversed;
        for (int id = endId;; id = nodes[size_t(id)].father) {
            const Node& n = nodes[size_t(id)];
            if (n.x == startX && n.y == startY) break;
            reversed.push_back({n.x, n.y});
        }
        reversed.push_back({startX, startY});
        return Path(reversed.rbegin(), reversed.rend());
    }
};

AStar::AStar(std::shared_ptr<const IMapTileModel> tileModel, int maxTry)
    : tileModel_(std::move(tileModel)), maxTry_(maxTry) {
    if (!tileModel_) rt::trace("AStar: no tile model; every step is refused");
}

std::optional<AStar::Path> AStar::find(int startX, int startY, int endX, int endY) const {
    Search s(tileModel_.get(), endX, endY);
    s.openCell(startX, startY, 0, 0, 0);
    int tries = 0;
    while (s.open.size() > 1) {
        if (++tries > maxTry_) return std::nullopt;
        const int taken = s.closeTop();
        const Search::Node& n = s.nodes[size_t(taken)];
        if (n.x == endX && n.y == endY) return s.buildPath(taken, startX, startY);
        s.expand(taken);
    }
    return std::nullopt;
}
