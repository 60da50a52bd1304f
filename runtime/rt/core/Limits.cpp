/*
 * Resolves a bound from Settings when it is first asked for and again once the settings generation
 * has moved, and cuts a flood of refusals down to one trace line.
 */
#include "rt/core/Limits.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

namespace rt {

int64_t Limit::value() const {
    const Settings& settings = Settings::get();
    // seen_ starts at 0 and generations at 1, so the first call reads the setting.
    if (seen_ == settings.generation()) return value_;
    seen_ = settings.generation();
    value_ = default_;
    auto text = settings.find(key_);
    if (!text || text->empty()) return value_;
    errno = 0;
    char* end = nullptr;
    // Base 0 reads "0x40" as 64 and "010" as 8; "64k" stops at the k and gets the default.
    long long n = std::strtoll(text->c_str(), &end, 0);
    if (end == text->c_str() || *end != '\0' || errno == ERANGE || n <= 0) {
        trace("settings:", key_, "=", *text, "is not a whole number above 0; using", default_);
        return value_;
    }
    value_ = n;
    return value_;
}

void LimitNotice::passed(const Limit& limit, std::string_view line) {
    if (noted_) return;
    noted_ = true;
    trace(std::string(line) + " (" + limit.key() + " = " + std::to_string(limit.value()) +
          "; more of them go without a line until there is room)");
}

}  // namespace rt
