#pragma once
// Scene actors on a plain container: a temporary sheet root with fake role
// sheets, a synthetic walk mask, a camera container and the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "TempDir.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "tool/map/AStar.h"
#include "tool/map/MapTileModel.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/newScene/Role.h"

namespace actors {

// Every label an actor plays, one frame each after the first two.
inline const std::string kAllLabels =
    "stand,1|run,3|attack,5|skillAttack,6|hurt,7|die,8|speak,9|enjoy,10|levelUp,11|readyrun,12|readyrun1,13";
inline const std::string kPlainLabels = "stand,1|run,3|attack,5|hurt,6|skillAttack,7";

// A sheet of `frames` 20 x 40 frames side by side, each standing on its
// bottom centre.
inline void writeSheet(const std::string& base, int frames, const std::string& labels, uint32_t rgb = 0x3070c0) {
    rt::BitmapData picture(20 * frames, 40, true, 0);
    std::string table = labels + "@";
    for (int k = 0; k < frames; ++k) {
        picture.fillRect({double(20 * k), 0, 20, 40}, 0xff000000 | rgb);
        table += (k ? "|" : "") + std::to_string(20 * k) + ",0,20,40,10,40";
    }
    ASSERT_TRUE(rt::makeFolders(rt::parentPath(base)));
    ASSERT_TRUE(rt::writePng(base + ".p", picture));
    ASSERT_TRUE(rt::writeTextFile(base + ".css", table));
}

// A walk mask of the scenes' shape: walkable from x 30 to 769 and y 240 to
// 479 of an 800 x 480 picture, with rectangles cut out.
struct Mask {
    std::shared_ptr<rt::BitmapData> bitmap = std::make_shared<rt::BitmapData>(800, 480, true, 0);
    Mask() { bitmap->fillRect({30, 240, 740, 240}, 0xff000000); }
    Mask& open(double x, double y, double w, double h) {
        bitmap->fillRect({x, y, w, h}, 0xff000000);
        return *this;
    }
    Mask& wall(double x, double y, double w, double h) {
        bitmap->fillRect({x, y, w, h}, 0);
        return *this;
    }
};

class ActorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::Runtime::get().seedRandom(23);
        testsupport::resetClient();
        GameConst::initUrl(rt::pathToFileUrl(dir.path()) + "/");
        root = dir.path() + "/assets/swf/";
        camera = rt::make<rt::Sprite>();
        camera->setScrollRect(rt::Rect{0, 0, 800, 480});
        tiles = std::make_shared<MapTileModel>();
    }
    void TearDown() override { testsupport::resetClient(); }

    // Until every sheet asked for is cut: loop turns bring the pictures, the
    // cutting timer runs one frame per 20 ms.
    void settle() {
        auto& cacher = BitmapClipCacher::instance();
        for (int i = 0; i < 2000 && (cacher.busy() || cacher.queued() > 0); ++i) {
            rt::Runtime::get().pump();
            rt::Runtime::get().advance(20);
        }
    }

    // An actor of the scene: in the camera container, with the mask, the
    // camera and a path finder.
    template <class T = Role, class... Args>
    std::shared_ptr<T> place(double x, double y, Args&&... args) {
        auto actor = Role::create<T>(std::forward<Args>(args)...);
        actor->setPosition(x, y);
        actor->hitTestZone = mask.bitmap;
        actor->screenComp = camera;
        actor->aStar = std::make_shared<AStar>(tiles);
        camera->addChild(actor);
        return actor;
    }

    // One scene tick, 33 ms after the last.
    static bool tick(Role& actor) {
        rt::Runtime::get().advance(33);
        return actor.onFrame();
    }

    static void registerLibrary(const std::string& name, const std::string& xml) {
        auto lib = rt::SkinLibrary::parse(xml, "");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary(name, lib);
    }

    testsupport::TempDir dir;
    std::string root;
    Mask mask;
    std::shared_ptr<rt::Sprite> camera;
    std::shared_ptr<MapTileModel> tiles;
};

}  // namespace actors
