#pragma once
// What the client needs of the device beyond the runtime's platform
// (rt::Platform: keep-awake, exit, key and activation events, browser): the
// bridge to the scripts of a hosting web page and the debug overlay.
//
// The installed one is a stand-in: a phone has no hosting page, so every
// page call fails; the overlay is a small frame-rate panel.
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

class DevicePlatform {
public:
    virtual ~DevicePlatform() = default;
    static DevicePlatform& get();
    // Installs a replacement (tests, a page host); null restores the stand-in.
    static void install(std::shared_ptr<DevicePlatform> platform);

    // ---- the hosting web page's scripts, called by name. Outside a page
    // every call fails, with the reason in `error`.
    struct ScriptResult {
        bool ok = false;
        std::string value;
        std::string error;
    };
    virtual ScriptResult callPageScript(const std::string& function);

    // ---- the frame-rate and memory overlay shown by the debug toggle
    virtual std::shared_ptr<rt::DisplayObject> createDebugOverlay();
};
