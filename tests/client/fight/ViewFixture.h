#pragma once
// The fight view tests: the fight fixture with the shipped art of res/ as
// the resource root (sheets under GameConst::SWF_URL, skin libraries
// loaded through the asset queue under their loader names), the manual
// clock, and the effect tools and the sheet cache emptied around each test.
#include <functional>

#include "ClientFixture.h"
#include "FightFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "RuntimeRun.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/fight/FightBuffTool.h"
#include "view/fight/Fighter.h"

namespace fighttest {

class ViewFixture : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        rt::AssetQueue::get().reset();
        rt::clearSkinLibraries();
        rt::installSkinAssets();
        BitmapClipCacher::instance().reset();
        FightActionEffectTool::reset();
        FightBuffTool::reset();
        Fighter::time_pre = 1;
        GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
        GameConst::STAGE_WIDTH = 800;
        GameConst::STAGE_HEIGHT = 480;
    }
    void TearDown() override {
        FightActionEffectTool::reset();
        FightBuffTool::reset();
        testsupport::resetClient();
        XmlConvertTool::setResourceRoot(kRes);
        FightFixture::TearDown();
    }

    // Loop turns without time (files arrive), then `ms` of clock in 20 ms
    // steps (sheets are cut one frame per 20 ms; clips and tweens move).
    static void run(double ms = 0) { testsupport::runFor(ms); }
    // Runs until `done` holds, at most `ms` of clock.
    static bool runUntil(const std::function<bool()>& done, double ms = 5000) {
        for (double t = 0; t <= ms; t += 20) {
            if (done()) return true;
            run(20);
        }
        return done();
    }

    // A loader of the shipped resources, loaded.
    static std::shared_ptr<rt::AssetLoader> loaded(rt::AssetKind kind, const std::string& name,
                                                   const std::string& path) {
        auto loader = rt::AssetQueue::get().create(kind, name, rt::pathToFileUrl(kRes) + "/" + path);
        loader->load();
        runUntil([&] { return !loader || loader->completed() || loader->failed(); });
        EXPECT_TRUE(loader->completed()) << name;
        return loader;
    }
    static void loadFightLibraries() {
        loaded(rt::AssetKind::Skin, "fightSwf", "skins/fightSwf.xml");
        loaded(rt::AssetKind::Skin, "citySwf", "skins/citySwf.xml");
        loaded(rt::AssetKind::Skin, "skillEffect", "assets/swf/fight/skilleffect.xml");
    }

    // A fighter of the general, on the container at (x, y), with its line.
    static std::shared_ptr<Fighter> fighter(const GeneralVOPtr& general, double x, double y,
                                            const std::shared_ptr<rt::DisplayObjectContainer>& on) {
        auto f = rt::make<Fighter>();
        f->setLineClass(rt::getSkinClass("fightSwf", "LineSkin"));
        f->setData(general);
        f->setPosition(x, y);
        if (on) on->addChild(f);
        return f;
    }
    static GeneralVOPtr general(const std::string& key, const std::string& dir, int32_t skin = 0);
};

}  // namespace fighttest
