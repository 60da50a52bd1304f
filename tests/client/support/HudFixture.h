#pragma once
// The client as far as the HUD: a root (Main) on a stage of a chosen size
// whose start registers every class of the registry manifest (without the
// load chain of the boot), the HUD library "mainUISwf" of res/skins
// registered, the resource root at res/, a manual clock, and a recorder of
// the notifications the tests name. The tests drive the login road by hand:
// "SHOW_UI" of the HUD, the enter snapshot's part ("SET_OPEN_LV" true), the
// city entry, and server packets through SocketProxy's dispatch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "Main.h"
#include "NoteRecorder.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"

namespace hud {

using NoteLog = testsupport::NoteRecorder;

// A feature-open string of 60 characters with these open indexes open.
std::string openString(const std::set<int>& open);

class HudTest : public ::testing::Test {
protected:
    void SetUp() override { start(800, 480); }
    void TearDown() override;
    // Device pixels of the screen.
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
    void advance(int64_t ms);

    std::shared_ptr<MainUIMediator> hud() const;
    std::shared_ptr<TaskGuideProxy> guide() const { return rt::find<TaskGuideProxy>(); }
    template <class B>
    requires(!std::is_void_v<B> && !std::is_same_v<B, rt::UndeclaredBody>) void send(const rt::Note<B>& note,
                                                                                     std::type_identity_t<B> body) {
        rt::Facade::getInstance().send(note, std::move(body));
    }
    void send(const rt::Note<void>& note) { rt::Facade::getInstance().send(note); }
    void sendWithoutBody(rt::AnyNote note) { rt::Facade::getInstance().sendWithoutBody(note); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Main> main;
    std::shared_ptr<MainMediator> layers;
    std::shared_ptr<NoteLog> log;
};

}  // namespace hud
