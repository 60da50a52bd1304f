#pragma once
// The client as far as the HUD, on the shared client fixture: a root (Main)
// on a stage of a chosen size whose start registers every class of the
// registry manifest (without the load chain of the boot), the HUD library
// "mainUISwf" of res/skins registered, the resource root and addresses at
// the path of res/, a manual clock, and a recorder of the
// notifications the tests name. The tests drive the login road by hand:
// "SHOW_UI" of the HUD, the enter snapshot's part ("SET_OPEN_LV" true), the
// city entry, and server packets through SocketProxy's dispatch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "Main.h"
#include "NoteRecorder.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"

namespace testsupport {

class HudFixture : public ClientFixture {
protected:
    HudFixture();
    void SetUp() override { start(800, 480); }
    // Device pixels of the screen: the client set up again on a new stage.
    void start(int width, int height);

    // "SHOW_UI" with MAINUI_CONST, then the 100 ms of the build.
    void showHud();
    // The enter snapshot's part: the feature-open string, "SET_OPEN_LV"
    // true, the HUD view shown.
    void enterGame(const std::string& openStr);
    // What the city entry does to the HUD.
    void enterCity();
    // OPEN_LV (op 279) with the string, through the socket's dispatch.
    void pushOpenLv(const std::string& openStr);

    std::shared_ptr<MainUIMediator> hud() const;
    std::shared_ptr<TaskGuideProxy> guide() const { return rt::find<TaskGuideProxy>(); }

    std::shared_ptr<MainMediator> layers;
    std::shared_ptr<NoteRecorder> log;
};

}  // namespace testsupport

namespace hud {

using NoteLog = testsupport::NoteRecorder;
using HudTest = testsupport::HudFixture;

// A feature-open string of 60 characters with these open indexes open.
std::string openString(const std::set<int>& open);

}  // namespace hud
