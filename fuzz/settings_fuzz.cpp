// Settings files: any text read into a settings object of its own, then
// every key read as each kind of value.
#include "FuzzTarget.h"
#include "rt/core/Settings.h"

FUZZ_TARGET(settings) {
    fuzz::Quiet quiet;
    rt::Settings s;
    s.loadText(fuzz::text(data, size), "fuzz.conf");
    for (const auto& [key, value] : s.all()) {
        s.integer(key);
        s.number(key);
        s.boolean(key);
        rt::Settings::environmentName(key);
    }
    return 0;
}
