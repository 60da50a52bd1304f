// The fight screen at work, on the shipped art of res/:
//
// - playback: one fight of 60 actions (attacks, skills with hurt clips and
//   barrages, grenades, bomb hits, blocks, misses, buffs, talents, deaths)
//   between 18 fighters, played on the manual clock as fast as it goes: the
//   clock jumps a frame (33 ms) at a time with every timer, tween and clip
//   of the fight running, nothing drawn; the figure is the processor time
//   per action;
// - frame: the fight screen in the middle of such a fight (18 animated
//   fighters, the background, the top bar, buffs, auras, numbers, words and
//   hurt clips) drawn at 1280x720 (the screen scaled by 1.5), each frame
//   timed against its floor measured in the same run, a copy of its pixels
//   (medians of both).
//
//   bench_fight_playback --benchmark_counters_tabular=true
//   BENCH_FIGHT_PNG=/tmp bench_fight_playback   (also writes the last frame)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "FrameTiming.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/GeneralVO.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/PointTool.h"
#include "tool/XmlConvertTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/fight/FightBackgroundTool.h"
#include "view/fight/FightBuffTool.h"

namespace {

constexpr int kW = 1280, kH = 720;
constexpr double kScale = 1.5;  // 480 logical pixels high
constexpr double kFrameMs = 1000.0 / 30;
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

using benchstage::pumpFor;

void load(rt::AssetKind kind, const std::string& name, const std::string& path) {
    benchstage::loadAsset(kRes, kind, name, path);
}

GeneralVOPtr fighter(const std::string& key, const std::string& dir, uint32_t seat) {
    static const int32_t left[] = {101, 201}, right[] = {20006, 20004};
    auto g = std::make_shared<GeneralVO>();
    g->index = key;
    g->dir = dir;
    g->name = key;
    g->seatID = seat;
    g->vocation = std::make_shared<VocationVO>();
    g->vocation->id = 1 + seat % 5;
    g->setSkinId((dir == "L" ? left : right)[seat % 2]);
    g->maxHP = g->currentHP = 5000;
    g->maxAngry = 100;
    g->currentAngry = seat % 3 == 0 ? 100 : 40;
    return g;
}

FightEffectVO effect(const std::string& key, int32_t point, uint32_t type = FightEffectVO::HP, int32_t phase = 2,
                     bool alive = true) {
    FightEffectVO e;
    e.index = key;
    e.isHit = true;
    e.effectType = type;
    e.effectPoint = point;
    e.displayTime = phase;
    e.isLive = alive;
    return e;
}

std::string key(bool left, int seat) { return (left ? "L" : "R") + std::to_string(seat); }

// 60 actions, both sides in turn, of every kind the playback knows.
std::vector<FightEntry> sixtyActions() {
    std::vector<FightEntry> out;
    for (int i = 0; i < 60; ++i) {
        const bool left = i % 2 == 0;
        FightAttackVO a;
        a.index = key(left, i % 9);
        a.step = uint32_t(i / 2 + 1);
        const std::string target = key(!left, (i * 4) % 9);
        a.skillTarget = target;
        if (i % 10 == 3) {
            a.grenadeID = 1 + i % 3;
        } else if (i % 3 == 1) {
            a.skill = std::make_shared<SkillVO>();
            a.skill->id = 301;
            a.skill->nameImg = 1 + uint32_t(i % 6);
            a.skill->hurtEffect = uint32_t(1 + i % 3);
        }
        a.isBomb = i % 7 == 5;
        a.isFightBack = i % 11 == 6;
        for (int k = 0; k < 3; ++k) {
            const std::string t = key(!left, (i * 4 + k * 3) % 9);
            if (k == 1 && i % 4 == 0) {
                FightEffectVO m;
                m.index = t;
                a.hitEffectArr.push_back(m);  // a miss
                continue;
            }
            const uint32_t type = FightEffectVO::HP | FightEffectVO::ANGRY | (k == 2 ? FightEffectVO::BLOCK : 0);
            a.hitEffectArr.push_back(effect(t, -90 - 10 * k, type, 2, !(i > 50 && k == 0)));
        }
        a.attackEffectArr.push_back(effect(a.index, 20, FightEffectVO::ANGRY, 1));
        a.roundOverEffectArr.push_back(effect(key(left, (i + 1) % 9), 60, FightEffectVO::HP, 3));
        BuffVO buff;
        buff.id = uint32_t(2 + i % 4);
        buff.index = target;
        buff.displayType = i % 8 < 4 ? 1 : 2;
        buff.displayTime = 2;
        a.buffArr.push_back(buff);
        if (i % 5 == 2) a.talentArr.push_back({a.index, 45, 1});
        out.push_back(a);
    }
    return out;
}

// The game with the fight screen bound, in replay mode (it never asks a
// server), at 853 x 480 logical pixels.
struct FightScreen {
    FightScreen() {
        rt::setTraceSink([](const std::string&) {});
        rt::Runtime::get().reset();
        GameFacade::reset(ClassScope::Program);
        XmlConvertTool::setResourceRoot(kRes);
        rt::AssetQueue::get().reset();
        rt::clearSkinLibraries();
        rt::installSkinAssets();
        BitmapClipCacher::instance().reset();
        GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
        GameConst::STAGE_WIDTH = uint32_t(kW / kScale);
        GameConst::STAGE_HEIGHT = 480;
        PointTool::monsterRange = 222;
        PointTool::FIGHT_POINT_L = {0, 303};
        load(rt::AssetKind::Skin, "fightSwf", "skins/fightSwf.xml");
        load(rt::AssetKind::Skin, "citySwf", "skins/citySwf.xml");
        load(rt::AssetKind::Skin, "skillEffect", "assets/swf/fight/skilleffect.xml");
        load(rt::AssetKind::Skin, "bombEffect", "assets/swf/fight/bombeffect.xml");
        load(rt::AssetKind::Image, "commBase1", "assets/image/common/base1.p");
        load(rt::AssetKind::Image, "fightBg2", "assets/image/fight/fightbg2.j");
        auto& f = rt::Facade::getInstance();
        proxy = std::make_shared<FightProxy>();
        proxy->isPlayAgain = true;
        f.registerProxy(proxy);
        f.registerProxy(std::make_shared<GeneralInfosProxy>());
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        screen = std::make_shared<FightMediator>();
        f.registerMediator(screen);
        f.send(EventConst::SHOW_UI, &GameConst::FIGHT_CONST);
        f.send(EventConst::FIGHT_POINT, PointTool::centredFightPoints());
        screen->addBackground(FightBackgroundTool::getFightBackground(2));
        for (int s = 0; s < 9; ++s) {
            fighters.push_back(fighter(key(true, s), "L", uint32_t(s)));
            fighters.push_back(fighter(key(false, s), "R", uint32_t(s)));
        }
        entries = sixtyActions();
        start();
        // The sheets arrive and are cut once; every later fight reuses them.
        for (int i = 0; i < 400; ++i) {
            bool all = true;
            for (const auto& fighter : screen->fighters()) all = all && fighter->body();
            if (all) break;
            pumpFor(20);
        }
    }
    ~FightScreen() {
        screen.reset();
        GameFacade::reset(ClassScope::Program);
        rt::setTraceSink(nullptr);
    }
    void start() {
        screen->removeAllFighter();
        for (const auto& g : fighters) g->currentHP = g->maxHP;
        screen->initFighter(fighters);
        screen->startFight(entries);
        for (const auto& [k, f] : screen->fighterTable()) FightBuffTool::setAngryBuff(*f);
    }
    // One frame of the clock with everything it runs.
    static void frame() {
        rt::Runtime::get().advance(kFrameMs);
        rt::Runtime::get().pump();
    }

