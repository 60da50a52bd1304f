// The channel SDK wrapper over a scripted channel SDK: the launch values,
// the order of the SDK calls, and what every callback type and code does.
#include "TevoSdk.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "LauncherFixture.h"
#include "Scripted.h"
#include "TevoUserInfo.h"
#include "VO/GeneralCore.h"
#include "VO/recharge/RechargePackageVO.h"
#include "rt/codec/Digest.h"
#include "sdk/AccountService.h"
#include "sdk/AuthString.h"
#include "sdk/ChannelSettings.h"

namespace launcher {
namespace {

// Drives the wrapper through a scripted channel SDK that records the calls it gets and lets a test
// fire callbacks by type and code. The wrapper is built in the set-up, but channel.sdk stays null
// until init(). A successful INIT_SDK leads to the login, and a successful LOGIN to the server
// list and the member query. Most tests begin with started(), which goes as far as the first login
// call. The login dialog is built from the update view's library, so tests that expect it load
// that library first.
class Tevo : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        channel.install();
        stage = rt::make<rt::Stage>(1280, 720);
        root = rt::make<rt::Sprite>();
        stage->addChild(root);
        IosTool::stage = stage.get();
        IosTool::getScreenSize();
        set(AccountService::HOST_SETTING, rt::pathToFileUrl(temp + "/accounts"));
        set(TevoSdk::BRAND_NAME_SETTING, "测试渠道");
        // Empty strings leave the resource base, server list and forum address to their defaults,
        // and false turns the debug server off.
        wrapper = std::make_unique<TevoSdk>(root.get(), SdkLaunch{ServerInfoUtils::SERVER_TEVO, 5, "", "", "", false});
    }
    void TearDown() override {
        // The wrapper holds a plain pointer to the root and is reachable through GameConst::skd,
        // which its destructor clears. It therefore goes before the fixture takes down the rest.
        wrapper.reset();
        LauncherFixture::TearDown();
    }
    // The update view's library, of which the login dialog is built.
    void loadDialogLibrary() {
        // The loader is a static of the update view, where the dialog code finds it.
        UpdateGameView::swfloader =
            rt::AssetQueue::get().create(rt::AssetKind::Skin, UpdateGameView::LIBRARY, UpdateGameView::LIBRARY_FILE);
        UpdateGameView::swfloader->load();
        ASSERT_TRUE(pumpUntil([] { return UpdateGameView::swfloader->completed(); }));
    }
    // init, then the SDK reports it initialised: the wrapper logs in.
    ScriptedChannelSdk& started() {
        // init() has to come first, as it makes the SDK object that the next line fires on. On
        // return one login has been counted, and the counts in the tests start from that 1.
        wrapper->init();
        channel.sdk->fire(ChannelSdkEvent::INIT_SDK, 0);
        return *channel.sdk;
    }
    // The wrapper takes the sessionId as its member id. The fixed memberId "m" is there to show
    // that it is not the one used.
    static nlohmann::json session(const std::string& id) { return {{"sessionId", id}, {"memberId", "m"}}; }

    ScriptedChannel channel;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root;
    std::unique_ptr<TevoSdk> wrapper;
};

