#pragma once
// The windowed platform (SDL2): a window of the emulated phone screen's
// size showing the stage, mouse and touch as pointer events at stage
// coordinates (touches arrive as the mouse events SDL makes of them), keys
// as the runtime's key codes (see KeyMap.h), typed text for the focused
// input field, window focus as activate/deactivate, and the screen saver
// held off while keepAwake(true).
//
// Settings: "platform.openUrl" (default true) lets openURL start the
// system browser.
#include <memory>
#include <string>

#include "rt/platform/Platform.h"
#include "rt/platform/Screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace rt {

class SdlPlatform : public Platform {
public:
    // Null (with a diagnostic line) when no window can be opened.
    static std::unique_ptr<SdlPlatform> create(int width, int height, const std::string& title = "game");
    ~SdlPlatform() override;

    void keepAwake(bool on) override;
    bool keepingAwake() const override { return awake_; }
    void exitApplication(int code = 0) override;
    bool exitRequested() const override { return exit_; }
    int exitCode() const override { return code_; }
    bool openURL(const std::string& url) override;
    bool isHeadless() const override { return false; }
    void showSystemCursor(bool visible) override;
    bool systemCursorVisible() const override { return cursorVisible_; }

    Screen& screen() { return screen_; }
    // Runs until the window closes, the application exits or the frames
    // are done; writes the screenshot if asked. Returns the exit code.
    int run(const RunOptions& options);

private:
    SdlPlatform(int width, int height);
    void handle(const SDL_Event& e);
    void present();
    void updateCursor();

    Screen screen_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool awake_ = false, exit_ = false, cursorVisible_ = true, handShown_ = false;
    int code_ = 0;
};

}  // namespace rt
