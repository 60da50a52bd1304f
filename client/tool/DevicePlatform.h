#pragma once
// What the client needs of the device beyond the runtime's platform
// (rt::Platform: keep-awake, exit, key and activation events, browser): the
// bridge to the scripts of a hosting web page.
//
// The installed one is a stand-in for a phone, where there is no hosting
// page: every call fails. A page host (or a test) installs its own.
#include <memory>
#include <string>

class DevicePlatform {
public:
    virtual ~DevicePlatform() = default;
    static DevicePlatform& get();
    // Installs a replacement; null restores the stand-in.
    static void install(std::shared_ptr<DevicePlatform> platform);

    // The hosting web page's script function of that name, called with no
    // arguments. Outside a page every call fails, with the reason in `error`.
    struct ScriptResult {
        bool ok = false;
        std::string value;
        std::string error;
    };
    virtual ScriptResult callPageScript(const std::string& function);
};
