#include "sdk/ServerSettings.h"

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "sdk/ServerInfoUtils.h"

namespace ServerSettings {

void apply() {
    auto& s = rt::Settings::get();
    if (auto v = s.find("server.ip")) ServerInfoUtils::ip = *v;
    if (s.find("server.port"))
        ServerInfoUtils::port = static_cast<int>(s.integer("server.port", ServerInfoUtils::port));
    if (s.find("server.type"))
        ServerInfoUtils::serverType = static_cast<int>(s.integer("server.type", ServerInfoUtils::serverType));
    if (auto v = s.find("server.resourceBase")) {
        ServerInfoUtils::httpResouceUtl = *v;
        if (!v->empty() && v->back() != '/') ServerInfoUtils::httpResouceUtl += '/';
    }
    rt::trace("ServerSettings: game server", ServerInfoUtils::ip + ":" + std::to_string(ServerInfoUtils::port), "type",
              ServerInfoUtils::serverType, "resources", ServerInfoUtils::httpResouceUtl);
}

}  // namespace ServerSettings
