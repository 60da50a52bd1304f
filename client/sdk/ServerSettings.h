#pragma once
// Start values of the server settings taken from the client's settings,
// before the launcher runs (the launcher's wrapper then writes the launch
// values, and the chosen server the address and port). Only the keys that
// are set change anything:
//   server.ip, server.port    the game server (ServerInfoUtils::ip, port)
//   server.type               the server type sent with the login
//   server.resourceBase       the resource server base, ending with "/"
//                             (ServerInfoUtils::httpResouceUtl)
namespace ServerSettings {

void apply();

}  // namespace ServerSettings
