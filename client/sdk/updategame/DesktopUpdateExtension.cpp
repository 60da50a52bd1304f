/*
 * Answers the client's update calls on a desktop. A call is matched by name: the queries are
 * answered at once, while UPDATE_GAME_APK starts a fetch whose progress and outcome come as status
 * events. Device paths go through localPath() before a file is touched. The loader and its
 * listeners are members because they must outlive the call that starts them.
 */
#include "sdk/updategame/DesktopUpdateExtension.h"

#include <algorithm>
#include <cstdio>

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/http/UrlLoader.h"
#include "rt/io/Files.h"
#include "rt/platform/Platform.h"
#include "sdk/updategame/gameupdateContextAne.h"

namespace {

const std::string* arg(const std::vector<std::string>& args, size_t i) { return i < args.size() ? &args[i] : nullptr; }

}  // namespace

DesktopUpdateExtension::DesktopUpdateExtension() = default;
DesktopUpdateExtension::~DesktopUpdateExtension() = default;

std::string DesktopUpdateExtension::downloadFolder() {
    // An empty setting counts as unset, and each call reads it anew.
    auto v = rt::Settings::get().find(DOWNLOAD_FOLDER_SETTING);
    if (v && !v->empty()) return *v;
    return rt::joinPath(rt::Folders::storage(), "sdcard/download");
}

std::optional<std::string> DesktopUpdateExtension::localPath(const std::string& devicePath) {
    // With the default folder, "/sdcard/download/game.apk" leaves "game.apk", which becomes a path
    // under "sdcard/download" in the storage folder.
    const std::string prefix = DEVICE_FOLDER;
    if (devicePath.rfind(prefix, 0) != 0) {
        rt::trace("DesktopUpdateExtension: not in the download folder:", rt::printable(devicePath));
        return std::nullopt;
    }
    const std::string name = devicePath.substr(prefix.size());
    // An empty name would mean the folder itself, and a NUL would cut the path short where
    // std::rename takes it as a C string. Either slash can separate folders, depending on the
    // desktop.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        rt::trace("DesktopUpdateExtension: refused file name:", rt::printable(devicePath));
        return std::nullopt;
    }
    return rt::joinPath(downloadFolder(), name);
}

ExtensionContext::Answer DesktopUpdateExtension::call(const std::string& function,
                                                      const std::vector<std::string>& args) {
    if (function == gameupdateContextAne::GET_APP_VERSION_NAME)
        return rt::Settings::get().str(INSTALLED_VERSION_SETTING, DEFAULT_INSTALLED_VERSION);
    if (function == gameupdateContextAne::CHECK_WIFI_EXISTS) return std::string("true");
    if (function == gameupdateContextAne::CHECK_APK_EXISTS) {
        auto path = arg(args, 0) ? localPath(*arg(args, 0)) : std::nullopt;
        return std::string(path && rt::fileExists(*path) && !rt::isFolder(*path) ? "true" : "false");
    }
    if (function == gameupdateContextAne::UPDATE_GAME_APK) {
        // The size test comes first to keep the indexing in range; localPath() resolves against
        // the device folder alone, so no other is accepted.
        if (args.size() < 4 || args[0] != DEVICE_FOLDER) {
            rt::trace(
                "DesktopUpdateExtension: UPDATE_GAME_APK wants the download folder, the address, the partial"
                " file and the package");
            status(FAILED, "0");
            return std::nullopt;
        }
        auto part = localPath(args[2]);
        auto package = localPath(args[3]);
        // A refused name fails the update, so that the view shows its panel
        // instead of waiting on the spinner.
        if (part && package) download(args[1], *part, *package);
        else status(FAILED, "0");
        return std::nullopt;
    }
    if (function == gameupdateContextAne::INSTALL_DOWN_APK) {
        rt::trace("DesktopUpdateExtension: installing", arg(args, 0) ? rt::printable(*arg(args, 0)) : "",
                  "is not available on a desktop; install the package on a phone");
        status(INSTALL_NOT_AVAILABLE, arg(args, 0) ? *arg(args, 0) : "");
        return std::nullopt;
    }
    rt::trace("DesktopUpdateExtension: unknown call", function);
    return std::nullopt;
}

void DesktopUpdateExtension::download(const std::string& url, const std::string& partPath,
                                      const std::string& packagePath) {
    // Tested before the current fetch is touched, so a refused address leaves a running download
    // alone.
    if (!rt::UrlLoader::isHttpUrl(url)) {
        rt::trace("DesktopUpdateExtension: only http and https packages are fetched:", rt::printable(url));
        status(FAILED, std::to_string(rt::UrlLoader::ERROR_BAD_URL));
        return;
    }
    // The old listeners go while their loader still exists; the assignment below then destroys it.
    fetchListeners_.clear();
    fetch_ = std::make_unique<rt::UrlLoader>();
    // A total of 0 reports nothing, which also keeps the division valid. 512 of 2048 bytes gives
    // 25; 2048 of 2048 gives 100, held down to 99.
    fetchListeners_.listen(*fetch_, rt::ProgressEvent::PROGRESS, [this](rt::Event&) {
        // 100 is said only once the package is saved.
        if (fetch_->bytesTotal() > 0)
            status(gameupdateContextAne::UPDATE_GAME_PROGRESS,
                   std::to_string(std::min<uint64_t>(99, fetch_->bytesLoaded() * 100 / fetch_->bytesTotal())));
    });
    fetchListeners_.listen(*fetch_, rt::Event::COMPLETE, [this, partPath, packagePath](rt::Event&) {
        auto bytes = fetch_->takeData();
        // The rename runs only after a successful write, so the name that CHECK_APK_EXISTS looks
        // for is not given to a half-written file.
        const bool saved =
            rt::writeFileBytes(partPath, bytes) && std::rename(partPath.c_str(), packagePath.c_str()) == 0;
        if (!saved) {
            rt::trace("DesktopUpdateExtension: the package cannot be saved as", rt::shownPath(packagePath));
            status(FAILED, "0");
            return;
        }
        status(gameupdateContextAne::UPDATE_GAME_PROGRESS, "100");
    });
    fetchListeners_.listen(*fetch_, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) {
        rt::trace("DesktopUpdateExtension: the package cannot be fetched:", fetch_->errorID());
        status(FAILED, std::to_string(fetch_->errorID()));
    });
    // Started last, so that the listeners are in place for whatever the load reports.
    fetch_->load(rt::UrlRequest(url));
}
