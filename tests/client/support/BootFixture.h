#pragma once
// The boot chain run headless, on the shared client fixture (no resource
// root: the boot downloads its own): the root on a stage, the static HTTP
// side of the test server serving a resource root, the scripted game
// server, and a spy that notes the start-up bar's text after every load-bar
// notification.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BootTestUtil.h"
#include "ClientFixture.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Command/InitCmd.h"
#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "HttpServer.h"
#include "Main.h"
#include "NoteRecorder.h"
#include "TestServer.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Settings.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinLibrary.h"
#include "sdk/AccountService.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/DataLoaderTool.h"
#include "tool/IosTool.h"
#include "tool/XmlConvertTool.h"
#include "tool/loader/LoadServicesForMobile.h"
#include "view/AlertLayer.h"
#include "view/loadBar/LoadBarInstaller.h"
#include "view/loadBar/LoadBarMain.h"

namespace boottest {

// Notes the start-up bar's text whenever a load-bar notification has been
// handled (mediators hear a notification after its command ran).
class BarSpy : public rt::Mediator {
public:
    explicit BarSpy(Main* main) : Mediator("BootBarSpy"), main_(main) {}
    std::vector<std::string> listNotificationInterests() const override {
        return {EventConst::LOADBAR_VISIBLE, EventConst::LOADBAR_PROGRESS};
    }
    void handleNotification(const rt::Notification&) override {
        auto bar = std::dynamic_pointer_cast<LoadBarMain>(main_->loadBarMain);
        if (!bar) return;
        const std::string t = bar->visible() ? bar->text() : "<hidden>";
        if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    std::vector<std::string> texts;

private:
    Main* main_;
};

}  // namespace boottest

namespace testsupport {

class BootFixture : public ClientFixture {
protected:
    BootFixture() : ClientFixture({.root = ""}) {}
    void SetUp() override {
        ClientFixture::SetUp();
        rt::AssetLoader::setSkinParser(
            [](const std::string& xml, const std::string& base) { return rt::SkinLibrary::parse(xml, base); });
        user = boottest::tempFolder("device");
        rt::Folders::setUser(user);
        device = user + "/" + LoadServicesForMobile::FOLDER_NAME;
        logs = boottest::tempFolder("logs");
        Main::installLoadBars = &installLoadBars;
    }
    void TearDown() override {
        http.stop();
        game.stop();
        if (accountHost_) rt::Settings::get().set(AccountService::HOST_SETTING, *accountHost_);
        // The root goes before the reset, its servers before the root.
        if (stage && main) stage->removeChild(main);
        main.reset();
        stage.reset();
        ClientFixture::TearDown();
        rt::AssetLoader::setSkinParser(nullptr);
        rt::Folders::resetOverrides();
        boottest::removeTempFolders();
    }

    // Serves `root` (the shipped res/ by default) and starts the game server,
    // whose delays run on the client's clock. The HTTP side is also the
    // account service (its address in the setting account.host), which
    // passes the payments reported to it on to the game server's control
    // socket.
    void startServers(const std::string& root, std::vector<std::string> httpArgs = {},
                      nlohmann::json scenario = {{"game", nlohmann::json::object()}}) {
        const std::string control = logs + "/game.sock";
        httpArgs.insert(httpArgs.end(), {"--game-control", control});
        ASSERT_EQ(http.start(root, logs + "/http.jsonl", std::move(httpArgs)), "");
        ASSERT_EQ(game.start(scenario, {"--control", control}, nettest::ServerClock::Client), "");
        auto& settings = rt::Settings::get();
        if (!accountHost_) accountHost_ = settings.str(AccountService::HOST_SETTING, AccountService::DEFAULT_HOST);
        settings.set(AccountService::HOST_SETTING, "http://127.0.0.1:" + std::to_string(http.port()));
        game.holdWhile([this] { return framesInFlight(); });
        ServerInfoUtils::httpResouceUtl = http.base();
        ServerInfoUtils::ip = "127.0.0.1";
        ServerInfoUtils::port = game.port();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_TEVO;
        ServerInfoUtils::urlParam.clear();
    }

    // Puts the root on a stage, which starts the facade and the boot chain.
    void boot() {
        stage = rt::make<rt::Stage>(1280, 720);
        main = rt::make<Main>();
        spy = std::make_shared<boottest::BarSpy>(main.get());
        auto& facade = GameFacade::getInstance();
        facade.registerMediator(spy);
        if (!ClassFactories::get().findProxy("SocketProxy")) facade.registerProxy(std::make_shared<SocketProxy>());
        stage->addChild(main);
    }

    // Frames the client has written that the game server has not taken
    // yet (with all they start), or frames the server has sent that the
    // client has not taken yet: the clock waits for them, so a loaded
    // machine's slow turns cannot let the client's own timers, or the
    // server's, run past a reply.
    bool framesInFlight() const {
        auto connection = rt::find<SocketProxy>();
        if (!connection) return false;
        const auto& sock = connection->gameSock();
        return sock.framesWritten() > game.framesHandled() || game.bytesSentToLatest() > sock.bytesTaken();
    }

    bool waitFor(InitCmd::State s, double seconds = 20) {
        return pumpUntil([&] { return InitCmd::state() == s; }, seconds);
    }
    // The bar texts with the percentage texts of the list load merged into
    // one entry, "<list progress>".
    std::vector<std::string> barSteps() const {
        std::vector<std::string> out;
        for (const auto& t : spy->texts) {
            const bool percent = t.rfind("已加载", 0) == 0;
            std::string step = percent ? "<list progress>" : t;
            if (out.empty() || out.back() != step) out.push_back(step);
        }
        return out;
    }

    std::string user, device, logs;
    std::optional<std::string> accountHost_;  // the setting before startServers
    boottest::HttpServer http;
    nettest::TestServer game;
    std::shared_ptr<boottest::BarSpy> spy;
};

}  // namespace testsupport

namespace boottest {

using BootFixture = testsupport::BootFixture;

}  // namespace boottest
