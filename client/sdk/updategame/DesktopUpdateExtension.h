#pragma once
// The update plug-in "com.tallowick.cd.update" on a desktop.
//
//   GET_APP_VERSION_NAME  the installed version: the setting
//                         "update.installedVersion" (default "1.2.0")
//   CHECK_WIFI_EXISTS     "true": a desktop counts as on Wi-Fi
//   CHECK_APK_EXISTS      "true" when the complete package file is there
//   UPDATE_GAME_APK       fetches the package over HTTP into the partial
//                         file, reporting "UPDATE_GAME_PROGRESS" with the
//                         percentage (100 once the package is saved), then
//                         renames it to the package name;
//                         a failure reports "UPDATE_GAME_FAILED" with the
//                         error number
//   INSTALL_DOWN_APK      installing a package cannot happen on a desktop:
//                         one diagnostic line says so and the status
//                         "INSTALL_NOT_AVAILABLE" is raised
//
// The device's download folder "/sdcard/download/" is the folder of the
// setting "update.downloadFolder" (default: "sdcard/download" in the
// storage folder). Only plain file names inside it are read or written; a
// name with a folder step, "..", or a NUL is refused with a diagnostic and
// fails the update ("UPDATE_GAME_FAILED" with 0), so
// a version file cannot make the plug-in write elsewhere. Only http and
// https addresses are fetched.
#include <memory>
#include <optional>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "sdk/updategame/ExtensionContext.h"

namespace rt {
class UrlLoader;
}

class DesktopUpdateExtension : public ExtensionContext {
public:
    static constexpr const char* INSTALLED_VERSION_SETTING = "update.installedVersion";
    static constexpr const char* DEFAULT_INSTALLED_VERSION = "1.2.0";
    static constexpr const char* DOWNLOAD_FOLDER_SETTING = "update.downloadFolder";
    // The device folder that stands for the download folder.
    static constexpr const char* DEVICE_FOLDER = "/sdcard/download/";
    static constexpr const char* FAILED = "UPDATE_GAME_FAILED";
    static constexpr const char* INSTALL_NOT_AVAILABLE = "INSTALL_NOT_AVAILABLE";

    DesktopUpdateExtension();
    ~DesktopUpdateExtension() override;

    Answer call(const std::string& function, const std::vector<std::string>& args) override;

    // The local path of a device path in the download folder, or nullopt
    // (with a diagnostic) for anything else.
    static std::optional<std::string> localPath(const std::string& devicePath);
    static std::string downloadFolder();

private:
    void download(const std::string& url, const std::string& partPath, const std::string& packagePath);

    std::unique_ptr<rt::UrlLoader> fetch_;
    rt::ListenerScope fetchListeners_;
};
