#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tool/map/AStar.h"
#include "tool/map/GridTileModel.h"
#include "tool/map/MapTileModel.h"

namespace {
using Cell = AStar::Cell;
using Path = AStar::Path;

std::string show(const std::optional<Path>& p) {
    if (!p) return "null";
    std::string s;
    for (const Cell& c : *p) s += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return s;
}

// Cells relative to a start cell.
Path offsetPath(Cell start, std::vector<std::pair<int, int>> rel) {
    Path p;
    for (auto [dx, dy] : rel) p.push_back({start.x + dx, start.y + dy});
    return p;
}

// A bounded grid with blocked cells: a step is allowed when its target cell
// lies inside and is free.
class GridModel : public IMapTileModel {
public:
    GridModel(int w, int h, std::vector<std::string> rows = {}) : w_(w), h_(h) {
        for (int y = 0; y < int(rows.size()); ++y)
            for (int x = 0; x < int(rows[size_t(y)].size()); ++x)
                if (rows[size_t(y)][size_t(x)] == '#') blocked_.insert({x, y});
    }
    int isBlock(int, int, int tx, int ty) const override { return free(tx, ty) ? 1 : 0; }
    bool free(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && !blocked_.count({x, y}); }

    // The same grid as a walk mask, which the search reads directly.
    std::shared_ptr<GridTileModel> mask() const {
        auto m = std::make_shared<GridTileModel>(w_, h_);
        for (auto [x, y] : blocked_) m->setFree(x, y, false);
        return m;
    }

private:
    int w_, h_;
    std::set<std::pair<int, int>> blocked_;
};

// Every step of the path goes to a neighbour the model allows, and no
// diagonal cuts past a refused orthogonal step.
void expectWalkable(const Path& path, const IMapTileModel& m) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Cell a = path[i - 1], b = path[i];
        const int dx = b.x - a.x, dy = b.y - a.y;
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << "step " << i;
        EXPECT_EQ(m.isBlock(a.x, a.y, b.x, b.y), 1) << "step " << i;
        if (dx && dy) {
            EXPECT_EQ(m.isBlock(a.x, a.y, a.x + dx, a.y), 1) << "corner cut at step " << i;
            EXPECT_EQ(m.isBlock(a.x, a.y, a.x, a.y + dy), 1) << "corner cut at step " << i;
        }
    }
}

AStar openGround(int maxTry = AStar::DEFAULT_MAX_TRY) { return AStar(std::make_shared<MapTileModel>(), maxTry); }
}  // namespace

TEST(AStar, OpenGroundCases) {
    struct Case {
        const char* what;
        Cell start, end;
        std::optional<Path> expected;
    };
    const Cell o{0, 0}, s{-40, 17};
    std::vector<std::pair<int, int>> left7, down15;
    for (int i = 0; i <= 7; ++i) left7.push_back({-i, 0});
    for (int i = 0; i <= 15; ++i) down15.push_back({0, i});
    const Case cases[] = {
        {"start equals end", {3, 4}, {3, 4}, Path{{3, 4}}},
        {"negative cell to itself", {-5, -9}, {-5, -9}, Path{{-5, -9}}},
        {"offset (5, 3)", o, {5, 3}, offsetPath(o, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}})},
        {"offset (3, -5)", o, {3, -5}, offsetPath(o, {{0, 0}, {1, -1}, {2, -2}, {3, -3}, {3, -4}, {3, -5}})},
        {"offset (-2, -2) from a negative start", s, {s.x - 2, s.y - 2}, offsetPath(s, {{0, 0}, {-1, -1}, {-2, -2}})},
        {"seven steps left", o, {-7, 0}, offsetPath(o, left7)},
        {"fifteen steps down", s, {s.x, s.y + 15}, offsetPath(s, down15)},
        {"one straight step", o, {0, -1}, Path{{0, 0}, {0, -1}}},
        {"500 cells away", o, {500, 3}, std::nullopt},
        {"500 cells away diagonally", o, {-500, -500}, std::nullopt},
    };
    AStar astar = openGround();
    for (const Case& c : cases) {
        EXPECT_EQ(show(astar.find(c.start.x, c.start.y, c.end.x, c.end.y)), show(c.expected)) << c.what;
    }
}

