#pragma once
// The client's view of the phone platform's application life cycle: keeping
// the device awake, leaving the application, the application-wide key and
// activation events, the hosting web page bridge, opening a browser page
// and the debug overlay.
//
// The installed platform is a stand-in that only records what was asked
// (what a headless run and the tests need); the window layer installs one
// that talks to the real device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"

namespace rt {
class Stage;
class DisplayObject;
}  // namespace rt

class DevicePlatform {
public:
    // Key codes of the device keys.
    static constexpr uint32_t KEY_BACK = 16777238;
    static constexpr uint32_t KEY_MENU = 16777237;
    static constexpr uint32_t KEY_ESCAPE = 27;

    virtual ~DevicePlatform() = default;
    static DevicePlatform& get();
    // Installs the platform; null restores a fresh recording stand-in.
    static void install(std::shared_ptr<DevicePlatform> platform);

    // ---- idle mode: true keeps the screen from dimming or locking
    virtual void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }

    // ---- leaving the application. The stand-in records the request; the
    // program's main loop ends the run when it sees it.
    virtual void exit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // ---- application-wide events: "keyDown" (rt::KeyboardEvent, cancelable),
    // "activate" and "deactivate".
    rt::EventDispatcher& application() { return application_; }
    // A key pressed on the device: offered to the application's listeners,
    // then to the stage (when given). Returns false when a listener
    // suppressed the key's default action; an unsuppressed Back leaves the
    // application.
    bool keyDown(uint32_t keyCode, rt::Stage* stage = nullptr);
    bool keyUp(uint32_t keyCode, rt::Stage* stage = nullptr);
    void activate();
    void deactivate();

    // ---- the hosting web page's scripts. On a device there is no page and
    // every call fails.
    struct ScriptResult {
        bool ok = false;
        std::string value;
        std::string error;
    };
    virtual ScriptResult callPageScript(const std::string& function);

    // ---- a browser page in a new window. The stand-in records the address.
    virtual void openUrl(const std::string& url) { openedUrls_.push_back(url); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // ---- the frame-rate and memory overlay shown by the debug toggle
    virtual std::shared_ptr<rt::DisplayObject> createDebugOverlay();

private:
    bool keepAwake_ = false;
    bool exitRequested_ = false;
    rt::EventDispatcher application_;
    std::vector<std::string> openedUrls_;
};
