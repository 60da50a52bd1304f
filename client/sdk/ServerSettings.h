#pragma once
// Launch values of the server settings taken from the client's settings,
// for runs without the channel launcher (local play against the test
// server, tests). Only the keys that are set change anything:
//   server.ip, server.port    the game server (ServerInfoUtils::ip, port)
//   server.type               the server type sent with the login
//   server.resourceBase       the resource server base, ending with "/"
//                             (ServerInfoUtils::httpResouceUtl)
namespace ServerSettings {

void apply();

}  // namespace ServerSettings