TEST_F(Tevo, LaunchValuesGoIntoTheServerSettings) {
    EXPECT_EQ(GameConst::skd, wrapper.get());
    EXPECT_EQ(ServerInfoUtils::serverType, ServerInfoUtils::SERVER_TEVO);
    EXPECT_EQ(ServerInfoUtils::PlatformId, 5);
    EXPECT_FALSE(ServerInfoUtils::IsDebugServer);
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, ChannelSettings::DEFAULT_RELEASE_RESOURCE_BASE);
    EXPECT_EQ(wrapper->serverUrl, AccountService::defaultServerListUrl());
    EXPECT_TRUE(wrapper->isGameCenter);
    EXPECT_FALSE(wrapper->isCheckWifi);
    EXPECT_EQ(wrapper->userInfo.get(), &wrapper->tevoUserInfo());
    EXPECT_EQ(channel.sdk, nullptr) << "the SDK object is made by the first init";

    wrapper.reset();
    EXPECT_EQ(GameConst::skd, nullptr);
    set(ChannelSettings::DEBUG_RESOURCE_SERVER_KEY, "http://10.1.1.1");
    // For a debug server the resource base passed in is ignored. It is made from the configured
    // host with a port and path added, while the list and forum addresses are taken as given.
    TevoSdk debug(root.get(), SdkLaunch{6, 9, "http://ignored/", "http://list/", "https://forum/", true});
    EXPECT_TRUE(ServerInfoUtils::IsDebugServer);
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, "http://10.1.1.1:8284/assets-phone/");
    EXPECT_EQ(debug.serverUrl, "http://list/");
    EXPECT_EQ(debug.forumUrl, "https://forum/");
    // Without the debug flag a resource base that is not empty wins over the default.
    TevoSdk given(root.get(), SdkLaunch{5, 5, "http://given/", "", "", false});
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, "http://given/");
}

TEST_F(Tevo, InitThenLoginThenTheServerList) {
    set(TevoSdk::CP_ID_SETTING, "77");
    set(TevoSdk::SERVER_ID_SETTING, "9");
    // Built anew so that the wrapper starts with the two ids set above. They are stored as text
    // and reach the SDK as the numbers 77 and 9.
    wrapper = std::make_unique<TevoSdk>(root.get(), SdkLaunch{ServerInfoUtils::SERVER_TEVO, 5, "", "", "", false});
    wrapper->init();
    ASSERT_NE(channel.sdk, nullptr);
    EXPECT_EQ(channel.host, root.get());
    auto& sdk = *channel.sdk;
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"setLogLevel 2", "setOrientation 1", "init"}));
    EXPECT_EQ(sdk.initArgs.cpId, 77);
    EXPECT_EQ(sdk.initArgs.serverId, 9);
    EXPECT_FALSE(sdk.initArgs.debugMode);
    EXPECT_EQ(sdk.initArgs.screenType, 1);
    wrapper->init();
    EXPECT_EQ(channel.sdk, &sdk) << "one SDK object; init runs again";
    EXPECT_EQ(sdk.count("init"), 2);

    sdk.fire(ChannelSdkEvent::INIT_SDK, -3);
    EXPECT_EQ(sdk.count("login"), 0) << "a failed initialisation is only logged";
    sdk.fire(ChannelSdkEvent::INIT_SDK, 0);
    EXPECT_EQ(sdk.count("login"), 1);

    sdk.fire(ChannelSdkEvent::LOGIN, 0, session("s-1"));
    EXPECT_TRUE(wrapper->isLogin());
    EXPECT_EQ(wrapper->userInfo->memberId, "s-1");
    EXPECT_EQ(ServerListPanel::instance().parent(), root.get());
    // The member query follows the login by itself.
    EXPECT_EQ(sdk.count("queryMemberInfo"), 1);

    // A later login replaces the member id; the auth string follows.
    sdk.fire(ChannelSdkEvent::LOGIN, 0, session("s-2"));
    EXPECT_EQ(wrapper->userInfo->memberId, "s-2");
    const std::string auth = ServerInfoUtils::getEncryptStr();
    // The Base64 part lies between a five-character prefix and "&sign=". With "&sign=" at position
    // 45, for example, the 40 characters from position 5 are decoded.
    const auto fields = rt::base64DecodeText(auth.substr(5, auth.find("&sign=") - 5));
    ASSERT_TRUE(fields);
    EXPECT_NE(fields->find("&uid=s-2"), std::string::npos) << *fields;
}

