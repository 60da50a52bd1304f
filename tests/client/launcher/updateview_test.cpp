// The version check on the stage: the update plug-in scripted, the version
// file a local file below a resource base of its own, the shipped skin
// library. What the panel shows for each decision and what taps do.
#include "LauncherFixture.h"
#include "Scripted.h"
#include "sdk/SdkBase.h"
#include "view/updategame/VersionFile.h"

namespace launcher {
namespace {

class UpdateView : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        plugin = ScriptedUpdateExtension::install();
        plugin->answers[gameupdateContextAne::GET_APP_VERSION_NAME] = std::string("1.2.0");
        ServerInfoUtils::httpResouceUtl = rt::pathToFileUrl(temp + "/res") + "/";
        ServerInfoUtils::PlatformId = 5;
        ServerInfoUtils::IsDebugServer = false;
        stage = rt::make<rt::Stage>(1280, 720);
        IosTool::stage = stage.get();
        IosTool::getScreenSize();
    }
    void TearDown() override {
        if (view) stage->removeChild(view);
        view.reset();
        LauncherFixture::TearDown();
    }

    void versionFile(const std::string& line) {
        ASSERT_TRUE(rt::writeTextFile(temp + "/res/version/1.2.0/version_5.txt", line));
    }
    // Starts the check and waits until it has decided.
    void check(bool askWifi = false) {
        view = rt::make<UpdateGameView>();
        stage->addChild(view);
        view->init([this] { ++completions; }, askWifi);
        ASSERT_TRUE(pumpUntil([&] {
            return view->state() != UpdateGameView::State::LoadingSkin &&
                   view->state() != UpdateGameView::State::Checking;
        })) << trace.text();
    }
    std::string label() const { return textOf(view->panel().get(), "label"); }
    bool buttonShows(const char* name) const { return shows(child(view->panel().get(), name)); }
    std::vector<std::string> buttonsShown() const {
        std::vector<std::string> out;
        for (const char* b : {"installationBtn", "updateBtn", "closeBtn"})
            if (buttonShows(b)) out.push_back(b);
        return out;
    }

    std::shared_ptr<ScriptedUpdateExtension> plugin;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<UpdateGameView> view;
    int completions = 0;
};

struct Decision {
    const char* what;
    const char* line;
    const char* installed;
    bool apk, askWifi, wifi;
    UpdateGameView::State state;
    const char* label;   // "" when the panel stays hidden
    const char* button;  // the one button shown, "" none
};
void PrintTo(const Decision& d, std::ostream* os) { *os << d.what; }

class UpdateDecision : public UpdateView, public ::testing::WithParamInterface<Decision> {};

TEST_P(UpdateDecision, PanelAndButtonFollowTheVersionFile) {
    const Decision& d = GetParam();
    versionFile(d.line);
    plugin->answers[gameupdateContextAne::GET_APP_VERSION_NAME] = std::string(d.installed);
    plugin->answers[gameupdateContextAne::CHECK_APK_EXISTS] = std::string(d.apk ? "true" : "false");
    plugin->answers[gameupdateContextAne::CHECK_WIFI_EXISTS] = std::string(d.wifi ? "true" : "false");
    check(d.askWifi);
    EXPECT_EQ(view->state(), d.state);
    EXPECT_EQ(completions, d.state == UpdateGameView::State::GoingOn ? 1 : 0);
    const bool panelShows = shows(view->panel().get());
    EXPECT_EQ(panelShows, *d.label != '\0');
    if (panelShows) {
        EXPECT_EQ(label(), d.label);
    }
    std::vector<std::string> want;
    if (*d.button) want.push_back(d.button);
    EXPECT_EQ(buttonsShown(), want);
    EXPECT_EQ(shows(UpdateGameView::skin1.get()), d.state == UpdateGameView::State::WifiQuestion);
    EXPECT_FALSE(BusyAnimationTool::instance().showing());
    EXPECT_EQ(view->versionUrl(), ServerInfoUtils::httpResouceUtl + "version/1.2.0/version_5.txt");
}

