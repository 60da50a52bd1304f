// The update plug-in on a desktop: the installed version of the settings,
// Wi-Fi always there, the package fetched over HTTP into the download
// folder with its progress, nothing written outside that folder, and an
// installation that says it cannot happen here.
#include "HttpServer.h"
#include "LauncherFixture.h"
#include "sdk/updategame/DesktopUpdateExtension.h"

namespace launcher {
namespace {

// Each event the plug-in sends becomes one line of text in a single list, so a test can check both
// what was reported and in which order. The update calls themselves return nothing that is looked
// at here.
class DesktopUpdate : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        set(DesktopUpdateExtension::DOWNLOAD_FOLDER_SETTING, temp + "/dl");
        plugin().addEventListener(gameupdateContextAne::UPDATE_GAME_PROGRESS, [this](rt::Event& e) {
            statuses.push_back("progress " + e.as<StatusEvent>()->level);
        });
        plugin().addEventListener(DesktopUpdateExtension::FAILED,
                                  [this](rt::Event& e) { statuses.push_back("failed " + e.as<StatusEvent>()->level); });
        plugin().addEventListener(DesktopUpdateExtension::INSTALL_NOT_AVAILABLE,
                                  [this](rt::Event&) { statuses.push_back("not available"); });
    }
    void TearDown() override {
        http.stop();
        LauncherFixture::TearDown();
    }
    static gameupdateContextAne& plugin() { return gameupdateContextAne::instance(); }
    // Looks only at the last line heard, which must be "progress 100" or begin with "failed"
    // (rfind at position 0 is a prefix test). The list must therefore be cleared before a second
    // download, or the old ending would stop the wait at once.
    bool ended() {
        return pumpUntil([&] {
            return !statuses.empty() && (statuses.back() == "progress 100" || statuses.back().rfind("failed", 0) == 0);
        });
    }
    // Paths as the game names them on a device. The plug-in maps the folder prefix to the download
    // folder set in SetUp, so this one ends up as temp + "/dl/" and the same file name.
    const std::string package = "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.apk";
    const std::string partial = "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.cll";
    boottest::HttpServer http;
    std::vector<std::string> statuses;
};

TEST_F(DesktopUpdate, VersionAndWifiFromTheDesktop) {
    EXPECT_EQ(plugin().getAppVersionName(), "1.2.0");
    set(DesktopUpdateExtension::INSTALLED_VERSION_SETTING, "1.1.7");
    // The same instance answers differently after the setting changes, so the version is not kept
    // from the first call.
    EXPECT_EQ(plugin().getAppVersionName(), "1.1.7");
    EXPECT_TRUE(plugin().checkWifiExists());
    EXPECT_FALSE(plugin().checkApkExists(package));
}

TEST_F(DesktopUpdate, OnlyPlainNamesInTheDownloadFolder) {
    EXPECT_EQ(DesktopUpdateExtension::localPath(package), temp + "/dl/ostrevin2.tallowick.1.3.0_5_min.apk");
    // Each path breaks the rule in its own way: a step up, a subfolder, no name at all, another
    // folder, a bare "..", and a backslash as separator.
    for (const std::string& bad : {std::string("/sdcard/download/../secret"), std::string("/sdcard/download/a/b.apk"),
                                   std::string("/sdcard/download/"), std::string("/etc/passwd"),
                                   std::string("/sdcard/download/.."), std::string("/sdcard/download/a\\b")})
        EXPECT_EQ(DesktopUpdateExtension::localPath(bad), std::nullopt) << bad;
    // Only the last argument, the final name of the package, is bad here; the folder and the
    // partial name are good ones. One bad name is enough to refuse the whole update.
    plugin().updateGameApk("/sdcard/download/", "http://127.0.0.1:1/x.apk", partial,
                           "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min/../../escape.apk");
    rt::Runtime::get().advance(10);
    EXPECT_EQ(statuses, std::vector<std::string>{"failed 0"}) << "nothing is fetched, and the update fails";
    // Where the bad name would lead if it were followed: from temp/dl/<name>, two steps up give
    // temp, hence temp/escape.apk.
    EXPECT_FALSE(rt::fileExists(temp + "/escape.apk"));
}

TEST_F(DesktopUpdate, ThePackageArrivesWithItsProgress) {
    std::string bytes(300 * 1024, 'p');
    ASSERT_TRUE(rt::writeTextFile(temp + "/site/apk/1.3.0_5_min.apk", bytes));
    // start returns the text of an error, so an empty string means the server runs.
    ASSERT_EQ(http.start(temp + "/site", temp + "/http.jsonl"), "");
    plugin().updateGameApk("/sdcard/download/", http.base() + "apk/1.3.0_5_min.apk", partial, package);
    ASSERT_TRUE(ended()) << trace.text();
    EXPECT_EQ(statuses.back(), "progress 100");
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "progress 100"), 1);
    EXPECT_EQ(rt::readTextFile(temp + "/dl/ostrevin2.tallowick.1.3.0_5_min.apk").value_or(""), bytes);
    EXPECT_FALSE(rt::fileExists(temp + "/dl/ostrevin2.tallowick.1.3.0_5_min.cll")) << "the partial file is renamed";
    EXPECT_TRUE(plugin().checkApkExists(package));

    // The finished package still lies in the folder, yet the missing one must end as a failure and
    // never report 100.
    statuses.clear();
    plugin().updateGameApk("/sdcard/download/", http.base() + "apk/missing.apk", partial, package);
    ASSERT_TRUE(ended());
    EXPECT_EQ(statuses.back(), "failed 404");
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "progress 100"), 0);

    statuses.clear();
    plugin().updateGameApk("/sdcard/download/", "file:///etc/hostname", partial, package);
    // Compared without pumping the loop: this refusal is reported from inside the call.
    EXPECT_EQ(statuses, std::vector<std::string>{"failed 1003"}) << "only http and https";
}

TEST_F(DesktopUpdate, InstallingSaysItCannotHappenHere) {
    plugin().installDownApk(package);
    EXPECT_EQ(statuses, std::vector<std::string>{"not available"});
    EXPECT_EQ(trace.count("is not available on a desktop"), 1u) << trace.text();
}

}  // namespace
}  // namespace launcher
