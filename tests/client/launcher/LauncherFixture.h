#pragma once
// A clean launcher for each test: manual clock, fresh facade, recording
// platform, the shipped application folder (res/), temporary user, storage
// and store folders, start values of the server settings and of every
// launcher singleton, the settings put back afterwards, and captured
// diagnostic lines. Helpers tap display objects, read texts and pump the
// runtime with the clock moving.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChildServer.h"
#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "NoteRecorder.h"
#include "TraceCapture.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/io/LocalStore.h"
#include "rt/mvc/Facade.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/ChannelSdk.h"
#include "sdk/ServerInfoUtils.h"
#include "sdk/updategame/ExtensionContext.h"
#include "sdk/updategame/gameupdateContextAne.h"
#include "tool/BusyAnimationTool.h"
#include "tool/HttpServiceTool.h"
#include "tool/IosTool.h"
#include "tool/LocalManager.h"
#include "tool/LogoTool.h"
#include "view/serverlist/ServerListPanel.h"
#include "view/updategame/UpdateGameView.h"

namespace launcher {

// GAME_SOURCE_DIR has to come from the build as a string. Being inline, the constant is one object
// however many test sources include this header.
inline const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset(true);
        rt::Facade::setInstance(nullptr);
        // The platform is a member of the fixture and is installed by address, so TearDown must
        // uninstall it before the fixture is destroyed.
        rt::Platform::install(&platform_);
        settings_ = rt::Settings::get().all();
        // Filled by position: the order here must match the fields of Server below. Swapping two
        // of the same type would compile and later restore the wrong values.
        server_ = {ServerInfoUtils::serverType, ServerInfoUtils::PlatformId,  ServerInfoUtils::IsDebugServer,
                   ServerInfoUtils::ip,         ServerInfoUtils::port,        ServerInfoUtils::httpResouceUtl,
                   ServerInfoUtils::debigip,    ServerInfoUtils::debigipport, ServerInfoUtils::urlParam};
        // mkdtemp writes the chosen name over the X characters, so it needs a writable array and
        // not a string literal.
        char tmpl[] = "/tmp/launchertest-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        temp = tmpl;
        rt::Folders::setApplication(kRes);
        rt::Folders::setUser(temp + "/user");
        rt::Folders::setStorage(temp + "/storage");
        rt::Folders::setUserData(temp + "/stores");
        // Stores opened under earlier folders are closed only once the new folders are set, so
        // that reopening happens against the temporary ones.
        rt::LocalStore::closeAll();
        LocalManager::instance().reopen();
        testsupport::resetClient();
        IosTool::reset();
        resetSingletons();
        // Comes last, so that the test's capture begins after the work of the setup.
        trace.restart();
    }

    void TearDown() override {
        // Runs while the facade and the platform are still installed, because it hides the busy
        // animation and cancels HTTP requests.
        resetSingletons();
        rt::Facade::setInstance(nullptr);
        rt::Platform::install(nullptr);
        rt::AssetQueue::get().reset();
        rt::clearSkinLibraries();
        // The stores are closed while the overrides still hold and before the temporary folder is
        // deleted; LocalManager reopens only after the usual folders are back.
        rt::LocalStore::closeAll();
        rt::Folders::resetOverrides();
        LocalManager::instance().reopen();
        testsupport::resetClient();
        GameConst::skd = nullptr;
        IosTool::reset();
        auto& s = rt::Settings::get();
        // Clearing first also removes keys that the test added; setting the old values alone would
        // leave those behind for the next test.
        s.clear();
        for (const auto& [k, v] : settings_) s.set(k, v);
        ServerInfoUtils::serverType = server_.type;
        ServerInfoUtils::PlatformId = server_.platform;
        ServerInfoUtils::IsDebugServer = server_.debug;
        ServerInfoUtils::ip = server_.ip;
        ServerInfoUtils::port = server_.port;
        ServerInfoUtils::httpResouceUtl = server_.base;
        ServerInfoUtils::debigip = server_.debugIp;
        ServerInfoUtils::debigipport = server_.debugPort;
        ServerInfoUtils::urlParam = server_.param;
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(temp, ec);
    }

    static void resetSingletons() {
        LogoTool::reset();
        ServerListPanel::reset();
        ServerListPanel::createMain = nullptr;
        UpdateGameView::resetShared();
        gameupdateContextAne::reset();
        ExtensionContext::install(gameupdateContextAne::EXTENSION_ID, nullptr);
        ChannelSdk::install(nullptr);
        BusyAnimationTool::instance().hide();
        HttpServiceTool::instance().cancelAll();
    }

    // Pumps I/O and moves the clock by `stepMs` each turn until `done`
    // holds or `seconds` of real time pass.
    static bool pumpUntil(const std::function<bool()>& done, double seconds = 20, double stepMs = 10) {
        return testsupport::pumpUntil(
            [&] {
                // The clock moves before the condition is checked, so even a condition that
                // already holds costs one step. Client time depends on the number of turns and not
                // on the real seconds that limit the wait.
                rt::Runtime::get().advance(stepMs);
                return done();
            },
            seconds);
    }

    // A press and a release at the object's centre.
    static void tap(rt::Stage& stage, const rt::DisplayObject& target) {
        // The bounds are taken in stage coordinates, which pointer events use. An object at x 100
        // with width 40 is pressed at 120, wherever its parents stand.
        const rt::Rect r = target.getBounds(&stage);
        tapAt(stage, r.x + r.width / 2, r.y + r.height / 2);
    }
    static void tapAt(rt::Stage& stage, double x, double y) {
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }

    // Null for a null parent, a parent that is no container, or an unknown name, so calls can be
    // nested. The raw pointer does not keep the child alive.
    static rt::DisplayObject* child(const rt::DisplayObject* parent, const std::string& name) {
        auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(parent);
        return box ? box->getChildByName(name).get() : nullptr;
    }
    static std::string textOf(const rt::DisplayObject* parent, const std::string& name) {
        auto* field = dynamic_cast<rt::TextField*>(child(parent, name));
        // The fallback names the field that was sought, so a failed comparison says which one is
        // missing.
        return field ? field->text() : "<no text field " + name + ">";
    }
    // Whether the object and all its parents are visible and it is on a stage.
    static bool shows(const rt::DisplayObject* obj) {
        // An object outside any stage counts as not shown even if its own flag and those of its
        // parents are set.
        if (!obj || !obj->stage()) return false;
        for (const rt::DisplayObject* o = obj; o; o = o->parent())
            if (!o->visible()) return false;
        return true;
    }

    rt::RecordingPlatform& platform() { return platform_; }
    void set(const std::string& key, const std::string& value) { rt::Settings::get().set(key, value); }

    std::string temp;
    testsupport::TraceCapture trace;

private:
    // The server values as they were before the test. SetUp fills them by position and TearDown
    // reads them by name.
    struct Server {
        int type, platform;
        bool debug;
        std::string ip;
        int port;
        std::string base, debugIp;
        int debugPort;
        std::string param;
    } server_{};
    std::map<std::string, std::string> settings_;
    rt::RecordingPlatform platform_;
};

}  // namespace launcher
