#pragma once
// The windowed platform (SDL2): a window of the emulated phone screen's
// size showing the stage, mouse and touch as pointer events at stage
// coordinates (touches arrive as the mouse events SDL makes of them), keys
// as the runtime's key codes (see KeyMap.h), typed text for the focused
// input field, window focus as activate/deactivate, and the screen saver
// held off while keepAwake(true).
//
// Frames are shown one of two ways. The plain software path draws the stage
// straight into the window's surface and hands the window only the areas
// that changed; it is taken where the accelerated renderer would be a
// software rasteriser itself (SDL's software renderer, a software OpenGL)
// or when "platform.present" is "surface". Otherwise ("texture", or an
// accelerated renderer) the stage is drawn into the screen's own pixels,
// the changed areas go up into a streaming texture and the renderer shows
// it. Either way a frame in which nothing changed shows nothing new.
//
// Settings: "platform.openUrl" (default true) lets openURL start the
// system browser; "platform.present" ("auto", "surface", "texture").
#include <memory>
#include <string>

#include "rt/platform/Platform.h"
#include "rt/platform/Screen.h"

struct SDL_Window;
struct SDL_Surface;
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
    size_t releaseRastersOffStage() override;
    size_t releaseDeadRasters() override;
    // Runs until the window closes, the application exits or the frames
    // are done; writes the screenshot if asked. Returns the exit code.
    int run(const RunOptions& options);
    // One frame of the run: the stage drawn and what changed shown.
    void showFrame();
    // Whether frames go straight into the window's surface.
    bool drawsIntoWindowSurface() const { return !renderer_; }

private:
    SdlPlatform(int width, int height);
    // The plain software path, when the renderer SDL offers is a software
    // rasteriser (or the setting asks for it); false to keep the renderer.
    bool choosePlainPath(const std::string& setting);
    // Points the screen at the window's surface, or at its own pixels when
    // the window has been resized (they are then scaled into it).
    void bindSurface();
    void handle(const SDL_Event& e);
    void present();
    void updateCursor();
    // A pointer position in the window to screen pixels.
    void toScreen(int& x, int& y) const;

    Screen screen_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;                         // the window surface the screen is bound to (plain path)
    int shownX_ = 0, shownY_ = 0, shownW_ = 0, shownH_ = 0;  // where the screen shows in it
    bool exposed_ = true;                                    // the window needs its whole picture again
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool awake_ = false, exit_ = false, cursorVisible_ = true, handShown_ = false;
    int code_ = 0;
};

}  // namespace rt