TEST(AStar, LongestReachableOffsetIs499Cells) {
    AStar astar = openGround();
    for (Cell end : {Cell{499, 0}, Cell{-499, 120}, Cell{7, -499}, Cell{499, 499}}) {
        auto path = astar.find(0, 0, end.x, end.y);
        ASSERT_TRUE(path) << end.x << "," << end.y;
        EXPECT_EQ(path->size(), 500u);
        EXPECT_EQ(path->back(), end);
    }
}

// On open ground every offset gives min(|dx|, |dy|) diagonal steps toward the
// end, then straight steps along the longer axis, after exactly
// max(|dx|, |dy|) + 1 taken nodes: one try fewer finds nothing.
TEST(AStar, OpenGroundShapeAndNodeCountForEveryOffset) {
    for (Cell start : {Cell{0, 0}, Cell{-30, 11}, Cell{1000, -1000}}) {
        for (int dx = -12; dx <= 12; ++dx) {
            for (int dy = -12; dy <= 12; ++dy) {
                const int ax = std::abs(dx), ay = std::abs(dy);
                const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
                Path expected{start};
                Cell c = start;
                for (int i = 0; i < std::max(ax, ay); ++i) {
                    if (i < std::min(ax, ay)) {
                        c.x += sx;
                        c.y += sy;
                    } else if (ax > ay) {
                        c.x += sx;
                    } else {
                        c.y += sy;
                    }
                    expected.push_back(c);
                }
                const int nodes = std::max(ax, ay) + 1;
                const Cell end{start.x + dx, start.y + dy};
                EXPECT_EQ(show(openGround(nodes).find(start.x, start.y, end.x, end.y)), show(expected))
                    << "offset " << dx << "," << dy;
                EXPECT_EQ(openGround(nodes - 1).find(start.x, start.y, end.x, end.y), std::nullopt)
                    << "offset " << dx << "," << dy;
            }
        }
    }
}

TEST(AStar, TryLimitOfZeroOrLessFindsNothing) {
    AStar astar = openGround(0);
    EXPECT_EQ(astar.maxTry(), 0);
    EXPECT_EQ(astar.find(2, 2, 2, 2), std::nullopt);
    EXPECT_EQ(astar.find(0, 0, 1, 0), std::nullopt);
    astar.setMaxTry(-3);
    EXPECT_EQ(astar.find(2, 2, 2, 2), std::nullopt);
    astar.setMaxTry(1);
    EXPECT_EQ(show(astar.find(2, 2, 2, 2)), "(2,2)");
    EXPECT_EQ(AStar(std::make_shared<MapTileModel>()).maxTry(), 500);
}

TEST(AStar, RefusedStepsAroundTheStart) {
    // No orthogonal step out of the start: no neighbour opens, no diagonal
    // either, and the open list is empty after one node.
    class Walled : public IMapTileModel {
    public:
        int isBlock(int fx, int fy, int tx, int ty) const override {
            return (fx == 0 && fy == 0 && (tx == 0 || ty == 0)) ? 0 : 1;
        }
    };
    AStar walled(std::make_shared<Walled>());
    EXPECT_EQ(walled.find(0, 0, 5, 5), std::nullopt);
    EXPECT_EQ(show(walled.find(0, 0, 0, 0)), "(0,0)");

    // A refused step beside a diagonal forbids the diagonal.
    auto corner = std::make_shared<GridModel>(3, 3, std::vector<std::string>{".#.", "...", "..."});
    EXPECT_EQ(show(AStar(corner).find(0, 0, 1, 1)), "(0,0)(0,1)(1,1)");

    // Without a tile model nothing can be entered.
    EXPECT_EQ(AStar(nullptr).find(0, 0, 1, 0), std::nullopt);
}

TEST(AStar, WalksAroundWallsAndGivesUpOnSealedGoals) {
    const std::vector<std::string> rows = {
        "..........", "....#.....", "....#.....", "....#.....", "....#..###", "....#..#..", "....#..#..", "........#.",
    };
    auto model = std::make_shared<GridModel>(10, 8, rows);
    AStar astar(model);

    auto around = astar.find(1, 3, 6, 3);
    ASSERT_TRUE(around) << "around the wall";
    EXPECT_EQ(around->front(), (Cell{1, 3}));
    EXPECT_EQ(around->back(), (Cell{6, 3}));
    expectWalkable(*around, *model);

    // (9, 6) is walled in on this grid: the search floods the rest and the
    // open list runs empty well before the try limit; over the walk mask
    // the regions tell at once.
    EXPECT_EQ(astar.find(1, 3, 9, 6), std::nullopt);
    EXPECT_EQ(AStar(model->mask()).find(1, 3, 9, 6), std::nullopt);
    EXPECT_EQ(show(AStar(model->mask()).find(1, 3, 6, 3)), show(around));
    // Same goal on unbounded ground with the try limit as the only bound.
    EXPECT_EQ(openGround().find(0, 0, 900, 0), std::nullopt);
}