TEST_F(Tevo, ClosingTheLoginScreenBeforeAnySuccessShowsTheDialog) {
    loadDialogLibrary();
    auto& sdk = started();
    // Closing the login screen has a code of its own and brings the dialog at once, without the
    // timed retries other failures get.
    sdk.fire(ChannelSdkEvent::LOGIN, ChannelSdkEvent::LOGIN_CLOSED);
    auto dialog = wrapper->loginDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), root.get());
    EXPECT_TRUE(shows(dialog.get()));
    EXPECT_EQ(textOf(dialog.get(), "label"), "请登录测试渠道!");
    EXPECT_DOUBLE_EQ(dialog->scaleX(), IosTool::scale);
    tap(*stage, *child(dialog.get(), "okBtn"));
    EXPECT_EQ(sdk.count("login"), 2) << "OK logs in again; the dialog stays";
    EXPECT_EQ(dialog->parent(), root.get());
    sdk.fire(ChannelSdkEvent::LOGIN, ChannelSdkEvent::LOGIN_CLOSED);
    EXPECT_EQ(wrapper->loginDialog(), dialog) << "the same dialog again";

    sdk.fire(ChannelSdkEvent::LOGIN, 0, session("s"));
    EXPECT_EQ(dialog->parent(), nullptr) << "a success removes it";
    sdk.fire(ChannelSdkEvent::LOGIN, ChannelSdkEvent::LOGIN_CLOSED);
    // The wrapper has let go of its dialog; only the local variable still keeps it alive.
    EXPECT_EQ(wrapper->loginDialog(), nullptr) << "after a success closing the login screen does nothing";
    EXPECT_FALSE(platform().exitRequested());
}

TEST_F(Tevo, TheDialogsCancelLeavesTheApplication) {
    loadDialogLibrary();
    auto& sdk = started();
    sdk.fire(ChannelSdkEvent::LOGIN, ChannelSdkEvent::LOGIN_CLOSED);
    ASSERT_NE(wrapper->loginDialog(), nullptr);
    tap(*stage, *child(wrapper->loginDialog().get(), "cancelBtn"));
    EXPECT_TRUE(platform().exitRequested());
}

TEST_F(Tevo, OtherLoginFailuresRetryAfterAPauseAFewTimesThenWaitForThePlayer) {
    loadDialogLibrary();
    auto& sdk = started();
    // The login made by started() is the first, so before the pause after failure i the count is
    // still i, and the retry makes it i + 1.
    for (int i = 1; i <= TevoSdk::LOGIN_RETRIES; ++i) {
        sdk.fire(ChannelSdkEvent::LOGIN, -1);
        EXPECT_EQ(sdk.count("login"), i) << "not at once";
        rt::Runtime::get().advance(TevoSdk::LOGIN_RETRY_MS);
        EXPECT_EQ(sdk.count("login"), i + 1);
    }
    sdk.fire(ChannelSdkEvent::LOGIN, -1);
    // Ten pauses' worth of time shows that no retry is waiting any more. The total stays at the
    // first login plus LOGIN_RETRIES.
    rt::Runtime::get().advance(10 * TevoSdk::LOGIN_RETRY_MS);
    EXPECT_EQ(sdk.count("login"), TevoSdk::LOGIN_RETRIES + 1) << "the retries end";
    ASSERT_NE(wrapper->loginDialog(), nullptr);
    EXPECT_TRUE(shows(wrapper->loginDialog().get()));
    tap(*stage, *child(wrapper->loginDialog().get(), "okBtn"));
    EXPECT_EQ(sdk.count("login"), TevoSdk::LOGIN_RETRIES + 2);
    // With the count back at 0, failures after the player's own try get the full number of timed
    // retries again.
    EXPECT_EQ(wrapper->loginFailures(), 0) << "the player's try starts a new count";
}

