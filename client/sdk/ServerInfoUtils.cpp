#include "sdk/ServerInfoUtils.h"

#include <charconv>

namespace {

int toInt(const std::string& s) {
    int v = 0;
    auto first = s.data();
    if (!s.empty() && s[0] == '+') ++first;
    auto [p, ec] = std::from_chars(first, s.data() + s.size(), v);
    return ec == std::errc() ? v : 0;
}

}  // namespace

void ServerInfoUtils::setInfo(const std::vector<std::string>& values) {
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
