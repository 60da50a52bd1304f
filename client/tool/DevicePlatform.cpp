#include "tool/DevicePlatform.h"

#include "GameLogic/ClassReset.h"

namespace {

std::shared_ptr<DevicePlatform>& slot() {
    static std::shared_ptr<DevicePlatform> platform;
    return platform;
}

}  // namespace

DevicePlatform& DevicePlatform::get() {
    auto& p = slot();
    if (!p) p = std::make_shared<DevicePlatform>();
    return *p;
}

void DevicePlatform::install(std::shared_ptr<DevicePlatform> platform) { slot() = std::move(platform); }

DevicePlatform::ScriptResult DevicePlatform::callPageScript(const std::string& function) {
    return {false, "", "no hosting page for " + function};
}

// The bridge to the hosting page, installed once for the program (or by a
// test).
GAME_CLASS_RESET(DevicePlatform, Program) { slot().reset(); }