TEST_F(Tevo, PaymentCarriesTheAmountZoneAndRole) {
    auto& sdk = started();
    // The server the player chose goes out as the zone, while the payment's serverId is the one
    // the wrapper is configured with.
    wrapper->userInfo->serverId = "12";
    RechargePackageVO pack;
    pack.RMB = 30;
    // No general proxy is registered yet, so the role is empty and the grade is "0". Paying must
    // work in that state as well.
    wrapper->paymoney(pack);
    EXPECT_EQ(sdk.count("pay"), 1);
    EXPECT_TRUE(sdk.payArgs.fixedAmount);
    EXPECT_EQ(sdk.payArgs.amount, 30);
    EXPECT_EQ(sdk.payArgs.serverId, wrapper->serverid());
    EXPECT_EQ(sdk.payArgs.zoneId, "12");
    EXPECT_EQ(sdk.payArgs.roleId, "") << "before entering the game there is no role";
    EXPECT_EQ(sdk.payArgs.grade, "0");

    auto generals = std::make_shared<GeneralInfosProxy>();
    coreOf(*generals->selfGeneral()).index2 = "role-5";
    coreOf(*generals->selfGeneral()).name = "指挥官";
    coreOf(*generals->selfGeneral()).lv = 17;
    // The same wrapper now sends the role, so it looks the proxy up at each payment and keeps no
    // early copy. The level 17 goes out as text.
    rt::Facade::getInstance().registerProxy(generals);
    wrapper->paymoney(pack);
    EXPECT_EQ(sdk.payArgs.roleId, "role-5");
    EXPECT_EQ(sdk.payArgs.roleName, "指挥官");
    EXPECT_EQ(sdk.payArgs.grade, "17");

    wrapper->memberCenter();
    wrapper->notifyZone("第十二区", "role-5", "指挥官");
    wrapper->showFloatButton();
    EXPECT_EQ(sdk.zone, (std::vector<std::string>{"第十二区", "role-5", "指挥官"}));
    EXPECT_EQ(sdk.floatX, 90);
    EXPECT_EQ(sdk.floatY, 20);
    EXPECT_EQ(sdk.count("enterUserCenter"), 1);
}

TEST_F(Tevo, EverythingElseIsOnlyLogged) {
    auto& sdk = started();
    sdk.fire(ChannelSdkEvent::LOGIN, 0, session("s"));
    // A copy taken after the login, so that the calls the login itself causes are not counted
    // against the callbacks below.
    const auto calls = sdk.calls;
    struct Cb {
        const char* type;
        int code;
    };
    for (const Cb& c : {Cb{ChannelSdkEvent::LOGOUT, 0}, Cb{ChannelSdkEvent::SHOW_FLOAT_BUTTON, -700},
                        Cb{ChannelSdkEvent::SHOW_FLOAT_BUTTON, -701}, Cb{ChannelSdkEvent::ENTER_USER_CENTER, 0},
                        Cb{ChannelSdkEvent::ENTER_UI, 0}, Cb{ChannelSdkEvent::PAY, 0}, Cb{ChannelSdkEvent::PAY, -500},
                        Cb{ChannelSdkEvent::PAY, -2}, Cb{ChannelSdkEvent::MEMBER_INFO, 0},
                        Cb{ChannelSdkEvent::MEMBER_INFO, -400}, Cb{ChannelSdkEvent::MEMBER_DETAIL, 0}}) {
        trace.clear();
        // Only code 0 carries data here. The other codes come with a null value, which the wrapper
        // has to log without reading fields from it.
        sdk.fire(c.type, c.code, c.code == 0 ? nlohmann::json{{"orderId", "o-1"}, {"amount", 6}} : nlohmann::json());
        // Exactly one line per callback: none would hide an event, and more would mean that
        // something else had reacted to it.
        EXPECT_EQ(trace.lines().size(), 1u) << c.type << " " << c.code << "\n" << trace.text();
    }
    EXPECT_EQ(sdk.calls, calls) << "no SDK call follows";
    // A membership answer may hold the session: the line names its fields only.
    trace.clear();
    sdk.fire(ChannelSdkEvent::MEMBER_DETAIL, 0, nlohmann::json{{"memberId", "m-7"}, {"sessionId", "secret-session"}});
    ASSERT_EQ(trace.lines().size(), 1u);
    // The names come out in alphabetical order because a JSON object of this library keeps its
    // keys sorted. Neither value may appear in the line.
    EXPECT_EQ(trace.lines()[0], "TevoSdk: MemberDetail code 0 with memberId, sessionId");
    // The member id in the answer, "m-7", does not replace the one from the login.
    EXPECT_EQ(wrapper->userInfo->memberId, "s");
    EXPECT_TRUE(wrapper->isLogin());
}

}  // namespace
}  // namespace launcher
