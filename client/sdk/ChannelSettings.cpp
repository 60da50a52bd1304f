/*
 * Each function reads one setting, with the constants of the header as fallback, and returns a
 * complete address string. Nothing is cached here, so every call asks the settings again.
 */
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
    // The empty test must come first, since back() on an empty string is undefined; an empty
    // setting gives "/".
    if (base.empty() || base.back() != '/') base += '/';
    return base;
}

std::string debugResourceBase() {
    return setting(DEBUG_RESOURCE_SERVER_KEY, DEFAULT_DEBUG_RESOURCE_SERVER) + DEBUG_RESOURCE_SUFFIX;
}

}  // namespace ChannelSettings
