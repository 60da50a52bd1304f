#pragma once
// The values that differ per channel build, as settings with the defaults
// of a local build: the game and debug server addresses and the resource
// bases. The account service's server-list endpoint, its keys and sign are
// AccountService's.
#include <string>

namespace ChannelSettings {

inline constexpr const char* GAME_SERVER_KEY = "server.ip";
inline constexpr const char* DEFAULT_GAME_SERVER = "127.0.0.1";
inline constexpr const char* DEBUG_SERVER_KEY = "server.debugIp";
inline constexpr const char* DEFAULT_DEBUG_SERVER = "127.0.0.1";
inline constexpr const char* RELEASE_RESOURCE_BASE_KEY = "sdk.releaseResourceBase";
inline constexpr const char* DEFAULT_RELEASE_RESOURCE_BASE = "http://127.0.0.1/";
inline constexpr const char* DEBUG_RESOURCE_SERVER_KEY = "sdk.debugResourceServer";
inline constexpr const char* DEFAULT_DEBUG_RESOURCE_SERVER = "http://127.0.0.1";
// Port and path of the debug resource base on the debug resource server.
inline constexpr const char* DEBUG_RESOURCE_SUFFIX = ":8284/assets-phone/";

// The game server used until a server is chosen.
std::string defaultGameServer();
// The game server of the debug flag.
std::string debugGameServer();
// The root "/" of the release resource host (a "/" is added when missing).
std::string releaseResourceBase();
// The debug resource server + ":8284/assets-phone/".
std::string debugResourceBase();

}  // namespace ChannelSettings
