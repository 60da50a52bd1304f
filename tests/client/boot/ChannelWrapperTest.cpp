// The base channel wrapper: the launch values it writes into the server
// settings, the default server-list address from the build settings, its
// forum page; and the server settings of a local run.
#include <gtest/gtest.h>

#include <map>

#include "GameLogic/GameConst/GameConst.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/platform/Platform.h"
#include "sdk/AccountService.h"
#include "sdk/ChannelSettings.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"
#include "sdk/ServerSettings.h"

namespace {

// ServerInfoUtils keeps its values in statics and rt::Settings is one shared store, so both are
// saved before a test and put back after it; otherwise one test's addresses would reach the next.
class ChannelWrapper : public ::testing::Test {
protected:
    void SetUp() override {
        // The list fills the struct by position: type, platform, debug, base, ip, debugIp.
        // Swapping the two ints or two of the strings would still compile and restore the wrong
        // values.
        saved = {ServerInfoUtils::serverType,     ServerInfoUtils::PlatformId, ServerInfoUtils::IsDebugServer,
                 ServerInfoUtils::httpResouceUtl, ServerInfoUtils::ip,         ServerInfoUtils::debigip};
        settings = rt::Settings::get().all();
        rt::Platform::install(&platform);
    }
    void TearDown() override {
        // The recorder is a member and dies with the fixture, so the global pointer to it is
        // dropped here first.
        rt::Platform::install(nullptr);
        // Clearing before the copy goes back also removes keys that a test added and the snapshot
        // never held.
        rt::Settings::get().clear();
        for (const auto& [key, value] : settings) rt::Settings::get().set(key, value);
        ServerInfoUtils::serverType = saved.type;
        ServerInfoUtils::PlatformId = saved.platform;
        ServerInfoUtils::IsDebugServer = saved.debug;
        ServerInfoUtils::httpResouceUtl = saved.base;
        ServerInfoUtils::ip = saved.ip;
        ServerInfoUtils::debigip = saved.debugIp;
    }
    struct {
        int type = 0, platform = 0;
        bool debug = false;
        std::string base, ip, debugIp;
    } saved;
    std::map<std::string, std::string> settings;
    rt::RecordingPlatform platform;
    testsupport::TraceCapture trace;
};

TEST_F(ChannelWrapper, TheLaunchValuesGoIntoTheServerSettings) {
    struct Case {
        const char* what;
        SdkLaunch launch;
        std::string base, serverUrl;
    };
    rt::Settings::get().set(ChannelSettings::RELEASE_RESOURCE_BASE_KEY, "http://res.example");
    rt::Settings::get().set(ChannelSettings::DEBUG_RESOURCE_SERVER_KEY, "http://10.0.0.9");
    rt::Settings::get().set(AccountService::HOST_SETTING, "http://acc.example");
    const std::string defaultList = std::string("http://acc.example/foreign/oauth/server.php?game_key=") +
                                    AccountService::DEFAULT_GAME_KEY + "&.sign=" + AccountService::DEFAULT_FIXED_SIGN;
    const Case cases[] = {
        {"the launcher's addresses", {5, 5, "http://cdn/", "http://list", "", false}, "http://cdn/", "http://list"},
        {"no addresses: the release base, the account service",
         {5, 5, "", "", "", false},
         "http://res.example/",
         defaultList},
        {"debug: the debug base whatever the source",
         {3, 0, "http://cdn/", "", "", true},
         "http://10.0.0.9:8284/assets-phone/",
         defaultList},
    };
    for (const Case& c : cases) {
        // Construction alone writes the statics, and each case overwrites the values left by the
        // one before.
        SdkBase sdk(c.launch);
        EXPECT_EQ(ServerInfoUtils::serverType, c.launch.serverType) << c.what;
        EXPECT_EQ(ServerInfoUtils::PlatformId, c.launch.platformId) << c.what;
        EXPECT_EQ(ServerInfoUtils::IsDebugServer, c.launch.isDebug) << c.what;
        EXPECT_EQ(ServerInfoUtils::httpResouceUtl, c.base) << c.what;
        EXPECT_EQ(sdk.serverUrl, c.serverUrl) << c.what;
        EXPECT_FALSE(sdk.isGameCenter);
        EXPECT_TRUE(sdk.CHECK_WIFI_EXISTS());
    }
}

TEST_F(ChannelWrapper, TheForumOpensOnlyWithAnAddress) {
    SdkBase none(SdkLaunch{5, 5, "", "", "", false});
    none.openForum();
    EXPECT_TRUE(platform.calls().empty());
    SdkBase forum(SdkLaunch{5, 5, "", "", "http://forum.example/", false});
    forum.openForum();
    // Both wrappers share one recorder, so a single call belongs to the second. The assert stops
    // the test before the index below could run past an empty list.
    ASSERT_EQ(platform.calls().size(), 1u);
    EXPECT_EQ(platform.calls()[0], (rt::RecordingPlatform::Call{"openURL", "http://forum.example/"}));
}

TEST_F(ChannelWrapper, ALocalRunTakesTheBuildAddressesAndNeverWritesTheServerListSign) {
    rt::Settings::get().set("server.debugIp", "10.1.1.1");
    ServerSettings::apply();
    EXPECT_EQ(ServerInfoUtils::ip, ChannelSettings::DEFAULT_GAME_SERVER);
    EXPECT_EQ(ServerInfoUtils::debigip, "10.1.1.1");
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, ChannelSettings::debugResourceBase());
    // Settings are read again on each apply, so the second call replaces the defaults checked
    // above; the base gains its closing slash here too.
    rt::Settings::get().set("server.resourceBase", "http://127.0.0.1:9000");
    rt::Settings::get().set("server.ip", "192.168.0.2");
    ServerSettings::apply();
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, "http://127.0.0.1:9000/");
    EXPECT_EQ(ServerInfoUtils::ip, "192.168.0.2");
    // Built before the trace is searched, so that lines logged during construction are covered as
    // well.
    SdkBase sdk(SdkLaunch{});
    for (const auto& l : trace.lines()) EXPECT_EQ(l.find(AccountService::DEFAULT_FIXED_SIGN), std::string::npos) << l;
}

}  // namespace
