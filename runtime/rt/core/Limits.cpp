#include "rt/core/Limits.h"

#include <cerrno>
#include <cstdlib>

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

namespace rt {

int64_t Limit::value() const {
    const Settings& settings = Settings::get();
    if (seen_ == settings.generation()) return value_;
    seen_ = settings.generation();
    value_ = default_;
    auto text = settings.find(key_);
    if (!text || text->empty()) return value_;
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text->c_str(), &end, 0);
    if (end == text->c_str() || *end != '\0' || errno == ERANGE || n <= 0) {
        trace("settings:", key_, "=", *text, "is not a whole number above 0; using", default_);
        return value_;
    }
    value_ = n;
    return value_;
}

}  // namespace rt
