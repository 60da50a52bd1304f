#pragma once
// The city the recharge and VIP boards open from: the HUD shown, open rows
// 12, 13 and 44, a level-12 commander in an active city scene, and the
// boards' skin libraries loaded from res/skins.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "ActiveScene.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "WireFixture.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

namespace hud {

class RechargeCityTest : public WireTest {
protected:
    // Loads `libraries`, shows the HUD and enters the city.
    void openCityWith(std::initializer_list<const char*> libraries) {
        for (const char* lib : libraries)
            rt::registerSkinLibrary(lib,
                                    rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/" + lib + ".xml"));
        showHud();
        enterGame(openString({12, 13, 44}));
        rt::Facade::getInstance().removeMediator(CityMediator::NAME);  // the registered, inactive city
        city = std::make_shared<ActiveScene<CityMediator>>();
        rt::Facade::getInstance().registerMediator(city);
        coreOf(*self()).lv = 12;
    }
    static std::shared_ptr<PlayerVO> self() { return rt::find<GeneralInfosProxy>()->selfGeneral(); }
    static std::shared_ptr<VipProxy> vip() { return rt::find<VipProxy>(); }
    template <class M>
    std::shared_ptr<M> open(const BoardDescriptor& board) {
        send(EventConst::SHOW_UI, UIConstWrapper(&board));
        advance(300);
        auto m = rt::find<M>();
        EXPECT_TRUE(m && m->isStage()) << board.mediatorName;
        return m;
    }
    // How often "SHOW_UI" asked for `board`.
    int shows(const BoardDescriptor& board) const {
        int k = 0;
        for (const auto& n : screens->notes)
            if (const auto* w = n.body(EventConst::SHOW_UI); w && w->uiConst == &board) ++k;
        return k;
    }

    std::shared_ptr<ActiveScene<CityMediator>> city;
};

}  // namespace hud
