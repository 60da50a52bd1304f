// The dungeon room full of players, on the shipped art of res/: the room
// scene (FbSceneMediator on "FbSceneSkin"), the own commander, and other
// players made as the room entry makes them (their "lf_" sheets, name
// lines with their outline, the idle animation; every tenth of them walks
// to and fro), at 1280x720 with the screen scaled by 1.5. Each frame runs
// the room's 33 ms loop on the manual clock and is drawn whole; the
// figures are medians.
//
// - in view: 1 / 10 / 100 players standing and walking inside the camera
//   view; the drawing of a frame against its floor (a copy of its pixels
//   timed in the same run), and the drawing and the update each player
//   adds to the bare room (the own commander alone, timed first in the
//   same run);
// - spread: one player in view and the others spread over a room six
//   screens wide outside the view (1 / 10 / 100 / 1000 players in all);
//   the frame (update and drawing) and its drawing against the same room
//   with the one player alone, timed first in the same run (`x_one`,
//   `x_one_draw`): the goal is on the whole frame, since the players out
//   of view cost no drawing but may still cost their update (the far ones
//   are dormant, their looping clips not stepped);
// - both: the heap each player holds (bytes_per_player), the room's cull
//   of the actors outside the camera alone (cull_us, part of the update),
//   and as many frames again drawn with every actor drawn, as the room drew
//   before it culled (the `_all` figures; their update leaves the cull out).
//
//   bench_room_players --benchmark_counters_tabular=true
//   BENCH_ROOM_PNG=/tmp bench_room_players   (also writes the last frames)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "FrameTiming.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "HeapInUse.h"
#include "VO/PlayerVO.h"
#include "VO/newSence/RoomVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/IosTool.h"
#include "tool/SceneTool.h"
#include "tool/XmlConvertTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/newScene/Role.h"

namespace {

constexpr int kW = 1280, kH = 720;
constexpr double kScale = 1.5;  // 480 logical pixels high
constexpr int kStageWidth = 853;
constexpr double kFrameMs = 33;
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";
const int32_t kSkins[] = {1, 2, 3, 4, 101, 201, 301};

using benchstage::pumpFor;

void load(rt::AssetKind kind, const std::string& name, const std::string& path) {
    benchstage::loadAsset(kRes, kind, name, path);
}

// A room picture of that width over the scenes' walk mask.
std::shared_ptr<rt::Sprite> roomPicture(int width) {
    auto scene = rt::make<rt::Sprite>();
    auto mask = rt::make<rt::Bitmap>(SceneTool::walkMask(width, 480));
    mask->setName(SceneTool::WALK_MASK);
    auto picture = rt::make<rt::Bitmap>(benchstage::noise(width, 480, true, 7, 0x405030));
    picture->setName(SceneTool::PICTURE);
    scene->addChild(picture);
    scene->addChild(mask);
    return scene;
}

// The room scene on its stage with the own commander at (200, 300).
struct RoomScene {
    explicit RoomScene(int width) {
        rt::setTraceSink([](const std::string&) {});
        rt::Runtime::get().reset();
        rt::Runtime::get().seedRandom(24);
        GameFacade::reset(ClassScope::Program);
        XmlConvertTool::setResourceRoot(kRes);
        rt::AssetQueue::get().reset();
        rt::clearSkinLibraries();
        rt::installSkinAssets();
        BitmapClipCacher::instance().reset();
        GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
        GameConst::STAGE_WIDTH = kStageWidth;
        GameConst::STAGE_HEIGHT = 480;
        IosTool::reset();
        load(rt::AssetKind::Skin, "citySwf", "skins/citySwf.xml");
        load(rt::AssetKind::Skin, "mainUISwf", "skins/mainUISwf.xml");
        load(rt::AssetKind::Skin, "fbSceneSwf", "skins/fbSceneSwf.xml");
        load(rt::AssetKind::Image, "commBase1", "assets/image/common/base1.p");
        auto& f = rt::Facade::getInstance();
        f.registerProxy(generals = std::make_shared<GeneralInfosProxy>());
        f.registerProxy(state = std::make_shared<FbSceneProxy>());
        f.registerProxy(std::make_shared<TeamMemberProxy>());
        f.registerMediator(room = std::make_shared<FbSceneMediator>());
        room->initUI(rt::createSkin("fbSceneSwf", "FbSceneSkin"));
        root->setScale(kScale);
        stage->addChild(root);
        root->addChild(room->viewComponent());
        GameConst::stage = stage.get();
        auto self = generals->selfGeneral();
        self->id = 1001;
        self->index = self->index2 = "1001";
        self->name = "铁壁指挥官";
        self->setSkinId(101);
        auto record = std::make_shared<RoomVO>();
        record->id = 902;
        record->roomType = 4;
        record->roleX = 200;
        record->roleY = 300;
        room->setBG(roomPicture(width));
        room->setRoomVo(record);
        room->createMyRole(record);
        settle();
    }
    ~RoomScene() {
        GameConst::stage = nullptr;
        room.reset();
        GameFacade::reset(ClassScope::Program);
        rt::setTraceSink(nullptr);
    }