// Around walls the neighbour order, the heap's strict comparisons and the
// strict cost test of a reopened cell pick one of several equally good
// paths. The expected paths were worked out apart from this code; each case
// of the scattered grid changes when one of those rules does.
TEST(AStar, TiesAroundWallsFollowTheNeighbourOrderAndTheHeap) {
    const std::vector<std::string> rows = {
        "..........", "....#.....", "....#.....", "....#.....", "....#..###", "....#..#..", "....#..#..", "........#.",
    };
    auto model = std::make_shared<GridModel>(10, 8, rows);
    auto open = std::make_shared<GridModel>(10, 8, std::vector<std::string>{"....#", "....#", "....#"});
    auto scattered = std::make_shared<GridModel>(
        12, 9,
        std::vector<std::string>{"...#.......#", "....#.#.#..#", ".....#...#.#", "#...........", ".#....#..##.",
                                 "###..#......", "..........#.", "............", "...........#"});
    struct Case {
        std::shared_ptr<GridModel> model;
        Cell start, end;
        const char* path;
    };
    const Case cases[] = {
        {model, {1, 3}, {6, 3}, "(1,3)(2,2)(3,1)(3,0)(4,0)(5,0)(6,1)(6,2)(6,3)"},
        {model, {9, 0}, {0, 7}, "(9,0)(8,1)(7,2)(6,3)(5,4)(5,5)(5,6)(5,7)(4,7)(3,7)(2,7)(1,7)(0,7)"},
        {model, {6, 0}, {2, 6}, "(6,0)(5,0)(4,0)(3,0)(2,1)(2,2)(2,3)(2,4)(2,5)(2,6)"},
        {open, {0, 0}, {9, 0}, "(0,0)(1,1)(2,2)(3,3)(4,3)(5,3)(6,2)(7,1)(8,0)(9,0)"},
        {open, {9, 0}, {0, 0}, "(9,0)(8,0)(7,1)(6,2)(5,3)(4,3)(3,3)(2,2)(1,1)(0,0)"},
        {open, {0, 0}, {9, 7}, "(0,0)(1,1)(2,2)(3,3)(4,4)(5,5)(6,6)(7,7)(8,7)(9,7)"},
        {scattered, {0, 0}, {0, 6}, "(0,0)(0,1)(1,2)(2,3)(3,4)(3,5)(3,6)(2,6)(1,6)(0,6)"},
        {scattered, {0, 6}, {11, 6}, "(0,6)(1,6)(2,6)(3,6)(4,6)(5,6)(6,6)(7,6)(8,6)(9,5)(10,5)(11,5)(11,6)"},
        {scattered, {1, 0}, {6, 5}, "(1,0)(2,1)(3,2)(4,3)(4,4)(4,5)(4,6)(5,6)(6,6)(6,5)"},
        {scattered, {2, 0}, {7, 6}, "(2,0)(2,1)(3,2)(4,3)(5,3)(6,3)(7,3)(7,4)(7,5)(7,6)"},
    };
    for (const Case& c : cases) {
        auto path = AStar(c.model).find(c.start.x, c.start.y, c.end.x, c.end.y);
        EXPECT_EQ(show(path), c.path);
        if (path) expectWalkable(*path, *c.model);
        EXPECT_EQ(show(AStar(c.model->mask()).find(c.start.x, c.start.y, c.end.x, c.end.y)), c.path) << "walk mask";
    }
}

