/*
 * Fills the process-wide server values from a positional list of strings, and puts them back to
 * their start values through the class reset. Both write the same statics, so the last writer
 * wins.
 */
#include "sdk/ServerInfoUtils.h"

#include "GameLogic/ClassReset.h"

#include <charconv>

namespace {

// from_chars takes no leading plus, so one is skipped here. Reading stops at the first character
// that is no digit: "+80" gives 80, "12ab" gives 12, and a value too large for int gives 0.
int toInt(const std::string& s) {
    int v = 0;
    auto first = s.data();
    if (!s.empty() && s[0] == '+') ++first;
    auto [p, ec] = std::from_chars(first, s.data() + s.size(), v);
    return ec == std::errc() ? v : 0;
}

}  // namespace

void ServerInfoUtils::setInfo(const std::vector<std::string>& values) {
    // Checks the index, so a short list is never read past its end.
    auto item = [&](size_t i) -> std::string { return i < values.size() ? values[i] : std::string(); };
    ip = item(0);
    port = toInt(item(1));
    serverType = toInt(item(2));
    isTest = item(3) == "true" || item(3) == "1";
    payURL = item(4);
    vipURL = item(5);
    antiAddictionURL = item(6);
    webURL = item(7);
    newsURL = item(8);
    sverlistURL = item(9);
    loginClientURL = item(10);
}

// The chosen server and the values of the hosting page: the launcher and the
// server list set them before the game proper starts.
GAME_CLASS_RESET(ServerInfoUtils, Program) {
    // These values repeat the initialisers in the header, so a default changed there must change
    // here too.
    ServerInfoUtils::serverType = 0;
    ServerInfoUtils::PlatformId = 0;
    ServerInfoUtils::IsDebugServer = false;
    ServerInfoUtils::ip.clear();
    ServerInfoUtils::port = 1235;
    ServerInfoUtils::httpResouceUtl.clear();
    ServerInfoUtils::Version = "1.2.0";
    ServerInfoUtils::debigip.clear();
    ServerInfoUtils::debigipport = 6002;
    ServerInfoUtils::urlParam.clear();
    ServerInfoUtils::isTest = false;
    for (std::string* url : {&ServerInfoUtils::payURL, &ServerInfoUtils::vipURL, &ServerInfoUtils::antiAddictionURL,
                             &ServerInfoUtils::webURL, &ServerInfoUtils::newsURL, &ServerInfoUtils::sverlistURL,
                             &ServerInfoUtils::loginClientURL})
        url->clear();
}
