/*
 * Brings both forms of the key, integer or text, to one integer before the request goes out.
 */
#include "GameMvc/Command/LoginCommand/Net/S_TodayNoticeSwitchAddCmd.h"

#include <charconv>

#include "GameMvc/ClassFactories.h"

namespace {

// An integer passes as it is; a text must be a decimal number throughout, so "12" gives 12 and
// "12a" 0.
int32_t number(const std::variant<int32_t, std::string>& key) {
    if (const int32_t* i = std::get_if<int32_t>(&key)) return *i;
    const std::string& s = std::get<std::string>(key);
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

}  // namespace

void S_TodayNoticeSwitchAddCmd::run(const std::variant<int32_t, std::string>& key) { request(number(key)); }

GAME_COMMAND(S_TodayNoticeSwitchAddCmd)
