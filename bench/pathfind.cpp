// Path search over a scene-sized grid: 60 x 30 cells of 18 px, a little
// more than one screen of a scene. A search runs inside one 33 ms scene
// tick, once per actor whose straight walk leaves the walk mask.
//
// Floor, measured in the same run: a plain breadth-first flood of the same
// grid, which touches every cell once with no scores or heap. The open
// ground search takes 60 nodes and opens about 240 cells. Behind a wall the
// search takes a few hundred nodes; a detour it cannot finish within its 500
// tries costs the most. Each walled case runs over a tile model that answers
// step by step (any IMapTileModel) and over the walk mask (GridTileModel),
// which the search reads directly; there a target sealed off from the start
// is answered at once from the mask's regions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tool/map/AStar.h"
#include "tool/map/GridTileModel.h"
#include "tool/map/MapTileModel.h"

namespace {
constexpr int W = 60, H = 30;

// Walls along columns, each from row `from` to row `to` (excluded).
struct Wall {
    int x, from, to;
};

// A bounded grid with walls, answering step by step.
class WalledGrid : public IMapTileModel {
public:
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

std::shared_ptr<const IMapTileModel> walkMask(std::initializer_list<Wall> walls) {
    auto mask = std::make_shared<GridTileModel>(W, H);
    for (const Wall& w : walls)
        for (int y = w.from; y < w.to; ++y) mask->setFree(w.x, y, false);
    return mask;
}

void search(benchmark::State& state, std::shared_ptr<const IMapTileModel> model, int endX, int endY) {
    AStar astar(std::move(model));
    size_t cells = 0;
    for (auto _ : state) {
        auto path = astar.find(0, 0, endX, endY);
        cells = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = double(cells);
}

const std::initializer_list<Wall> kWall = {{30, 0, 12}};                      // found after 378 nodes
const std::initializer_list<Wall> kLongWalls = {{20, 0, H - 4}, {40, 4, H}};  // a detour beyond 500 nodes
const std::initializer_list<Wall> kSealed = {{30, 0, H}};                     // the far side cannot be reached

void BM_AStarOpenGround60x30(benchmark::State& state) { search(state, std::make_shared<MapTileModel>(), W - 1, H - 1); }
BENCHMARK(BM_AStarOpenGround60x30)->Unit(benchmark::kMicrosecond);
void BM_AStarOpenGroundMask60x30(benchmark::State& state) { search(state, walkMask({}), W - 1, H - 1); }
BENCHMARK(BM_AStarOpenGroundMask60x30)->Unit(benchmark::kMicrosecond);

void BM_AStarAroundWall60x30(benchmark::State& state) { search(state, std::make_shared<WalledGrid>(kWall), W - 1, 0); }
BENCHMARK(BM_AStarAroundWall60x30)->Unit(benchmark::kMicrosecond);
void BM_AStarAroundWallMask60x30(benchmark::State& state) { search(state, walkMask(kWall), W - 1, 0); }
BENCHMARK(BM_AStarAroundWallMask60x30)->Unit(benchmark::kMicrosecond);

void BM_AStarGivesUp60x30(benchmark::State& state) {
    search(state, std::make_shared<WalledGrid>(kLongWalls), W - 1, 0);
}
BENCHMARK(BM_AStarGivesUp60x30)->Unit(benchmark::kMicrosecond);
void BM_AStarGivesUpMask60x30(benchmark::State& state) { search(state, walkMask(kLongWalls), W - 1, 0); }
BENCHMARK(BM_AStarGivesUpMask60x30)->Unit(benchmark::kMicrosecond);

void BM_AStarNoPath60x30(benchmark::State& state) { search(state, std::make_shared<WalledGrid>(kSealed), W - 1, 0); }
BENCHMARK(BM_AStarNoPath60x30)->Unit(benchmark::kMicrosecond);
void BM_AStarNoPathMask60x30(benchmark::State& state) { search(state, walkMask(kSealed), W - 1, 0); }
BENCHMARK(BM_AStarNoPathMask60x30)->Unit(benchmark::kMicrosecond);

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
