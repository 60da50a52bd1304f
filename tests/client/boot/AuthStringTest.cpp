// The signed login parameter of a phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "sdk/AuthString.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"

namespace {

// Checks the login string that getEncryptStr builds from the account behind GameConst::skd, the
// wall clock, the server type and the key setting. SetUp resets the runtime, then installs a clock
// that reads the field now, so a test moves time by changing that field. These inputs are shared
// beyond one test, so TearDown puts them back.
class AuthStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::Runtime::get().setWallClock([this] { return now; });
        type = ServerInfoUtils::serverType;
        sdk.userInfo->serverId = "3";
        sdk.userInfo->memberId = "member42";
        sdk.userInfo->gameRoleName = "指挥官";
    }
    void TearDown() override {
        // The clock lambda captures this, so it must be gone before the fixture is destroyed.
        rt::Runtime::get().setWallClock(nullptr);
        rt::Settings::get().set(AuthString::SIGN_KEY_SETTING, AuthString::DEFAULT_SIGN_KEY);
        ServerInfoUtils::serverType = type;
        // A test may have pointed this at the member sdk, which dies with the fixture.
        GameConst::skd = nullptr;
    }
    double now = 1700000000.75;
    int type = 0;
    SdkBase sdk;
    testsupport::TraceCapture trace;
};

TEST_F(AuthStringTest, SignsTheAccountFieldsWithTheKey) {
    GameConst::skd = &sdk;
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_TEVO;
    const std::string a = ServerInfoUtils::getEncryptStr();
    EXPECT_EQ(a,
              "auth=ZmNtPTEmc2lkPTMmdGltZT0xNzAwMDAwMDAwJnVpZD1tZW1iZXI0Mg=="
              "&sign=df63d4d2439a0c9d8e598d7bf30bbd47");
    // 1700000000.75 + 0.2 is 1700000000.95, still second 1700000000, so the string must not
    // change.
    now += 0.2;
    EXPECT_EQ(ServerInfoUtils::getEncryptStr(), a) << "within the same second";

    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_PELLAN;
    EXPECT_EQ(ServerInfoUtils::getEncryptStr(),
              "auth=ZmNtPTEmc2lkPTMmdGltZT0xNzAwMDAwMDAwJnVpZD1tZW1iZXI0MjrmjIfmjKXlrpg="
              "&sign=c7f1a6e0fdd772fcacf0e864a6e31b8e")
        << "one server type appends the role name";

    // A key remembered from the earlier calls would fail here.
    rt::Settings::get().set(AuthString::SIGN_KEY_SETTING, "another-16-chars");
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_TEVO;
    EXPECT_EQ(ServerInfoUtils::getEncryptStr(),
              "auth=ZmNtPTEmc2lkPTMmdGltZT0xNzAwMDAwMDAwJnVpZD1tZW1iZXI0Mg=="
              "&sign=17f101c3a208e4ce0e4bba515dd790c2")
        << "the key is the setting's";
    // The capture lives as long as the fixture, so these lines cover the calls under both keys.
    for (const auto& l : trace.lines()) {
        EXPECT_EQ(l.find(AuthString::DEFAULT_SIGN_KEY), std::string::npos) << "the key is never written out";
        EXPECT_EQ(l.find("another-16-chars"), std::string::npos);
    }
}

// This test leaves skd unset, so the account filled in by SetUp is never reached.
TEST_F(AuthStringTest, WithoutAChannelAccountItIsEmptyWithADiagnostic) {
    EXPECT_EQ(ServerInfoUtils::getEncryptStr(), "");
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("用户信息为空"), std::string::npos);
}

}  // namespace
