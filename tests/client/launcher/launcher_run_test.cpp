// The whole start on a headless stage against the test server: the
// launcher's splash, the version file, the development channel's login of
// the account of the settings, the signed server list, a tap on the
// server, then the game proper's boot chain up to the LOGIN frame, which
// carries the auth string of that account.
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/Command/InitCmd.h"
#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"
#include "HttpServer.h"
#include "LauncherFixture.h"
#include "Main.h"
#include "TestServer.h"
#include "android_tevo.h"
#include "rt/codec/Digest.h"
#include "rt/display/Bitmap.h"
#include "sdk/AccountService.h"
#include "sdk/AuthString.h"
#include "sdk/DevChannelSdk.h"
#include "sdk/SdkBase.h"
#include "tool/DataLoaderTool.h"
#include "tool/GameKeyTool.h"
#include "tool/XmlConvertTool.h"
#include "tool/loader/LoadServicesForMobile.h"
#include "view/AlertLayer.h"

namespace launcher {
namespace {

// Runs the real launcher between two local servers: one over HTTP for the files and the signed
// server list, one that takes the game's frames. A test starts the servers, then launches, then
// waits for the list. Much of the launcher's state is static, so it is reset both before and after
// each test.
class LauncherRun : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        InitCmd::reset();
        QueueLoadCommand::reset();
        AlertLayer::reset();
        LoadServicesForMobile::resetResFile();
        XmlConvertTool::setResourceRoot("");
        // These two are plain static values that TearDown leaves alone, so each run has to set
        // them here.
        DataLoaderTool::isCompress = false;
        BasePacket::spIndex = 0;
        GameKeyTool::getInstance().reset();
        set("server.type", "5");
        set(DevChannelSdk::MEMBER_ID_SETTING, "commander01");
        set(DevChannelSdk::SESSION_ID_SETTING, "dev-session-42");
    }
    void TearDown() override {
        http.stop();
        game.stop();
        // Both pointers may still be empty if a test ended before launch. The root leaves the
        // stage before either is released.
        if (stage && launcherRoot) stage->removeChild(launcherRoot);
        launcherRoot.reset();
        stage.reset();
        InitCmd::reset();
        QueueLoadCommand::reset();
        AlertLayer::reset();
        LoadServicesForMobile::resetResFile();
        XmlConvertTool::setResourceRoot("");
        GameKeyTool::getInstance().reset();
        LauncherFixture::TearDown();
    }
    // The order matters: the game server must run first because its port is written into the
    // server list, and the HTTP server next because its address goes into the settings. All of
    // this has to be in place before launch.
    void startServers(std::vector<std::string> httpArgs = {}) {
        ASSERT_EQ(game.start({{"game", nlohmann::json::object()}}), "");
        const nlohmann::json servers = {
            {{"serverNo", 1}, {"serverName", "本地测试服"}, {"url", "127.0.0.1|" + std::to_string(game.port())}}};
        // Put in front, so that the arguments of a single test follow the common ones.
        httpArgs.insert(httpArgs.begin(), {"--servers", servers.dump()});
        ASSERT_EQ(http.start(kRes, temp + "/http.jsonl", httpArgs), "");
        set("server.resourceBase", http.base());
        set(AccountService::HOST_SETTING, "http://127.0.0.1:" + std::to_string(http.port()));
    }
    void launch() {
        stage = rt::make<rt::Stage>(1280, 720);
        launcherRoot = rt::make<android_tevo>();
        stage->addChild(launcherRoot);
    }
    ServerListPanel& panel() { return ServerListPanel::instance(); }
    // Until the list has buttons, or its request has failed.
    bool listShown() {
        // Ends on either outcome, so a refused list does not run into the time limit. The caller
        // still has to check which of the two it was.
        return pumpUntil(
            [&] { return !panel().buttons().empty() || trace.count(ServerListPanel::TEXT_REQUEST_ERROR) > 0; });
    }

    boottest::HttpServer http;
    nettest::TestServer game;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<android_tevo> launcherRoot;
};