// The walk mask's own search (its cells read directly, one note per cell,
// sealed targets refused from the regions) answers as the search that asks
// the model step by step: on scattered walls, for targets reachable, sealed
// off, blocked or outside, from free and blocked starts, with the try limit
// cutting some of them short.
TEST(AStar, WalkMaskAnswersAsTheModelAskedStepByStep) {
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        const int w = 6 + int(random() % 10), h = 4 + int(random() % 8);
        std::vector<std::string> rows(size_t(h), std::string(size_t(w), '.'));
        for (auto& row : rows)
            for (char& c : row)
                if (random() % 100 < 30) c = '#';
        auto asked = std::make_shared<GridModel>(w, h, rows);
        auto mask = asked->mask();
        for (int maxTry : {500, 12}) {
            AStar byStep(asked, maxTry), byMask(mask, maxTry);
            for (int k = 0; k < 20; ++k) {
                const int sx = int(random() % unsigned(w)), sy = int(random() % unsigned(h));
                const int ex = int(random() % unsigned(w + 2)) - 1, ey = int(random() % unsigned(h + 2)) - 1;
                EXPECT_EQ(show(byMask.find(sx, sy, ex, ey)), show(byStep.find(sx, sy, ex, ey)))
                    << "round " << round << " try limit " << maxTry << " from " << sx << "," << sy << " to " << ex
                    << "," << ey;
            }
        }
    }
}

TEST(GridTileModel, RegionsFollowTheMask) {
    // Two rooms joined by a door at (3, 1); a closet sealed in the corner.
    auto mask =
        std::make_shared<GridTileModel>(GridTileModel::fromRows({"...#...", "...#...", "...#.##", "...#.#."}, 7, 4));
    EXPECT_EQ(mask->isBlock(0, 0, 1, 0), 1);
    EXPECT_EQ(mask->isBlock(2, 0, 3, 0), 0);
    EXPECT_EQ(mask->isBlock(6, 0, 7, 0), 0) << "outside";
    EXPECT_EQ(mask->region(3, 0), 0) << "a wall has no region";
    EXPECT_NE(mask->region(0, 0), mask->region(4, 0));
    EXPECT_NE(mask->region(4, 0), mask->region(6, 3));
    EXPECT_EQ(mask->region(4, 3), mask->region(6, 0));
    AStar astar(mask);
    EXPECT_EQ(astar.find(0, 0, 6, 0), std::nullopt);

    mask->setFree(3, 1, true);  // the door opens
    EXPECT_EQ(mask->region(0, 0), mask->region(4, 0));
    auto through = astar.find(0, 0, 6, 0);
    ASSERT_TRUE(through);
    expectWalkable(*through, *mask);
    EXPECT_EQ(through->back(), (Cell{6, 0}));
    EXPECT_EQ(astar.find(0, 0, 6, 3), std::nullopt) << "the closet stays sealed";
    mask->setFree(3, 1, false);
    EXPECT_EQ(astar.find(0, 0, 6, 0), std::nullopt);
}

TEST(AStar, SearchesInTurnDoNotSeeEachOther) {
    auto model = std::make_shared<GridModel>(10, 8, std::vector<std::string>{"....#", "....#", "....#"});
    AStar shared(model);
    const std::pair<Cell, Cell> searches[] = {
        {{0, 0}, {9, 0}}, {{0, 0}, {9, 7}}, {{5, 5}, {5, 5}}, {{9, 0}, {0, 0}}, {{0, 0}, {9, 0}}};
    for (auto [a, b] : searches) {
        EXPECT_EQ(show(shared.find(a.x, a.y, b.x, b.y)), show(AStar(model).find(a.x, a.y, b.x, b.y)));
    }
    // A failed search (try limit) leaves nothing behind either.
    shared.setMaxTry(3);
    EXPECT_EQ(shared.find(0, 0, 9, 7), std::nullopt);
    shared.setMaxTry(500);
    EXPECT_EQ(show(shared.find(0, 0, 9, 0)), show(AStar(model).find(0, 0, 9, 0)));
}

TEST(AStar, CellsAtTheEdgeOfTheIntRange) {
    const int big = 2147483647, small = -2147483647 - 1;
    AStar astar = openGround();
    EXPECT_EQ(show(astar.find(big - 2, small + 1, big, small)),
              show(Path{{big - 2, small + 1}, {big - 1, small}, {big, small}}));
}

TEST(MapTileModel, AllowsEveryStepAndKeepsItsMap) {
    MapTileModel model;
    EXPECT_EQ(model.isBlock(0, 0, 1, 1), 1);
    EXPECT_EQ(model.isBlock(-5, 7, -5, 8), 1);
    model.setMap({{0, 1}, {1, 0}});
    EXPECT_EQ(model.map(), (MapTileModel::Grid{{0, 1}, {1, 0}}));
    EXPECT_EQ(model.isBlock(0, 0, 1, 0), 1);
}
