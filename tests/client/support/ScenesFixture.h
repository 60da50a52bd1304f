#pragma once
// The city and the field on a headless stage, on the shared client fixture:
// the shipped skin libraries and tables, the scenes' proxies and mediators
// with their skins bound, a connection whose requests are read back, a
// recorder of notifications and scene clips of any width over the scenes'
// walk mask. The manual clock, its random numbers seeded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"

namespace testsupport {

class ScenesFixture : public ClientFixture {
protected:
    static constexpr double STAGE_WIDTH = 800;

    ScenesFixture();
    void SetUp() override;
    void TearDown() override;

    // The notifications the recorder notes (every name the scenes and
    // their commands send).
    static std::vector<std::string> recordedNames();

    // A scene clip: a plain picture of that size over the scenes' mask.
    static std::shared_ptr<rt::Sprite> clip(int width, int height = 480);
    // A scene clip whose mask has nothing walkable.
    static std::shared_ptr<rt::Sprite> blockedClip(int width);
    void enterCity(int width = 1600);
    void enterField(int width = 2100);

    // Loads finish: 500 pumps 20 ms apart.
    static void settle();

    // The facade's command for a name, bound as the registry binds it.
    template <class C, class N>
    static void bind(const N& name) {
        rt::Facade::getInstance().registerCommand<C>(name);
    }
    // Binds every command of the scenes (the registry's scene rows).
    static void bindSceneCommands();

    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<CitySceneProxy> cityPlayers;
    std::shared_ptr<FieldSceneProxy> fieldState;
    std::shared_ptr<MapGateProxy> gates;
    std::shared_ptr<FightProxy> fights;
    std::shared_ptr<LoginProxy> login;
    std::shared_ptr<CityMediator> city;
    std::shared_ptr<FieldMediator> field;
    std::shared_ptr<MapGateMediator> gateMap;
    std::shared_ptr<NoteRecorder> recorder;
};

}  // namespace testsupport

namespace scenestest {

using Recorder = testsupport::NoteRecorder;
using ScenesTest = testsupport::ScenesFixture;

// A received arrival record of op 519.
PacketBytes arrival(const std::string& index, int32_t templateId, int32_t x = 600, int32_t y = 400);
// An op 519 body of count arrivals (template 10102) indexed from `from` up,
// at (x, y).
PacketBytes arrivals(int from, int count, int32_t x = 600, int32_t y = 400);

}  // namespace scenestest
