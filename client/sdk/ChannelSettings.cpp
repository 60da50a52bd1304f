#include "sdk/ChannelSettings.h"

#include "rt/core/Settings.h"

namespace ChannelSettings {

namespace {
std::string setting(const char* key, const char* fallback) { return rt::Settings::get().str(key, fallback); }
}  // namespace

std::string defaultGameServer() { return setting(GAME_SERVER_KEY, DEFAULT_GAME_SERVER); }

std::string debugGameServer() { return setting(DEBUG_SERVER_KEY, DEFAULT_DEBUG_SERVER); }

std::string releaseResourceBase() {
    std::string base = setting(RELEASE_RESOURCE_BASE_KEY, DEFAULT_RELEASE_RESOURCE_BASE);
    if (base.empty() || base.back() != '/') base += '/';
    return base;
}

std::string debugResourceBase() {
    return "http://" + setting(DEBUG_RESOURCE_HOST_KEY, DEFAULT_DEBUG_RESOURCE_HOST) + ":" +
           std::to_string(DEBUG_RESOURCE_PORT) + "/assets-phone/";
}

std::string serverListUrl() {
    return "http://" + setting(ACCOUNT_HOST_KEY, DEFAULT_ACCOUNT_HOST) +
           "/foreign/oauth/server.php?game_key=" + setting(GAME_KEY_KEY, DEFAULT_GAME_KEY) +
           "&.sign=" + setting(SERVER_LIST_SIGN_KEY, DEFAULT_SERVER_LIST_SIGN);
}

}  // namespace ChannelSettings
