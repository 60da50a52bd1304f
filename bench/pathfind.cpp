// Path search over a scene-sized grid: 60 x 30 cells of 18 px, a little
// more than one screen of a scene. A search runs inside one 33 ms scene
// tick, once per actor whose straight walk leaves the walk mask; it should
// stay far below 50 us.
//
// Floor, measured in the same run: a plain breadth-first flood of the same
// grid, which touches every cell once with no scores or heap. The open
// ground search takes 60 nodes and opens about 240 cells, and should come in
// below the flood. Behind a wall the search takes a few hundred nodes; the
// worst case is a detour it cannot finish within its 500 tries, which is
// what every failed search in a scene costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tool/map/AStar.h"
#include "tool/map/MapTileModel.h"

namespace {
constexpr int W = 60, H = 30;

// A bounded grid with walls along columns, each from row `from` to row
// `to` (excluded).
class WalledGrid : public IMapTileModel {
public:
    struct Wall {
        int x, from, to;
    };
    explicit WalledGrid(std::initializer_list<Wall> walls) : blocked_(size_t(W) * H, 0) {
        for (const Wall& w : walls)
            for (int y = w.from; y < w.to; ++y) blocked_[size_t(y) * W + w.x] = 1;
    }
    int isBlock(int, int, int tx, int ty) const override {
        return tx >= 0 && ty >= 0 && tx < W && ty < H && !blocked_[size_t(ty) * W + tx] ? 1 : 0;
    }

private:
    std::vector<uint8_t> blocked_;
};

void BM_AStarOpenGround60x30(benchmark::State& state) {
    AStar astar(std::make_shared<MapTileModel>());
    size_t cells = 0;
    for (auto _ : state) {
        auto path = astar.find(0, 0, W - 1, H - 1);
        cells = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_AStarOpenGround60x30)->Unit(benchmark::kMicrosecond);

// Around a wall across the upper 12 rows: found after 378 nodes.
void BM_AStarAroundWall60x30(benchmark::State& state) {
    AStar astar(std::make_shared<WalledGrid>(std::initializer_list<WalledGrid::Wall>{{30, 0, 12}}));
    size_t cells = 0;
    for (auto _ : state) {
        auto path = astar.find(0, 0, W - 1, 0);
        cells = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_AStarAroundWall60x30)->Unit(benchmark::kMicrosecond);

// Two long walls make a detour longer than the try limit: 500 nodes, no path.
void BM_AStarGivesUp60x30(benchmark::State& state) {
    AStar astar(std::make_shared<WalledGrid>(
        std::initializer_list<WalledGrid::Wall>{{20, 0, H - 4}, {40, 4, H}}));
    bool found = false;
    for (auto _ : state) {
        auto path = astar.find(0, 0, W - 1, 0);
        found = path.has_value();
        benchmark::DoNotOptimize(path);
    }
    state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_AStarGivesUp60x30)->Unit(benchmark::kMicrosecond);

// Floor: every cell of the grid visited once from a corner, 4-connected.
void BM_FloorBfsFlood60x30(benchmark::State& state) {
    size_t reached = 0;
    for (auto _ : state) {
        std::vector<uint8_t> seen(size_t(W) * H, 0);
        std::vector<int> queue;
        queue.reserve(size_t(W) * H);
        queue.push_back(0);
        seen[0] = 1;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int c = queue[head], x = c % W, y = c / W;
            const int next[4][2] = {{x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}};
            for (auto [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                const int n = ny * W + nx;
                if (seen[size_t(n)]) continue;
                seen[size_t(n)] = 1;
                queue.push_back(n);
            }
        }
        reached = queue.size();
        benchmark::DoNotOptimize(queue.data());
    }
    state.counters["cells"] = double(reached);
}
BENCHMARK(BM_FloorBfsFlood60x30)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
