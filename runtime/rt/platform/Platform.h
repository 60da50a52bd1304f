#pragma once
// The application services of the phone platform as the program sees them:
// keeping the device awake, leaving the application, opening a web page,
// and the application-level events (activation and key presses).
//
// One platform is current at a time. The windowed platform and the headless
// one derive from this class; before any is installed, get() answers a
// headless platform that only records what was asked, which is what tests
// of the application's code look at.
//
// Events raised on the platform object itself (the application):
//   "activate" / "deactivate"   the application came to the front / left it
//   "keyDown" / "keyUp"          every key, whoever has the focus
// The same activation events are raised on the stage.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"

namespace rt {

class Stage;

class Platform : public EventDispatcher {
public:
    // Key codes of the phone keys (the desktop mapping is in docs/rendering.md).
    static constexpr uint32_t KEY_BACK = 16777238;
    static constexpr uint32_t KEY_MENU = 16777237;

    ~Platform() override;

    // The current platform (a recording headless one when none is installed).
    static Platform& get();
    // Makes p current (not owned; null restores the default). A platform
    // uninstalls itself when it is destroyed.
    static void install(Platform* p);

    // ---- services
    virtual void keepAwake(bool on) = 0;
    virtual bool keepingAwake() const = 0;
    // Asks the application to end; the run loop stops after the current turn.
    virtual void exitApplication(int code = 0) = 0;
    virtual bool exitRequested() const = 0;
    virtual int exitCode() const = 0;
    // Opens the address in the system browser (only http and https; the
    // setting "platform.openUrl", true by default, turns it off). Returns
    // whether it was handed over.
    virtual bool openURL(const std::string& url) = 0;
    virtual bool isHeadless() const = 0;
    // Shows or hides the system pointer (a custom cursor sprite replaces it).
    virtual void showSystemCursor(bool visible) = 0;
    virtual bool systemCursorVisible() const = 0;

    // ---- memory
    // Lets the screen's renderer go at once of the rasters it keeps for
    // what is no longer on the stage (Renderer::releaseOutside): a scene
    // switch calls it once its new scene is built and the screens it left
    // are off the stage, before the new scene's first frame. Answers the
    // bytes; a platform without a screen keeps none.
    virtual size_t releaseRastersOffStage() { return 0; }
    // The same for the rasters of objects that died (Renderer::releaseDead):
    // a scene switch calls it once the scene it leaves is cleared, before
    // the new one is built, keeping what the new scene may draw again (the
    // frames of the sheets its figures share).
    virtual size_t releaseDeadRasters() { return 0; }

    // ---- the stage the platform shows (null until one is attached)
    Stage* stage() const { return stage_.get(); }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    // Shows the stage; its objects open web addresses through this platform.
    void attachStage(std::shared_ptr<Stage> stage);

    // ---- input and life cycle, as the platform's event loop feeds them
    // (tests call these directly). Key presses go to the stage's focus, then
    // to the application's listeners; an unprevented Back key leaves the
    // application. Returns false when a listener prevented the default.
    bool deliverKeyDown(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false,
                        bool alt = false);
    bool deliverKeyUp(uint32_t keyCode, uint32_t charCode = 0);
    // Typed text (after the key events) goes to the focused input field.
    // Returns whether a field took it.
    bool deliverTextInput(const std::string& utf8);
    // Raises "activate" or "deactivate" on the application and the stage
    // when the state changes.
    void setActive(bool active);
    bool active() const { return active_; }

private:
    std::shared_ptr<Stage> stage_;
    bool active_ = true;
};

// Records every service call; used for headless runs and as the default
// platform in tests.
class RecordingPlatform : public Platform {
public:
    struct Call {
        std::string name;  // "keepAwake", "exitApplication", "openURL", "showSystemCursor"
        std::string arg;   // "true"/"false", the exit code, the address
        bool operator==(const Call&) const = default;
    };

    void keepAwake(bool on) override;
    bool keepingAwake() const override { return awake_; }
    void exitApplication(int code = 0) override;
    bool exitRequested() const override { return exit_; }
    int exitCode() const override { return code_; }
    bool openURL(const std::string& url) override;
    bool isHeadless() const override { return true; }
    void showSystemCursor(bool visible) override;
    bool systemCursorVisible() const override { return cursor_; }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Forgets the exit request and the calls (tests reuse the default one).
    void resetState();

protected:
    void record(std::string name, std::string arg) { calls_.push_back({std::move(name), std::move(arg)}); }

private:
    std::vector<Call> calls_;
    bool awake_ = false;
    bool exit_ = false;
    int code_ = 0;
    bool cursor_ = true;
};

// Whether an address may be handed to the system browser: http or https
// with a host, no control characters.
bool isOpenableUrl(const std::string& url);
// The text with control characters shown as '?' (for diagnostic lines).
std::string printable(const std::string& s);

}  // namespace rt
