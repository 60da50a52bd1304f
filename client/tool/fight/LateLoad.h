#pragma once
// Loaders made during play (effect libraries asked for by a fight, preloads
// after an upgrade): made for a path under the sheet root
// GameConst::SWF_URL, started, and appended to the shared background queue
// "scene" of the loader list.
#include <memory>
#include <string>

#include "rt/assets/AssetLoader.h"

struct LateLoad {
    static constexpr const char* QUEUE = "scene";

    // The loader named `name`; when there is none, one of `kind` is made for
    // GameConst::SWF_URL + path, started and appended to "scene". `made`
    // tells which happened.
    static std::shared_ptr<rt::AssetLoader> ensure(rt::AssetKind kind, const std::string& name, const std::string& path,
                                                   bool* made = nullptr);
};