    // Another player at (x, y); every tenth one walks between x and x + 200.
    void addPlayer(int n, double x, double y) {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = "p" + std::to_string(n);
        g->id = 5000 + n;
        g->name = "玩家" + std::to_string(n);
        g->setSkinId(kSkins[n % 7]);
        g->x = x;
        g->y = y;
        g->scaleX = n % 2 ? -1 : 1;
        room->addOtherRole(g);
        if (n % 10 == 5) walkers.push_back({room->getRoleByIndex(g->index2), x, y});
    }
    // Sheets arrive and are cut (bounded).
    void settle() {
        for (int i = 0; i < 400; ++i) {
            bool all = true;
            for (const auto& r : room->players) all = all && r->g_skin;
            if (all) break;
            pumpFor(20);
        }
    }
    // One frame of the clock: the room's loop, clips, timers; the walkers
    // turn at their ends.
    void update() {
        for (auto& w : walkers)
            if (w.role && w.role->state == 0) {
                w.out = !w.out;
                w.role->readyMove(w.x + (w.out ? 200 : 0), w.y);
            }
        rt::Runtime::get().advance(kFrameMs);
        rt::Runtime::get().pump();
    }

    struct Walker {
        std::shared_ptr<Role> role;
        double x, y;
        bool out = false;
    };
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(kW, kH);
    std::shared_ptr<rt::Sprite> root = rt::make<rt::Sprite>();
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<FbSceneProxy> state;
    std::shared_ptr<FbSceneMediator> room;
    std::vector<Walker> walkers;
};

// Frames drawn and timed: the update and the drawing of each (ms), and the
// floor (a warm copy of the frame) beside each.
struct Timed {
    std::vector<double> update, draw, floor, cull;
    double medianUpdate() const { return frametiming::median(update); }
    double medianDraw() const { return frametiming::median(draw); }
    double medianFrame() const {
        std::vector<double> sum(update.size());
        for (size_t i = 0; i < sum.size(); ++i) sum[i] = update[i] + draw[i];
        return frametiming::median(sum);
    }
    void add(const Timed& o) {
        update.insert(update.end(), o.update.begin(), o.update.end());
        draw.insert(draw.end(), o.draw.begin(), o.draw.end());
        floor.insert(floor.end(), o.floor.begin(), o.floor.end());
        cull.insert(cull.end(), o.cull.begin(), o.cull.end());
    }
};

struct Drawing {
    std::unique_ptr<rt::Renderer> renderer = rt::createCairoRenderer();
    std::vector<uint32_t> fb = std::vector<uint32_t>(size_t(kW) * kH), copy = fb;
    rt::RenderTarget target{fb.data(), kW, kH, kW * 4};

