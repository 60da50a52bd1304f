#pragma once
// Bounds the client puts on what outside input may make it hold or do: the
// depth of a document, the objects a skin class may build, the size of a
// picture, a download, an archive or a send queue. Each is a setting with a
// default that fits the game's own assets on a phone (docs/settings.md,
// "Memory the client limits"); the module that applies a bound declares it
// where it is used:
//
//   inline rt::Limit skinDepthLimit{"skin.maxDepth", 64};
//   if (depth > skinDepthLimit.value()) ...
//
// `value()` costs one comparison while the settings are unchanged; a
// setting that is not a whole number above 0 is reported once per change
// and the default is used.
#include <cstdint>
#include <string_view>

namespace rt {

class Limit {
public:
    constexpr Limit(const char* key, int64_t defaultValue) : key_(key), default_(defaultValue) {}
    const char* key() const { return key_; }
    int64_t defaultValue() const { return default_; }
    int64_t value() const;
    // The value as a count of bytes or objects.
    uint64_t unsignedValue() const { return static_cast<uint64_t>(value()); }

private:
    const char* key_;
    int64_t default_;
    mutable unsigned long seen_ = 0;  // settings generation the cache was read at
    mutable int64_t value_ = 0;
};

// One diagnostic line per flood: a store that refuses or drops what passes
// its bound calls passed() each time; the first call writes the line it is
// given with the setting added, later ones stay silent until the store has
// had room again (reset()).
class LimitNotice {
public:
    void passed(const Limit& limit, std::string_view line);
    void reset() { noted_ = false; }
    bool noted() const { return noted_; }

private:
    bool noted_ = false;
};

}  // namespace rt
