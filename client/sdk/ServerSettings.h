#pragma once
// Start values of the server settings taken from the client's settings,
// before the launcher runs (the launcher's wrapper then writes the launch
// values, and the chosen server the address and port); runs without the
// launcher (tests) keep them:
//   server.ip, server.port    the game server (ServerInfoUtils::ip, port);
//                             server.ip is also the build's default server
//   server.debugIp, server.debugPort
//                             the debug game server (debigip, debigipport)
//   server.type               the server type sent with the login
//   server.resourceBase       the resource server base, ending with "/"
//                             (ServerInfoUtils::httpResouceUtl); unset: the
//                             build's debug resource base
// The addresses take the build's defaults (sdk/ChannelSettings.h); the
// ports and the type change only when their keys are set.
namespace ServerSettings {

void apply();

}  // namespace ServerSettings
