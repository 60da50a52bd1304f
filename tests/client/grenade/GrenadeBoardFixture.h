#pragma once
// The grenade workshop on the display tree over a recording connection: the
// HUD with the powder and mining tabs (open index 9) and the shell tab (21)
// open, the library "grenadeSwf", the explosion library "bombEffect" known
// to the asset queue but not loaded, and the workshop's state from an op 385
// built field by field.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "WireFixture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"

namespace grenadeboard {

constexpr uint16_t OP_INIT = 385, OP_UPDATE = 386, OP_EXP = 1048;
constexpr int POWDER_AND_MINING = 9, SHELL = 21;

struct State {
    int32_t powderLevel = 1, powderExp = 0, power = 0, shellLevel = 1, shellExp = 0;
};

inline nettest::Bytes init(const State& s) {
    hud::Fields f;
    f.intv(s.powderLevel).intv(s.powderExp).intv(s.power).intv(s.shellLevel).intv(s.shellExp);
    f.intv(3).intv(1).intv(20).intv(0).intv(0);  // mining counts, purchases, price, two unused
    f.intv(1).intv(10).intv(-1).intv(-1);        // reward tier and powder, no target, no raise
    f.intv(0);                                   // no targets or sources
    return f;
}

class GrenadeBoardTest : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("grenadeSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/grenadeSwf.xml"));
        auto& queue = rt::AssetQueue::get();
        bombs = queue.findLoader("bombEffect");
        if (!bombs)
            bombs = queue.create(
                rt::AssetKind::Skin, "bombEffect",
                rt::pathToFileUrl(std::string(GAME_SOURCE_DIR) + "/res") + "/assets/swf/fight/bombeffect.xml");
        showHud();
        requests();
        proxy = rt::find<GrenadeProxy>();
        ASSERT_TRUE(proxy);
    }
    void TearDown() override {
        rt::Tween::killAll();
        WireTest::TearDown();
    }
    void state(const State& s, std::set<int> open = {POWDER_AND_MINING, SHELL}) {
        enterGame(hud::openString(open));
        reply(OP_INIT, init(s));
        advance(50);
        requests();
    }
    std::shared_ptr<GrenadeMediator> open(std::optional<int32_t> tab = std::nullopt) {
        if (tab)
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::GRENADE_CONST, EventConst::GRENADE_TABBAR_SELECTEDINDEX, *tab));
        else send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::GRENADE_CONST));
        advance(100);
        auto board = rt::find<GrenadeMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    void close() {
        send(EventConst::HIDE_UI, std::string(GrenadeMediator::NAME));
        advance(100);
    }
    // Lets the explosion library finish loading.
    void loadBombs() {
        for (int i = 0; i < 50 && !bombs->completed(); ++i) advance(20);
        ASSERT_TRUE(bombs->completed());
    }
    std::shared_ptr<rt::AssetLoader> bombs;
    std::shared_ptr<GrenadeProxy> proxy;
};

}  // namespace grenadeboard
