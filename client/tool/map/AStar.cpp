#include "tool/map/AStar.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "rt/core/Trace.h"
#include "tool/map/GridTileModel.h"

namespace {

// What a search notes of a cell it has touched: its node, and whether it is
// open or closed.
struct Note {
    int id = -1;
    bool open = false;
    bool closed = false;
};

// The note map of unbounded ground: open addressing over a power-of-two
// table keyed by row and column. The table is kept from search to search;
// each search marks its slots with its own number, so slots of earlier
// searches read as empty.
class NoteMap {
public:
    NoteMap() { slots_.resize(kStartSlots); }

    void begin() {
        used_ = 0;
        if (++search_ == 0) {  // the numbers wrapped: forget every slot
            for (Slot& s : slots_) s.search = 0;
            search_ = 1;
        }
    }

    // The entry of the cell, or null when the search has not touched it.
    Note* find(int x, int y) {
        const uint64_t key = pack(x, y);
        for (size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (s.search != search_) return nullptr;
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
        uint32_t search = 0;  // the search that filled the slot
    };

    static uint64_t pack(int x, int y) { return (uint64_t(uint32_t(y)) << 32) | uint32_t(x); }
    size_t mask() const { return slots_.size() - 1; }
    size_t home(uint64_t key) const {
        // Fibonacci hashing: neighbouring cells spread over the table.
        return size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    Note& place(uint64_t key) {
        size_t i = home(key);
        while (slots_[i].search == search_) i = (i + 1) & mask();
        slots_[i].key = key;
        slots_[i].search = search_;
        slots_[i].note = Note{};
        return slots_[i].note;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        --shift_;
        for (const Slot& s : old)
            if (s.search == search_) place(s.key) = s.note;
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
    uint32_t search_ = 0;
    int shift_ = 64 - kStartBits;  // the top log2(size) bits of the hash pick the slot
};

// The note map of a walk mask: one entry per cell, marked like NoteMap's.
class CellNotes {
public:
    void begin(const GridTileModel& grid) {
        width_ = grid.width();
        const size_t cells = size_t(grid.width()) * size_t(grid.height());
        if (search_.size() < cells) {
            search_.assign(cells, 0);
            notes_.resize(cells);
            current_ = 0;
        }
        if (++current_ == 0) {
            std::fill(search_.begin(), search_.end(), 0);
            current_ = 1;
        }
    }
    Note* find(int x, int y) {
        const size_t c = at(x, y);
        return search_[c] == current_ ? &notes_[c] : nullptr;
    }
    Note& add(int x, int y) {
        const size_t c = at(x, y);
        search_[c] = current_;
        notes_[c] = Note{};
        return notes_[c];
    }

private:
    size_t at(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    int width_ = 0;
    std::vector<uint32_t> search_;
    std::vector<Note> notes_;
    uint32_t current_ = 0;
};

// Steps over any tile model: asked of the model.
struct AskedGround {
    const IMapTileModel* model;
    bool allowed(int fx, int fy, int tx, int ty) const { return model && model->isBlock(fx, fy, tx, ty) == 1; }
};

// Steps over a walk mask: read from it (the same answers as its isBlock).
struct MaskGround {
    const uint8_t* cells;
    int width, height;
    bool allowed(int, int, int tx, int ty) const {
        return tx >= 0 && ty >= 0 && tx < width && ty < height && cells[size_t(ty) * size_t(width) + size_t(tx)];
    }
};

// The nodes by id (cell, movement cost, father) and the open list, a
// 1-based heap of node ids, kept from search to search for their memory.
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

struct Scratch {
    NoteMap noteMap;
    CellNotes cellNotes;
    std::vector<Node> nodes;
    std::vector<Entry> open;
    bool busy = false;
};

// The state of one search over some ground with some note map.
template <class Ground, class Notes>
struct Search {
    Ground ground;
    Notes& notes;
    std::vector<Node>& nodes;
    std::vector<Entry>& open;
    int endX, endY;

    Search(Ground gr, Notes& n, Scratch& scratch, int ex, int ey)
        : ground(gr), notes(n), nodes(scratch.nodes), open(scratch.open), endX(ex), endY(ey) {
        nodes.clear();
        open.assign(1, Entry{0, -1});  // position 0 unused
    }

    int64_t heuristic(int x, int y) const {
        return (std::llabs(int64_t(endX) - x) + std::llabs(int64_t(endY) - y)) * AStar::COST_STRAIGHT;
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
        Note& note = notes.add(x, y);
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
        Note* note = notes.find(nodes[size_t(id)].x, nodes[size_t(id)].y);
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
    void visit(int taken, int x, int y, int stepCost, const Note* note) {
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
        const bool right = hasRight && ground.allowed(x, y, x + 1, y);
        const bool down = hasDown && ground.allowed(x, y, x, y + 1);
        const bool left = hasLeft && ground.allowed(x, y, x - 1, y);
        const bool up = hasUp && ground.allowed(x, y, x, y - 1);
        // The neighbour is worked out only once the step is known to stay
        // in range.
        auto take = [&](bool ok, int dx, int dy, int cost) {
            if (!ok) return;
            const int nx = x + dx, ny = y + dy;
            const Note* note = notes.find(nx, ny);
            if (!note || !note->closed) visit(taken, nx, ny, cost, note);
        };
        take(right, 1, 0, AStar::COST_STRAIGHT);
        take(down, 0, 1, AStar::COST_STRAIGHT);
        take(left, -1, 0, AStar::COST_STRAIGHT);
        take(up, 0, -1, AStar::COST_STRAIGHT);
        take(right && down && ground.allowed(x, y, x + 1, y + 1), 1, 1, AStar::COST_DIAGONAL);
        take(left && down && ground.allowed(x, y, x - 1, y + 1), -1, 1, AStar::COST_DIAGONAL);
        take(left && up && ground.allowed(x, y, x - 1, y - 1), -1, -1, AStar::COST_DIAGONAL);
        take(right && up && ground.allowed(x, y, x + 1, y - 1), 1, -1, AStar::COST_DIAGONAL);
    }

    AStar::Path buildPath(int endId, int startX, int startY) const {
        std::vector<AStar::Cell> reversed;
        for (int id = endId;; id = nodes[size_t(id)].father) {
            const Node& n = nodes[size_t(id)];
            if (n.x == startX && n.y == startY) break;
            reversed.push_back({n.x, n.y});
        }
        reversed.push_back({startX, startY});
        return AStar::Path(reversed.rbegin(), reversed.rend());
    }

    std::optional<AStar::Path> run(int startX, int startY, int maxTry) {
        openCell(startX, startY, 0, 0, 0);
        int tries = 0;
        while (open.size() > 1) {
            if (++tries > maxTry) return std::nullopt;
            const int taken = closeTop();
            const Node& n = nodes[size_t(taken)];
            if (n.x == endX && n.y == endY) return buildPath(taken, startX, startY);
            expand(taken);
        }
        return std::nullopt;
    }
};

}  // namespace

AStar::AStar(std::shared_ptr<const IMapTileModel> tileModel, int maxTry)
    : tileModel_(std::move(tileModel)), grid_(dynamic_cast<const GridTileModel*>(tileModel_.get())), maxTry_(maxTry) {
    if (!tileModel_) rt::trace("AStar: no tile model; every step is refused");
}

std::optional<AStar::Path> AStar::find(int startX, int startY, int endX, int endY) const {
    // One scratch for every search of the thread; a search started from
    // inside another (a tile model that searches) gets its own.
    static thread_local Scratch shared;
    std::optional<Scratch> local;
    Scratch& scratch = shared.busy ? local.emplace() : shared;
    scratch.busy = true;
    struct Release {
        Scratch& s;
        ~Release() { s.busy = false; }
    } release{scratch};

    if (grid_ && grid_->inside(startX, startY)) {
        // Over a walk mask every cell the search touches lies inside it. A
        // free start reaches exactly its own region; a cell that is not free
        // is never entered.
        const bool same = startX == endX && startY == endY;
        if (!same && maxTry_ > 0 &&
            (!grid_->isFree(endX, endY) ||
             (grid_->isFree(startX, startY) && grid_->region(startX, startY) != grid_->region(endX, endY))))
            return std::nullopt;
        scratch.cellNotes.begin(*grid_);
        Search<MaskGround, CellNotes> s({grid_->cells(), grid_->width(), grid_->height()}, scratch.cellNotes, scratch,
                                        endX, endY);
        return s.run(startX, startY, maxTry_);
    }
    scratch.noteMap.begin();
    Search<AskedGround, NoteMap> s({tileModel_.get()}, scratch.noteMap, scratch, endX, endY);
    return s.run(startX, startY, maxTry_);
}