    std::shared_ptr<FightProxy> proxy;
    std::shared_ptr<FightMediator> screen;
    std::vector<GeneralVOPtr> fighters;
    std::vector<FightEntry> entries;
};

void BM_SixtyActionFight(benchmark::State& state) {
    FightScreen game;
    int64_t frames = 0, fights = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double t0 = frametiming::cpuMs();
        game.start();
        while (game.screen->isPlayFight()) {
            FightScreen::frame();
            ++frames;
        }
        cpu += frametiming::cpuMs() - t0;
        ++fights;
    }
    state.SetItemsProcessed(fights * 60);
    state.counters["ms_per_action"] = fights ? cpu / double(fights * 60) : 0;
    state.counters["clock_s_per_fight"] = fights ? double(frames) * kFrameMs / 1000 / double(fights) : 0;
}

void BM_FightScreenFrame(benchmark::State& state) {
    FightScreen game;
    auto stage = rt::make<rt::Stage>(kW, kH);
    auto root = rt::make<rt::Sprite>();
    root->setScale(kScale);
    root->addChild(game.screen->viewComponent());
    stage->addChild(root);
    game.screen->speedHandle(true);  // many items at once
    for (int i = 0; i < 90; ++i) FightScreen::frame();
    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> fb(size_t(kW) * kH), copy(fb.size());
    rt::RenderTarget target{fb.data(), kW, kH, kW * 4};
    for (int i = 0; i < 10; ++i) {
        FightScreen::frame();
        renderer->render(*stage, target);
    }
    std::vector<double> frames, floors;
    size_t items = 0, n = 0;
    for (auto _ : state) {
        if (!game.screen->isPlayFight()) game.start();
        FightScreen::frame();
        items += game.screen->viewContainer()->numChildren();
        const double t0 = frametiming::cpuMs();
        renderer->render(*stage, target);
        frames.push_back(frametiming::cpuMs() - t0);
        floors.push_back(frametiming::copyFloorMs(fb, copy));
        ++n;
        benchmark::DoNotOptimize(fb.data());
    }
    if (const char* dir = std::getenv("BENCH_FIGHT_PNG")) rt::writePng(std::string(dir) + "/fight-frame.png", target);
    const double per = frametiming::median(frames), floor = frametiming::median(floors);
    state.counters["ms_per_frame"] = per;
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? per / floor : 0;
    state.counters["screen_children"] = n ? double(items) / double(n) : 0;
}

}  // namespace

BENCHMARK(BM_SixtyActionFight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
