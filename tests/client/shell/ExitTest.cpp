// Ending the program on any screen through the ordered end that main takes
// (ClientRun::end): the game root is made and kept the way the launcher's
// server list does, a board is opened, the sound system goes first (as it
// does on every screen that first plays a sound), then the client, then
// the stage. No display object may be left for the static destructors, and
// screens that outlive the sound system release nothing. A stop signal
// ends a headless run the same way.
#include <csignal>
#include <filesystem>
#include <set>

#include "ClientRun.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "Main.h"
#include "ShellFixture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Timers.h"
#include "rt/display/LiveObjects.h"
#include "rt/io/Files.h"
#include "rt/io/LocalStore.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/BusyAnimationTool.h"
#include "tool/LocalManager.h"
#include "view/serverlist/ServerListPanel.h"

namespace {

const std::string kSkins = std::string(GAME_SOURCE_DIR) + "/res/skins";

// The libraries of the shipped resource root, by loader name.
std::vector<std::pair<std::string, std::shared_ptr<rt::SkinLibrary>>> shippedLibraries() {
    std::vector<std::pair<std::string, std::shared_ptr<rt::SkinLibrary>>> out;
    for (const auto& entry : std::filesystem::directory_iterator(kSkins)) {
        if (entry.path().extension() != ".xml") continue;
        if (auto lib = rt::SkinLibrary::load(entry.path().string())) out.emplace_back(entry.path().stem(), lib);
    }
    return out;
}

// The boards the scenario roads open, the team board among them; each must
// open and end cleanly.
const std::set<std::string> kRoadBoards = {
    "CREATE_ROLE_CONST",
    "CITY_CONST",
    "FIELD_CONST",
    "MAP_GATE_CONST",
    "FIGHT_CONST",
    "FIGHTENDBOARDONFIELD_CONST",
    "FIGHT_FAIL_CONST",
    "HOMETOWN_CONST",
    "MILITARY_RANK_CONST",
    "TALENT_CONST",
    "MOUNT_CONST",
    "ZIPPO_CONST",
    "MESS_FIGHT_SEARCH_BOARD_CONST",
    "AUTOFIGHT_BOARD_CONST",
};

// The store the server choice is saved in lives in a folder of the test's
// own, removed at its end.
class ExitFromAScreen : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        char tmpl[] = "/tmp/exittest-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        temp_ = tmpl;
        rt::Folders::setUserData(temp_ + "/stores");
        rt::LocalStore::closeAll();
        LocalManager::instance().reopen();
    }
    void TearDown() override {
        rt::LocalStore::closeAll();
        rt::Folders::resetOverrides();
        LocalManager::instance().reopen();
        ShellFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(temp_, ec);
    }
    // The root of the game proper on the stage, made and kept by the server
    // list panel as a tap on a server does.
    static void chooseServer(rt::Stage& stage) {
        ServerListPanel::createMain = [] { return rt::make<Main>(); };
        auto& panel = ServerListPanel::instance();
        stage.addChild(panel.self());
        BusyAnimationTool::instance().show(panel);  // as while the list is on its way
        panel.choose(ServerVO{.id = 1, .name = "s1", .ip = "127.0.0.1", .port = 1});
    }

private:
    std::string temp_;
};

TEST_F(ExitFromAScreen, EveryBuiltBoardEndsThroughTheOrderedEndWithNothingLeft) {
    const auto libraries = shippedLibraries();
    auto hasClass = [&](const BoardDescriptor& d) {
        for (const auto& [name, lib] : libraries)
            if (name == d.swfLoaderName) return lib->hasClass(d.skinName);
        return false;
    };
    std::set<std::string> opened;
    size_t soundsHeld = 0;
    for (const BoardDescriptor& desc : GameConst::boardDescriptors()) {
        if (!hasClass(desc)) continue;  // not built yet
        SCOPED_TRACE(desc.constName);
        rt::Runtime::get().reset(true);
        GameFacade::reset(ClassScope::Program);
        rt::AssetQueue::get().reset();
        rt::SoundSystem::resetToNull();
        for (const auto& [name, lib] : libraries) rt::registerSkinLibrary(name, lib);
        const size_t before = rt::displayObjectsAlive();
        {
            auto stage = rt::make<rt::Stage>(1280, 720);
            chooseServer(*stage);  // registers every class
            auto screen = rt::find<BaseUIMediator>(desc.mediatorName);
            if (!screen) {
                ClientRun::end(stage.get());
                continue;
            }
            GameFacade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&desc));
            for (int frame = 0; frame < 10; ++frame) rt::Runtime::get().advance(1000.0 / 30);
            if (screen->hasComponent()) opened.insert(desc.constName);
            for (const auto& call : sound().calls()) soundsHeld += call.op == "open" ? 1 : 0;
            screen.reset();
            rt::SoundSystem::shutdown();
            ClientRun::end(stage.get());
        }  // the stage goes, as with its platform
        EXPECT_EQ(rt::displayObjectsAlive(), before) << "display objects left for the static destructors";
        for (const auto& [name, lib] : libraries) rt::unregisterSkinLibrary(name);
    }
    rt::SoundSystem::resetToNull();
    for (const std::string& board : kRoadBoards) EXPECT_TRUE(opened.contains(board)) << board;
    EXPECT_GT(soundsHeld, 0u) << "some screen held a sound at its end";
}

// SIGTERM in a headless run: the run ends at the next turn, as an exit
// request, and the ordered end leaves nothing.
TEST_F(ExitFromAScreen, AStopSignalEndsAHeadlessRunThroughTheSameEnd) {
    const size_t before = rt::displayObjectsAlive();
    {
        rt::HeadlessPlatform headless(800, 480);
        rt::Platform::install(&headless);
        chooseServer(*headless.stage());
        rt::HeadlessPlatform::endOnStopSignals();
        rt::setTimeout([] { std::raise(SIGTERM); }, 500);
        const uint64_t start = rt::Runtime::get().frameCount();
        EXPECT_EQ(headless.run({.frames = 300, .screenshot = "", .realtime = false}), 0);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        EXPECT_TRUE(headless.exitRequested());
        EXPECT_LT(rt::Runtime::get().frameCount() - start, 300u);
        EXPECT_EQ(rt::HeadlessPlatform::pendingStopSignal(), 0);
        EXPECT_TRUE(trace.contains("signal 15 ends the run"));
        ClientRun::end(headless.stage());
        rt::Platform::install(nullptr);
    }
    EXPECT_EQ(rt::displayObjectsAlive(), before);
}

}  // namespace
