/*
 * Holds the program's current platform and passes keys, typed text and activation on to the
 * attached stage. Keys and activation go to the stage and to the platform's own listeners, and
 * either side can veto a key's default action. The recording platform notes service calls instead
 * of carrying them out, and stands in while none is installed.
 */
#include "rt/platform/Platform.h"

#include <cctype>

#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

namespace rt {

namespace {
// Not owned: install() only stores the pointer, and the destructor clears it if it still points to
// the dying platform.
Platform* current = nullptr;

// Made on first use and kept to the end of the program, so get() has something to return before
// install() and after the installed platform is gone.
RecordingPlatform& fallback() {
    static RecordingPlatform p;
    return p;
}
}  // namespace

Platform::~Platform() {
    if (current == this) current = nullptr;
    // The opener captures this, and the stage is shared and may live longer than the platform.
    if (stage_) stage_->setUrlOpener(nullptr);
}

// The old stage loses its opener before it is let go, so it cannot call back into a platform it no
// longer belongs to. Null just detaches.
void Platform::attachStage(std::shared_ptr<Stage> stage) {
    if (stage_) stage_->setUrlOpener(nullptr);
    stage_ = std::move(stage);
    if (stage_) stage_->setUrlOpener([this](const std::string& url) { return openURL(url); });
}

Platform& Platform::get() { return current ? *current : fallback(); }

void Platform::install(Platform* p) { current = p; }

// The listeners here get the event even when the stage has refused it. The result is true only if
// neither side refused, and only then does Back leave the application.
bool Platform::deliverKeyDown(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift, bool alt) {
    bool allowed = true;
    if (stage_) allowed = stage_->keyDown(keyCode, charCode, ctrl, shift, alt);
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
    e.ctrlKey = ctrl;
    e.shiftKey = shift;
    e.altKey = alt;
    if (!dispatchEvent(e)) allowed = false;
    // The Back key's default action leaves the application.
    if (allowed && keyCode == KEY_BACK) exitApplication(0);
    return allowed;
}

bool Platform::deliverKeyUp(uint32_t keyCode, uint32_t charCode) {
    bool allowed = true;
    if (stage_) allowed = stage_->keyUp(keyCode, charCode);
    KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode);
    if (!dispatchEvent(e)) allowed = false;
    return allowed;
}

// False when there is no stage, when the focus is not on a text input, or when the field does not
// take the text.
bool Platform::deliverTextInput(const std::string& utf8) {
    if (!stage_ || !stage_->focusIsTextInput()) return false;
    auto* field = dynamic_cast<TextField*>(stage_->focus());
    return field && field->typeText(utf8);
}

// A repeated state is dropped, so listeners hear each change once. The state is set before the
// events, and the platform's listeners come before the stage's.
void Platform::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    const char* type = active ? Event::ACTIVATE : Event::DEACTIVATE;
    dispatchEvent(type);
    if (stage_) stage_->dispatchEvent(type);
}

// Replaces control characters one for one, so a text with line breaks stays on one line; bytes of
// UTF-8 characters above ASCII are kept.
std::string printable(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

// Accepts http and https in upper or lower case, with something other than a slash right after the
// scheme, and refuses any control character.
bool isOpenableUrl(const std::string& url) {
    std::string lower;
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    }
    size_t hostStart;
    if (lower.rfind("http://", 0) == 0) hostStart = 7;
    else if (lower.rfind("https://", 0) == 0) hostStart = 8;
    else return false;
    return hostStart < lower.size() && lower[hostStart] != '/';
}

// ---------------------------------------------------------------- recording

void RecordingPlatform::keepAwake(bool on) {
    awake_ = on;
    record("keepAwake", on ? "true" : "false");
}

// Only notes the request and its code; the call returns to its caller.
void RecordingPlatform::exitApplication(int code) {
    exit_ = true;
    code_ = code;
    record("exitApplication", std::to_string(code));
}

bool RecordingPlatform::openURL(const std::string& url) {
    // Recorded before the check, so a refused address is among the calls too.
    record("openURL", url);
    if (!isOpenableUrl(url)) {
        trace("platform: refusing to open", printable(url));
        return false;
    }
    return true;
}

void RecordingPlatform::showSystemCursor(bool visible) {
    cursor_ = visible;
    record("showSystemCursor", visible ? "true" : "false");
}

// Resets what the service calls have changed; the attached stage and the active state stay.
void RecordingPlatform::resetState() {
    calls_.clear();
    awake_ = exit_ = false;
    code_ = 0;
    cursor_ = true;
}

}  // namespace rt
