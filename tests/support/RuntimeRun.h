#pragma once
// Running the one thread in tests: pumps the runtime's queued work, then
// moves the manual clock on in 20 ms steps (pumping after each), and loads
// a skin library from the resource folder, waiting for it on that clock.
#include <string>

#include <gtest/gtest.h>

#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/io/Files.h"

namespace testsupport {

inline void runFor(double ms = 0) {
    for (int i = 0; i < 40; ++i) rt::Runtime::get().pump();
    for (double t = 0; t < ms; t += 20) {
        rt::Runtime::get().advance(20);
        for (int i = 0; i < 4; ++i) rt::Runtime::get().pump();
    }
}

// Loads the library `name` from `res` + `path` (at most 8 s of clock).
inline void loadSkinLibrary(const std::string& res, const std::string& name, const std::string& path) {
    auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, name, rt::pathToFileUrl(res) + "/" + path);
    loader->load();
    for (int i = 0; i < 400 && !loader->completed() && !loader->failed(); ++i) runFor(20);
    ASSERT_TRUE(loader->completed()) << name;
}

}  // namespace testsupport