TEST_F(LauncherRun, SplashVersionChannelLoginServerListTapAndLogin) {
    startServers();
    launch();
    auto& splash = LogoTool::instance();
    // No turn of the loop is needed: the splash is in place as soon as the launcher is on the
    // stage.
    EXPECT_EQ(splash.parent(), launcherRoot.get());
    ASSERT_NE(GameConst::skd, nullptr);
    EXPECT_EQ(ServerInfoUtils::serverType, ServerInfoUtils::SERVER_TEVO);
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, http.base());

    ASSERT_TRUE(listShown()) << trace.text();
    ASSERT_EQ(panel().buttons().size(), 1u) << trace.text();
    // What shows: the panel over the last splash picture; the update view
    // stays, empty.
    EXPECT_TRUE(shows(&panel()));
    EXPECT_TRUE(shows(splash.bitmap().get()));
    ASSERT_TRUE(launcherRoot->updateView());
    EXPECT_EQ(launcherRoot->updateView()->state(), UpdateGameView::State::GoingOn);
    EXPECT_EQ(GameConst::latestVersion, "1.2.0") << "from the version file";
    // Holds the session id of the channel, not the account name "commander01". This is the value
    // that returns as uid in the auth string below.
    EXPECT_EQ(GameConst::skd->userInfo->memberId, "dev-session-42");
    const auto& button = panel().buttons()[0];
    EXPECT_EQ(textOf(button.get(), "sid_txt"), "1区");
    EXPECT_EQ(textOf(button.get(), "sname_txt"), "本地测试服");

    // The tap alone creates the game: Main is there right after it, without pumping.
    tap(*stage, *button);
    ASSERT_NE(panel().main(), nullptr);
    EXPECT_EQ(panel().main()->parent(), launcherRoot.get());
    EXPECT_EQ(splash.parent(), nullptr) << "Main removes the splash";
    EXPECT_EQ(ServerInfoUtils::port, game.port());
    // On failure the message names the state of the boot chain, which tells at which step it
    // stopped.
    ASSERT_TRUE(game.waitFrames(1, 30)) << InitCmd::stateName(InitCmd::state()) << "\n" << trace.text();

    // The LOGIN frame: server type 5, then the auth string of the account.
    auto frames = game.frames();
    EXPECT_EQ(frames[0]["op"], 1);
    const std::string hex = frames[0]["body"];
    std::string body;
    // Turns each pair of hex digits back into one byte: "61" becomes 0x61, the letter a.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) body += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(uint8_t(body[0]), ServerInfoUtils::SERVER_TEVO);
    // The text starts at offset 3, after the server type and two more bytes; the length check
    // above keeps this in range.
    const std::string auth = body.substr(3);
    const size_t sign = auth.find("&sign=");
    ASSERT_EQ(auth.rfind("auth=", 0), 0u) << auth;
    ASSERT_NE(sign, std::string::npos);
    // "auth=" is 5 characters long, so the encoded part runs from 5 up to "&sign=". With that mark
    // at 45 it would be 40 characters.
    auto fields = rt::base64DecodeText(auth.substr(5, sign - 5));
    ASSERT_TRUE(fields);
    // The time changes with each run, so the fields are checked on both sides of it: the beginning
    // up to "time=" and everything from "&uid=" on.
    EXPECT_EQ(fields->rfind("fcm=1&sid=1&time=", 0), 0u) << *fields;
    EXPECT_EQ(fields->substr(fields->find("&uid=")), "&uid=dev-session-42");
    // The digest is taken over the decoded fields followed by the key, not over their base64 form.
    // "&sign=" is 6 characters long, hence the offset.
    EXPECT_EQ(auth.substr(sign + 6), rt::md5Hex(*fields + AuthString::DEFAULT_SIGN_KEY));

    // What the HTTP side was asked, in order: the version file, the signed
    // list, then the asset list of the version the file named.
    auto requests = http.requests();
    // At least three, because the boot chain goes on to ask for more files.
    ASSERT_GE(requests.size(), 3u);
    // The 5 in the name is the server type of the settings.
    EXPECT_EQ(requests[0]["path"], "/version/1.2.0/version_5.txt");
    EXPECT_EQ(requests[1]["method"], "POST");
    EXPECT_EQ(requests[1]["path"], AccountService::SERVER_LIST_PATH);
    EXPECT_EQ(requests[1]["status"], 200);
    // The version stands directly before the file name, with no slash between them.
    EXPECT_EQ(requests[2]["path"], "/1.2.0downConfig.txt");
}

TEST_F(LauncherRun, AListThatRefusesTheSignShowsNoServers) {
    // The list server now knows another game key than the one the launcher sends, so it refuses
    // the request.
    startServers({"--game-key", "0123456789abcdef0123456789abcdef"});
    launch();
    ASSERT_TRUE(listShown()) << trace.text();
    EXPECT_TRUE(panel().buttons().empty());
    EXPECT_TRUE(shows(panel().background().get()));
    // Counted once: a refused request is reported and not repeated.
    EXPECT_EQ(trace.count(ServerListPanel::TEXT_REQUEST_ERROR), 1u) << trace.text();
    auto requests = http.requests();
    // The version file at index 0 is still served; the refusal concerns the list at index 1.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[1]["status"], 403);
    EXPECT_EQ(requests[1]["refused"], "unknown game key");
    EXPECT_EQ(panel().main(), nullptr);
}

}  // namespace
}  // namespace launcher