    // One frame; with `everyActor` drawn with no actor culled.
    void frame(RoomScene& scene, Timed* into, bool everyActor = false) {
        const double t0 = frametiming::cpuMs();
        scene.update();
        const double t1 = frametiming::cpuMs();
        scene.room->cullActors();  // again, timed alone: it changes nothing now
        const double cull = frametiming::cpuMs() - t1;
        if (everyActor)
            for (const auto& actor : scene.room->roleContainer()->children()) actor->setCulled(false);
        const double t2 = frametiming::cpuMs();
        renderer->render(*scene.stage, target);
        const double t3 = frametiming::cpuMs();
        benchmark::DoNotOptimize(fb.data());
        if (!into) return;
        into->update.push_back(everyActor ? t1 - t0 - cull : t1 - t0);
        into->draw.push_back(t3 - t2);
        into->cull.push_back(cull);
        into->floor.push_back(frametiming::copyFloorMs(fb, copy));
    }
    // Frames, and then as many (into `all`, when given) with every actor
    // drawn. The two kinds run apart, each after a warm frame of its own,
    // so that a frame as the room draws it follows one as the room drew
    // the frame before, as it does for a player, not one that drew and
    // woke every actor.
    Timed run(RoomScene& scene, int frames, Timed* all = nullptr) {
        for (int i = 0; i < 30; ++i) frame(scene, nullptr);  // warm: scaled copies made, walkers under way
        Timed t;
        for (int i = 0; i < frames; ++i) frame(scene, &t);
        if (all) {
            frame(scene, nullptr, true);
            for (int i = 0; i < frames; ++i) frame(scene, all, true);
        }
        return t;
    }
    void save(const std::string& name) const {
        if (const char* dir = std::getenv("BENCH_ROOM_PNG")) rt::writePng(std::string(dir) + "/" + name, target);
    }
};

// Players inside the camera view (x 60..800, y 200..460 of the room).
void BM_RoomPlayersInView(benchmark::State& state) {
    const int n = int(state.range(0));
    RoomScene scene(2 * kStageWidth);
    Drawing drawing;
    Timed bareAll;
    const Timed bare = drawing.run(scene, 60, &bareAll);
    const size_t heap = testsupport::heapInUse();
    for (int i = 0; i < n; ++i) scene.addPlayer(i, 60 + (i * 197) % 740, 200 + (i * 53) % 260);
    scene.settle();
    const double perPlayer = (double(testsupport::heapInUse()) - double(heap)) / n;
    Timed t, all;
    for (auto _ : state) t.add(drawing.run(scene, 10, &all));
    drawing.save("room-in-view-" + std::to_string(n) + ".png");
    const double floor = frametiming::median(t.floor);
    state.counters["draw_ms"] = t.medianDraw();
    state.counters["update_ms"] = t.medianUpdate();
    state.counters["cull_us"] = frametiming::median(t.cull) * 1000;
    state.counters["x_floor"] = floor > 0 ? t.medianDraw() / floor : 0;
    state.counters["draw_us_per_player"] = (t.medianDraw() - bare.medianDraw()) * 1000 / n;
    state.counters["update_us_per_player"] = (t.medianUpdate() - bare.medianUpdate()) * 1000 / n;
    state.counters["draw_us_per_player_all"] = (all.medianDraw() - bareAll.medianDraw()) * 1000 / n;
    state.counters["update_us_per_player_all"] = (all.medianUpdate() - bareAll.medianUpdate()) * 1000 / n;
    state.counters["bytes_per_player"] = perPlayer;
}

// One player in view, the others outside it over a room six screens wide.
void BM_RoomPlayersSpread(benchmark::State& state) {
    const int n = int(state.range(0));
    const int width = 6 * kStageWidth;
    RoomScene scene(width);
    Drawing drawing;
    scene.addPlayer(0, 500, 330);
    scene.settle();
    Timed oneAll;
    const Timed one = drawing.run(scene, 60, &oneAll);
    const size_t heap = testsupport::heapInUse();
    for (int i = 1; i < n; ++i) {
        const double x = kStageWidth + 300 + double((i * 211) % (width - kStageWidth - 600));
        scene.addPlayer(i, x, 200 + (i * 53) % 260);
    }
    scene.settle();
    const double perPlayer = n > 1 ? (double(testsupport::heapInUse()) - double(heap)) / (n - 1) : 0;
    Timed t, all;
    for (auto _ : state) t.add(drawing.run(scene, 10, &all));
    drawing.save("room-spread-" + std::to_string(n) + ".png");
    const double floor = frametiming::median(t.floor);
    state.counters["frame_ms"] = t.medianFrame();
    state.counters["draw_ms"] = t.medianDraw();
    state.counters["update_ms"] = t.medianUpdate();
    state.counters["cull_us"] = frametiming::median(t.cull) * 1000;
    state.counters["x_floor"] = floor > 0 ? t.medianDraw() / floor : 0;
    state.counters["x_one"] = one.medianFrame() > 0 ? t.medianFrame() / one.medianFrame() : 0;
    state.counters["x_one_draw"] = one.medianDraw() > 0 ? t.medianDraw() / one.medianDraw() : 0;
    state.counters["frame_ms_all"] = all.medianFrame();
    state.counters["x_one_all"] = oneAll.medianFrame() > 0 ? all.medianFrame() / oneAll.medianFrame() : 0;
    state.counters["x_one_draw_all"] = oneAll.medianDraw() > 0 ? all.medianDraw() / oneAll.medianDraw() : 0;
    state.counters["bytes_per_player"] = perPlayer;
}

}  // namespace

BENCHMARK(BM_RoomPlayersInView)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomPlayersSpread)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
