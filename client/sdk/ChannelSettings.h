#pragma once
// The values that differ per channel build, as settings with the defaults
// of a local build: the game and debug server addresses, the resource
// bases, and the account service's server-list endpoint with its game key
// and fixed sign. The sign is shared with the account service and is never
// written to the diagnostic output (nor is the address that carries it).
#include <string>

namespace ChannelSettings {

inline constexpr const char* GAME_SERVER_KEY = "server.ip";
inline constexpr const char* DEFAULT_GAME_SERVER = "127.0.0.1";
inline constexpr const char* DEBUG_SERVER_KEY = "server.debugIp";
inline constexpr const char* DEFAULT_DEBUG_SERVER = "127.0.0.1";
inline constexpr const char* RELEASE_RESOURCE_BASE_KEY = "sdk.releaseResourceBase";
inline constexpr const char* DEFAULT_RELEASE_RESOURCE_BASE = "http://127.0.0.1/";
inline constexpr const char* DEBUG_RESOURCE_HOST_KEY = "sdk.debugResourceHost";
inline constexpr const char* DEFAULT_DEBUG_RESOURCE_HOST = "127.0.0.1";
inline constexpr int DEBUG_RESOURCE_PORT = 8284;
inline constexpr const char* ACCOUNT_HOST_KEY = "sdk.accountHost";
inline constexpr const char* DEFAULT_ACCOUNT_HOST = "127.0.0.1";
inline constexpr const char* GAME_KEY_KEY = "sdk.gameKey";
inline constexpr const char* DEFAULT_GAME_KEY = "halvenor-phone";
inline constexpr const char* SERVER_LIST_SIGN_KEY = "sdk.serverListSign";
inline constexpr const char* DEFAULT_SERVER_LIST_SIGN = "5f1c0b6e9a2d4c8e7b3a9f0d1e6c2a47";

// The game server used until a server is chosen.
std::string defaultGameServer();
// The game server of the debug flag.
std::string debugGameServer();
// The root "/" of the release resource host (a "/" is added when missing).
std::string releaseResourceBase();
// "http://" + debug resource host + ":8284/assets-phone/".
std::string debugResourceBase();
// The account service's server list: "http://" + host +
// "/foreign/oauth/server.php?game_key=" + game key + "&.sign=" + sign.
std::string serverListUrl();

}  // namespace ChannelSettings
