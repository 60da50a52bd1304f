/*
 * Copies the client's settings into the process-wide server values, then traces the result. It
 * overwrites what is there, so it has to run before any launch values or chosen server are
 * written.
 */
#include "sdk/ServerSettings.h"

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "sdk/ChannelSettings.h"
#include "sdk/ServerInfoUtils.h"

namespace ServerSettings {

void apply() {
    auto& s = rt::Settings::get();
    ServerInfoUtils::ip = ChannelSettings::defaultGameServer();
    ServerInfoUtils::debigip = ChannelSettings::debugGameServer();
    // Without its key the port keeps the value it has; the debug port and the type below follow
    // the same pattern.
    if (s.find("server.port"))
        ServerInfoUtils::port = static_cast<int>(s.integer("server.port", ServerInfoUtils::port));
    if (s.find("server.debugPort"))
        ServerInfoUtils::debigipport = static_cast<int>(s.integer("server.debugPort", ServerInfoUtils::debigipport));
    if (s.find("server.type"))
        ServerInfoUtils::serverType = static_cast<int>(s.integer("server.type", ServerInfoUtils::serverType));
    ServerInfoUtils::httpResouceUtl = s.str("server.resourceBase", ChannelSettings::debugResourceBase());
    // "a/b" becomes "a/b/", while an empty base stays empty instead of turning into "/".
    if (!ServerInfoUtils::httpResouceUtl.empty() && ServerInfoUtils::httpResouceUtl.back() != '/')
        ServerInfoUtils::httpResouceUtl += '/';
    rt::trace("ServerSettings: game server", ServerInfoUtils::ip + ":" + std::to_string(ServerInfoUtils::port), "type",
              ServerInfoUtils::serverType, "resources", ServerInfoUtils::httpResouceUtl);
}

}  // namespace ServerSettings
