#pragma once
// Scenes the render benchmarks share, at 1280x720 with the root scaled by
// 1.5: a fight (20 units with 8-frame animations and 20 effects advancing
// every frame, 20 outlined damage numbers changing every frame) and a city
// (80 animated buildings of 200x200, 12 frames each, every building its own
// frames, on a map larger than the screen), each under the main screen's
// HUD of the shipped skins as the game shows it there. Frames of animations are separate
// BitmapData marked as animation frames, as the widget kit's sprite sheets
// and bitmap clips make them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

namespace benchscenes {

constexpr int kW = 1280, kH = 720;
constexpr double kRootScale = 1.5;

inline std::shared_ptr<rt::MovieClip> clip(int frames, int w, int h, uint32_t seed) {
    auto mc = rt::make<rt::MovieClip>();
    std::vector<rt::Frame> timeline;
    for (int f = 0; f < frames; ++f) {
        auto data = benchstage::noise(w, h, false, seed * 131 + uint32_t(f), 0x204000u + uint32_t(f) * 0x100810u);
        data->setCacheHint(rt::BitmapData::CacheHint::AnimationFrame);
        rt::Frame fr;
        fr.placements.push_back(rt::FramePlacement(rt::make<rt::Bitmap>(data, true)));
        timeline.push_back(std::move(fr));
    }
    mc->setFrames(std::move(timeline));
    return mc;
}

// A scaled root on a stage (a stage of its own unless one is given) and
// the step that advances it to a frame.
struct Scene {
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root = rt::make<rt::Sprite>();
    std::function<void(int)> step;
    explicit Scene(std::shared_ptr<rt::Stage> on = nullptr) : stage(on ? on : rt::make<rt::Stage>(kW, kH)) {
        root->setScale(kRootScale);
        stage->addChild(root);
    }
};

// What the game's HUD shows of the skin where: the activity hall's board
// ("top") is bound into a window of its own and a tapped player's panel
// ("otherInfo") shows only for a player; the buttons that wait for their
// activities start hidden; a fight hides the player panel, the menu bar and
// the top and prompt rows besides (MainUIMediator's build and hideParts).
enum class HudIn { City, Fight };
inline const std::vector<std::string>& hiddenParts(HudIn where) {
    static const std::vector<std::string> city = {
        "top",       "otherInfo",   "wonderfulActivityBtn", "openWelfareBtn", "firstRechargeBtn",
        "vipExpBtn", "herogiftBtn", "warBibleBtn"};
    static const std::vector<std::string> fight = [] {
        auto parts = city;
        for (const char* more : {"selfInfo", "rightBottom", "activityAllBtn", "onlineAwardBtn"}) parts.push_back(more);
        return parts;
    }();
    return where == HudIn::City ? city : fight;
}

// The main screen's HUD of the shipped skins (res/skins/mainUISwf.xml's
// "MainUISkin": the player panel, the top buttons, the menus, the bars and
// outlines, pictures and texts), at the design size over the scene, with
// the parts the game hides there hidden.
inline void hud(Scene& sc, HudIn where) {
    static const bool loaded = [] {
        rt::installSkinAssets();
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
        if (lib) rt::registerSkinLibrary("mainUISwf", lib);
        return lib != nullptr;
    }();
    if (!loaded) return;
    auto skin = rt::createSkin("mainUISwf", "MainUISkin");
    auto* parts = dynamic_cast<rt::DisplayObjectContainer*>(skin.get());
    if (!parts) return;
    for (const auto& name : hiddenParts(where))
        if (auto part = parts->getChildByName(name)) part->setVisible(false);
    sc.root->addChild(skin);
}

inline void fight(Scene& sc) {
    sc.root->addChild(rt::make<rt::Bitmap>(benchstage::noise(853, 480, true, 5), true));
    auto clips = std::make_shared<std::vector<std::shared_ptr<rt::MovieClip>>>();
    auto numbers = std::make_shared<std::vector<std::shared_ptr<rt::TextField>>>();
    for (int i = 0; i < 20; ++i) {
        auto unit = clip(8, 120, 120, uint32_t(i + 1));
        unit->setPosition(60 + (i % 5) * 150 + (i / 10) * 40, 60 + (i / 5) * 100);
        if (i >= 10) unit->setScaleX(-1);  // the other side faces left
        sc.root->addChild(unit);
        clips->push_back(unit);
    }
    for (int i = 0; i < 20; ++i) {
        auto fx = clip(6, 90, 90, uint32_t(100 + i));
        fx->setPosition(80 + (i % 5) * 150, 90 + (i / 5) * 100);
        fx->setAlpha(0.8);
        sc.root->addChild(fx);
        clips->push_back(fx);
    }
    for (int i = 0; i < 20; ++i) {
        auto n = benchstage::label("-1234", 18, true);
        sc.root->addChild(n);
        numbers->push_back(n);
    }
    hud(sc, HudIn::Fight);
    sc.step = [clips, numbers](int frame) {
        for (auto& c : *clips) c->advancePlayhead();
        for (size_t i = 0; i < numbers->size(); ++i) {
            int age = (frame + int(i) * 3) % 30;  // numbers rise for a second, then a new hit
            auto& n = (*numbers)[i];
            n->setText("-" + std::to_string((frame / 30 * 37 + int(i) * 101 + age * 7) % 9000 + 100));
            n->setPosition(70 + double(i % 5) * 150, 50 + double(i / 5) * 100 - age);
        }
    };
}

inline void city(Scene& sc) {
    auto map = rt::make<rt::Sprite>();
    sc.root->addChild(map);
    map->addChild(rt::make<rt::Bitmap>(benchstage::noise(853, 480, true, 9, 0x305020), true));
    auto buildings = std::make_shared<std::vector<std::shared_ptr<rt::MovieClip>>>();
    for (int i = 0; i < 80; ++i) {
        auto b = clip(12, 200, 200, uint32_t(1000 + i));
        b->setPosition(double(i % 10) * 220 - 40, double(i / 10) * 150 - 50);
        b->gotoAndPlay(1 + i % 12);
        map->addChild(b);
        buildings->push_back(b);
    }
    hud(sc, HudIn::City);
    sc.step = [buildings](int) {
        for (auto& b : *buildings) b->advancePlayhead();
    };
}

}  // namespace benchscenes