using S = UpdateGameView::State;
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateDecision,
    ::testing::Values(Decision{"current", "1.2.0|http://p/|0", "1.2.0", false, false, true, S::GoingOn, "", ""},
                      Decision{"newer installed", "1.1.9|http://p/", "1.2.0", false, false, true, S::GoingOn, "", ""},
                      Decision{"-1.0.0 latest", "-1.0.0|http://p/", "1.0.0", false, false, true, S::GoingOn, "", ""},
                      Decision{"current under maintenance", "1.2.0|http://p/|1|10.0.0.9|6001", "1.2.0", false, false,
                               true, S::Maintenance, UpdateGameView::TEXT_MAINTENANCE_FILE, "closeBtn"},
                      Decision{"older under maintenance updates first", "1.3.0|http://p/|1|10.0.0.9|6001", "1.2.0",
                               false, false, true, S::UpdateOffered, UpdateGameView::TEXT_TOO_OLD, "updateBtn"},
                      Decision{"older, package present", "1.3.0|http://p/|0", "1.2.0", true, false, true,
                               S::InstallOffered, UpdateGameView::TEXT_DOWNLOADED, "installationBtn"},
                      Decision{"older, no Wi-Fi asked", "1.3.0|http://p/|0", "1.2.0", false, true, false,
                               S::WifiQuestion, "", ""},
                      Decision{"older, Wi-Fi there", "1.3.0|http://p/|0", "1.2.0", false, true, true, S::UpdateOffered,
                               UpdateGameView::TEXT_TOO_OLD, "updateBtn"},
                      Decision{"older, Wi-Fi not asked", "1.3.0|http://p/|0", "1.2.0", false, false, false,
                               S::UpdateOffered, UpdateGameView::TEXT_TOO_OLD, "updateBtn"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(UpdateView, MaintenancePassesOnlyTheTapCode) {
    versionFile("1.2.0|http://p/|1|10.0.0.9|6001|3_2_4");
    check();
    ASSERT_EQ(view->state(), S::Maintenance);
    ASSERT_EQ(view->clickPoint(), (std::vector<int>{3, 2, 4}));
    const double top = 100, bottom = 600, left = 100, right = 1100, mid = 360;
    // Right, right, wrong: no hint before the last tap, then a new series.
    tapAt(*stage, left, top);
    EXPECT_EQ(label(), "游戏更新维护中!1");
    tapAt(*stage, left, mid);  // the middle line: neither half
    EXPECT_EQ(label(), "游戏更新维护中!2");
    tapAt(*stage, left, bottom);
    EXPECT_EQ(label(), UpdateGameView::TEXT_RETRY_TAPS);
    EXPECT_EQ(view->clickCount(), 0);
    EXPECT_EQ(completions, 0);
    // The code: top, right, bottom.
    tapAt(*stage, left, top);
    tapAt(*stage, right, mid);
    tapAt(*stage, left, bottom);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->panel()->parent(), nullptr) << "the panel goes";
    tapAt(*stage, left, top);
    EXPECT_EQ(completions, 1) << "taps are no longer counted";
}

TEST_F(UpdateView, PlatformZeroReadsNoFile) {
    ServerInfoUtils::PlatformId = 0;
    ServerInfoUtils::IsDebugServer = true;
    check();
    EXPECT_EQ(view->state(), S::Maintenance);
    EXPECT_EQ(label(), UpdateGameView::TEXT_MAINTENANCE);
    EXPECT_TRUE(plugin->calls.empty()) << "not even the installed version is asked";
}

TEST_F(UpdateView, AMissingVersionFileShowsTheNetworkText) {
    check();
    EXPECT_EQ(view->state(), S::NetworkFailure);
    EXPECT_EQ(label(), UpdateGameView::TEXT_NETWORK);
    EXPECT_TRUE(buttonsShown().empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(UpdateView, UpdateDownloadsThroughThePlugInAndShowsItsProgress) {
    versionFile("1.3.0|http://packages/|0");
    check();
    ASSERT_EQ(view->state(), S::UpdateOffered);
    tap(*stage, *child(view->panel().get(), "updateBtn"));
    ASSERT_EQ(plugin->count(gameupdateContextAne::UPDATE_GAME_APK), 1);
    EXPECT_EQ(plugin->calls.back().second,
              (std::vector<std::string>{"/sdcard/download/", "http://packages/apk/1.3.0_5_min.apk",
                                        "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.cll",
                                        "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.apk"}));
    EXPECT_EQ(view->panel()->parent(), nullptr);
    EXPECT_TRUE(shows(view->progressText().get()));
    EXPECT_TRUE(BusyAnimationTool::instance().showing());
    plugin->report(gameupdateContextAne::UPDATE_GAME_PROGRESS, "42");
    EXPECT_EQ(view->progressText()->text(), "正在更新游戏,请耐心等待.更新进度:42%");
    EXPECT_EQ(completions, 0) << "the start chain ends here";
}

TEST_F(UpdateView, InstallAndCloseEndTheChain) {
    plugin->answers[gameupdateContextAne::CHECK_APK_EXISTS] = std::string("true");
    versionFile("1.3.0|http://p/|0");
    check();
    tap(*stage, *child(view->panel().get(), "installationBtn"));
    ASSERT_EQ(plugin->count(gameupdateContextAne::INSTALL_DOWN_APK), 1);
    EXPECT_EQ(plugin->calls.back().second,
              std::vector<std::string>{"/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.apk"});
    EXPECT_EQ(view->state(), S::Ended);

    stage->removeChild(view);
    SdkBase wrapper(SdkLaunch{ServerInfoUtils::SERVER_TEVO, 5, ServerInfoUtils::httpResouceUtl, "",
                              "https://forum.example/", false});
    GameConst::skd = &wrapper;
    versionFile("1.2.0|http://p/|1|h|1");
    check();
    ASSERT_EQ(view->state(), S::Maintenance);
    tap(*stage, *child(view->panel().get(), "closeBtn"));
    EXPECT_TRUE(platform().exitRequested());
    ASSERT_FALSE(platform().calls().empty());
    EXPECT_EQ(platform().calls().back(), (rt::RecordingPlatform::Call{"openURL", "https://forum.example/"}));
    GameConst::skd = nullptr;
}

TEST_F(UpdateView, WifiDialogOkShowsTheUpdateCancelLeaves) {
    plugin->answers[gameupdateContextAne::CHECK_WIFI_EXISTS] = std::string("false");
    versionFile("1.3.0|http://p/|0");
    check(true);
    ASSERT_EQ(view->state(), S::WifiQuestion);
    auto dialog = UpdateGameView::skin1;
    EXPECT_EQ(textOf(dialog.get(), "label"), UpdateGameView::TEXT_WIFI);
    tap(*stage, *child(dialog.get(), "okBtn"));
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(UpdateGameView::skin1, nullptr);
    EXPECT_EQ(view->state(), S::UpdateOffered);
    EXPECT_TRUE(buttonShows("updateBtn"));

    stage->removeChild(view);
    check(true);
    tap(*stage, *child(UpdateGameView::skin1.get(), "cancelBtn"));
    EXPECT_TRUE(platform().exitRequested());
    EXPECT_EQ(UpdateGameView::skin1, nullptr);
}

}  // namespace
}  // namespace launcher
