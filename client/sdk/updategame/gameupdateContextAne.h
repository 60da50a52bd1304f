#pragma once
// The client's side of the maker's update plug-in "com.tallowick.cd.update":
// the installed version name, the download of a new application package
// with progress, the test for a complete package, its installation and the
// Wi-Fi test. One instance; the extension is opened (with an empty context
// type) on first use. Every status event of the extension is sent on as a
// StatusEvent whose type is the received code and whose level is the
// received level, so the progress arrives as events of the type
// UPDATE_GAME_PROGRESS with the percentage as level.
//
// Without the extension every call answers nothing (the Wi-Fi test and the
// package test answer false).
#include <memory>
#include <optional>
#include <string>

#include "rt/core/EventDispatcher.h"

class ExtensionContext;

class gameupdateContextAne : public rt::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "com.tallowick.cd.update";
    // Names of the native operations and of the progress event.
    static constexpr const char* UPDATE_GAME_APK = "UPDATE_GAME_APK";
    static constexpr const char* GET_APP_VERSION_NAME = "GET_APP_VERSION_NAME";
    static constexpr const char* CHECK_APK_EXISTS = "CHECK_APK_EXISTS";
    static constexpr const char* INSTALL_DOWN_APK = "INSTALL_DOWN_APK";
    static constexpr const char* CHECK_WIFI_EXISTS = "CHECK_WIFI_EXISTS";
    static constexpr const char* UPDATE_GAME_PROGRESS = "UPDATE_GAME_PROGRESS";

    static gameupdateContextAne& instance();
    // Closes the extension; the next use opens it again (tests).
    static void reset();

    // The version name of the installed package ("" without an answer).
    std::string getAppVersionName();
    // Starts fetching the package from apkdownUrl into savePath, as the
    // partial file saveFiName, complete under apkName; progress follows.
    void updateGameApk(const std::string& savePath, const std::string& apkdownUrl, const std::string& saveFiName,
                       const std::string& apkName);
    // True when the complete package is present.
    bool checkApkExists(const std::string& fileName);
    // Starts the installation of the package.
    void installDownApk(const std::string& fileName);
    // True when Wi-Fi is on and connected; no answer counts as false.
    bool checkWifiExists();

    ~gameupdateContextAne() override;

private:
    gameupdateContextAne() = default;
    ExtensionContext* context();
    static bool isTrue(const std::optional<std::string>& answer) { return answer && *answer == "true"; }

    std::shared_ptr<ExtensionContext> context_;
    bool opened_ = false;
    rt::ListenerScope listeners_;
};
