/*
 * Runs the program in an SDL window: each turn of the loop hands the queued SDL events to the
 * stage and the platform, lets the runtime take a turn and, if a frame ran, draws the stage and
 * presents it. Whether renderer_ is null decides the presentation path everywhere: null means the
 * window's surface, otherwise a texture shown by the renderer. On the surface path bindSurface
 * must come before each drawing, since a resize replaces the surface. The event handler sets
 * exposed_ to ask for a whole picture, and presenting clears it.
 */
#include "rt/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/platform/KeyMap.h"
#include "rt/platform/StatsOverlay.h"

namespace rt {

// A failure after the object exists returns null through the unique_ptr, whose destructor frees
// whatever was made so far and gives back the subsystems. When the subsystems fail to start there
// is no object yet, so nothing is given back.
std::unique_ptr<SdlPlatform> SdlPlatform::create(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        trace("platform: no display (", SDL_GetError(), ")");
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(width, height));
    p->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->window_) {
        trace("platform: cannot open a window (", SDL_GetError(), ")");
        return nullptr;
    }
    const std::string path = Settings::get().str("platform.present", "auto");
    // "texture" skips the probing altogether. Otherwise choosePlainPath may answer false with its
    // accelerated probe already kept in renderer_, which is why a renderer is made below only if
    // there is none.
    if (path == "texture" || !p->choosePlainPath(path)) {
        if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
        if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!p->renderer_) {
            trace("platform: no renderer for the window (", SDL_GetError(), ")");
            return nullptr;
        }
        // The window may be resized; the phone screen keeps its size and is
        // scaled into it, and pointer positions come back in screen pixels.
        SDL_RenderSetLogicalSize(p->renderer_, width, height);
        // SDL reads this hint when a texture is created, so it has to be set before the next call.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        p->texture_ =
            SDL_CreateTexture(p->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!p->texture_) {
            trace("platform: cannot make the screen texture (", SDL_GetError(), ")");
            return nullptr;
        }
    }
    p->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    p->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_StopTextInput();  // only while an input field has the focus
    SDL_EnableScreenSaver();
    return p;
}

SdlPlatform::SdlPlatform(int width, int height) : screen_(width, height) { attachStage(make<Stage>(width, height)); }

namespace {
// Pixels the renderer can draw into as they are: 32 bits, red, green, blue
// from the high byte down (the alpha byte, if any, unused).
bool drawable(const SDL_Surface* s) {
    // Cairo-style pixels are written through a plain pointer at any time, so a surface that must
    // be locked before its pixels are valid does not qualify.
    return s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xff0000u && s->format->Gmask == 0xff00u &&
           s->format->Bmask == 0xffu && !SDL_MUSTLOCK(s);
}

// Whether an OpenGL renderer draws in software (a context of it is current).
bool softwareOpenGl() {
    using GetString = const unsigned char* (*)(unsigned);
    // The function is looked up at run time through SDL. If it cannot be found, or gives no name,
    // the renderer is taken as not being software.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    const std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (renderer.find(soft) != std::string::npos) return true;
    return false;
}
}  // namespace

// Tries out the renderer SDL would pick and answers true only if the window's surface is to be
// used. An accelerated probe is kept in renderer_ rather than made twice. With "surface" no probe
// is made, but a surface that cannot be used still answers false, and the caller then makes a
// renderer.
bool SdlPlatform::choosePlainPath(const std::string& setting) {
    if (setting != "surface") {
        SDL_Renderer* probe = SDL_CreateRenderer(window_, -1, 0);
        if (probe) {
            SDL_RendererInfo info;
            // A renderer that cannot describe itself counts as software; that test comes first, so
            // info is read only once it has been filled. Comparing six characters lets "opengles2"
            // match as well as "opengl".
            const bool software = SDL_GetRendererInfo(probe, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
                                  std::strcmp(info.name, "software") == 0 ||
                                  (std::strncmp(info.name, "opengl", 6) == 0 && softwareOpenGl());
            if (!software) {
                renderer_ = probe;
                return false;
            }
            // The probe has to go before the window's surface is asked for, because SDL does not
            // allow a renderer and the window surface on one window together.
            SDL_DestroyRenderer(probe);
        }
    }
    // The window's own framebuffer, not one SDL would show through a renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    // Only the pixel size matters here. A 32-bit surface with another channel order is still
    // usable: bindSurface then keeps the screen in its own pixels, and the blit in present()
    // converts them.
    if (!ws || ws->format->BytesPerPixel != 4) {
        trace("platform: the window's surface cannot be drawn into; presenting through a renderer");
        return false;
    }
    trace("platform: frames go straight into the window's surface");
    return true;
}

void SdlPlatform::bindSurface() {
    if (renderer_) return;
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    // SDL gives the same surface until the window changes, so most calls end here. The resize
    // events set surface_ to null, which forces a new binding even if the new surface has the old
    // address.
    if (ws && ws == surface_) return;
    surface_ = ws;
    exposed_ = true;
    const int w = screen_.width(), h = screen_.height();
    if (ws && ws->w == w && ws->h == h && drawable(ws)) {
        screen_.drawInto({static_cast<uint32_t*>(ws->pixels), w, h, ws->pitch});
        shownX_ = shownY_ = 0;
        shownW_ = w;
        shownH_ = h;
        return;
    }
    // A resized window: the screen keeps its size and is scaled into it.
    screen_.drawIntoOwn();
    if (!ws) return;
    // The smaller ratio keeps the proportions and leaves bars on the other axis. A screen of
    // 800x400 in a window of 1000x600 has ratios 1.25 and 1.5, so it shows at 1000x500 with
    // shownX_ 0 and shownY_ 50.
    const double k = std::min(double(ws->w) / w, double(ws->h) / h);
    shownW_ = std::max(1, int(std::lround(w * k)));
    shownH_ = std::max(1, int(std::lround(h * k)));
    shownX_ = (ws->w - shownW_) / 2;
    shownY_ = (ws->h - shownH_) / 2;
}

void SdlPlatform::toScreen(int& x, int& y) const {
    if (renderer_ || shownW_ <= 0 || shownH_ <= 0 || (shownW_ == screen_.width() && shownH_ == screen_.height()))
        return;
    // Undoes the scaling of bindSurface: with 800x400 shown at 1000x500 from y 50, a window y of
    // 300 becomes 250 * 400 / 500 = 200. Rounding down keeps the bars outside the screen: y 49
    // gives -0.8 and so -1, where truncation would give row 0.
    x = int(std::floor(double(x - shownX_) * screen_.width() / shownW_));
    y = int(std::floor(double(y - shownY_) * screen_.height() / shownH_));
}

// The texture belongs to the renderer and the renderer to the window, hence this order. The
// window's surface is SDL's own and goes with the window, so surface_ is not freed.
SdlPlatform::~SdlPlatform() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::keepAwake(bool on) {
    awake_ = on;
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlPlatform::exitApplication(int code) {
    // Only notes the request; run() looks at it after the events and again at the top of its loop,
    // then returns code_. A later call replaces the code.
    exit_ = true;
    code_ = code;
}

bool SdlPlatform::openURL(const std::string& url) {
    if (!isOpenableUrl(url)) {
        trace("platform: refusing to open", printable(url));
        return false;
    }
    if (!Settings::get().boolean("platform.openUrl", true)) {
        trace("platform: opening web pages is off; not opening", printable(url));
        return false;
    }
    // The address has passed isOpenableUrl by now and holds no control characters, so the failure
    // line below can print it as it is.
    if (SDL_OpenURL(url.c_str()) != 0) {
        trace("platform: cannot open", url, "(", SDL_GetError(), ")");
        return false;
    }
    return true;
}

void SdlPlatform::showSystemCursor(bool visible) {
    cursorVisible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::updateCursor() {
    Stage* st = stage();
    if (!st || !hand_ || !arrow_) return;
    bool hand = false;
    // Walks from the object under the pointer up through its parents, so a plain child inside a
    // button sprite still gets the hand.
    for (DisplayObject* o = st->hitTarget(st->mouseX(), st->mouseY()); o; o = o->parent()) {
        auto* s = dynamic_cast<Sprite*>(o);
        if (s && s->buttonMode() && s->useHandCursor()) {
            hand = true;
            break;
        }
    }
    if (hand != handShown_) {
        SDL_SetCursor(hand ? hand_ : arrow_);
        handShown_ = hand;
    }
}

void SdlPlatform::handle(const SDL_Event& e) {
    Stage* st = stage();
    switch (e.type) {
    case SDL_QUIT: exitApplication(0); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_LEAVE:
            if (st) st->pointerLeave();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            surface_ = nullptr;  // the window's surface is made again
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: exposed_ = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int x = e.button.x, y = e.button.y;
        toScreen(x, y);
        if (st && e.button.button == SDL_BUTTON_LEFT) {
            if (e.type == SDL_MOUSEBUTTONDOWN) st->pointerDown(x, y);
            else st->pointerUp(x, y);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (st) {
            int x = e.motion.x, y = e.motion.y;
            toScreen(x, y);
            st->pointerMove(x, y);
            updateCursor();
        }
        break;
    case SDL_MOUSEWHEEL:
        if (st) {
            // A flipped wheel reports its steps with the opposite sign, which is turned back here.
            // A y of 2 reaches the stage as 6, and as -6 when flipped.
            int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            st->wheel(st->mouseX(), st->mouseY(), steps * 3);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDL_Keymod mod = SDL_Keymod(e.key.keysym.mod);
        bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
        bool textFocus = st && st->focusIsTextInput();
        uint32_t code = keyCodeFor(e.key.keysym.sym, textFocus, alt);
        uint32_t ch = charCodeFor(e.key.keysym.sym, shift);
        // A key with neither a key code nor a character code raises no event at all.
        if (!code && !ch) break;
        if (e.type == SDL_KEYDOWN) deliverKeyDown(code, ch, ctrl, shift, alt);
        else deliverKeyUp(code, ch);
        break;
    }
    case SDL_TEXTINPUT: deliverTextInput(e.text.text); break;
    default: break;
    }
}

void SdlPlatform::showFrame() {
    if (stage()) {
        // An event of this turn may have replaced the surface, so the screen is pointed at the
        // current one before anything is drawn; the old pixels are no longer valid after a resize.
        bindSurface();
        screen_.render(*stage());
    }
    present();
}

void SdlPlatform::present() {
    const std::vector<DamageRect>& changed = screen_.changed();
    const RenderTarget shown = screen_.target();
    if (!renderer_) {
        if (!surface_) return;
        // Equal pointers mean the stage was drawn in the surface itself, and only the window needs
        // telling. Otherwise the screen's own pixels are first scaled into the surface.
        if (shown.pixels == surface_->pixels) {
            if (exposed_) {
                SDL_UpdateWindowSurface(window_);
            } else if (!changed.empty()) {
                // The cast passes the rectangles without copying them and relies on DamageRect
                // laying out x, y, w and h as SDL_Rect does. The assertion checks the size alone,
                // so a change to the field order would not be caught.
                static_assert(sizeof(DamageRect) == sizeof(SDL_Rect));
                SDL_UpdateWindowSurfaceRects(window_, reinterpret_cast<const SDL_Rect*>(changed.data()),
                                             int(changed.size()));
            }
        } else if (exposed_ || !changed.empty()) {
            SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(shown.pixels, shown.width, shown.height, 32,
                                                                   shown.stride, SDL_PIXELFORMAT_ARGB8888);
            if (from) {
                // Without this the blit could mix the frame with what the surface held, by its
                // alpha; the frame is to replace it.
                SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
                // The blit never touches the bars around the picture, so they are blackened only
                // when the whole window is due.
                if (exposed_) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
                SDL_Rect to{shownX_, shownY_, shownW_, shownH_};
                SDL_BlitScaled(from, nullptr, surface_, &to);
                SDL_FreeSurface(from);
                SDL_UpdateWindowSurface(window_);
            }
        }
        exposed_ = false;
        return;
    }
    // Only the changed areas go up into the texture.
    for (const DamageRect& r : changed) {
        const SDL_Rect area{r.x, r.y, r.w, r.h};
        SDL_UpdateTexture(
            texture_, &area,
            reinterpret_cast<const uint8_t*>(shown.pixels) + size_t(r.y) * size_t(shown.stride) + size_t(r.x) * 4,
            shown.stride);
    }
    if (changed.empty() && !exposed_) return;
    // SDL does not promise that the back buffer survives a present, so the whole texture is drawn
    // again even for a small change.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    exposed_ = false;
}

int SdlPlatform::run(const RunOptions& o) {
    Runtime& rt = Runtime::get();
    if (rt.manual()) rt.useRealClock();
    const uint64_t start = rt.frameCount();
    RealClock real;
    bool frameRan = false;
    // loopOnce() may return without having run a frame. The hook marks the turns that did, and
    // only those are drawn, timed and checked against the frame limit.
    auto hook = rt.addRenderHook([&] { frameRan = true; });
    bool textInput = false;
    while (!exit_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (exit_) break;
        // Taken after the events, so the reported work covers the runtime's turn and the drawing
        // but not input handling or waiting.
        double t0 = real.nowMs();
        double wait = rt.loopOnce();
        if (frameRan) {
            frameRan = false;
            showFrame();
            FrameStats::get().frame(real.nowMs(), real.nowMs() - t0);
            // Counts from the frame number at entry: entered at 100 with a limit of 60, the loop
            // ends at 160. Zero means no limit.
            if (o.frames > 0 && rt.frameCount() - start >= uint64_t(o.frames)) break;
        }
        bool wantText = stage() && stage()->focusIsTextInput();
        // SDL is told only when the focus moves to or from an input field, not on every turn.
        if (wantText != textInput) {
            if (wantText) SDL_StartTextInput();
            else SDL_StopTextInput();
            textInput = wantText;
        }
        // While I/O is in flight the loop waits on it, looking at input at
        // least every few milliseconds; otherwise it waits on input.
        if (rt.hasWaiters()) {
            if (wait > 0) rt.idle(std::min(wait, 8.0));
        } else if (wait >= 1) {
            // The null event leaves what arrived in the queue for SDL_PollEvent. Waits under a
            // millisecond are skipped, as they would be cut to 0; 16.7 waits 16, and 200 is held
            // to 50.
            SDL_WaitEventTimeout(nullptr, int(std::min(wait, 50.0)));
        }
    }
    // The hook refers to the local frameRan, so it must not outlive this call.
    rt.removeRenderHook(hook);
    if (!o.screenshot.empty()) {
        if (stage()) {
            bindSurface();
            screen_.render(*stage());
        }
        // A screenshot that cannot be written turns a successful exit into 1, but never hides an
        // exit code the application gave itself.
        if (!screen_.save(o.screenshot) && code_ == 0) return 1;
    }
    return code_;
}

// What is outside can only be told against a stage, so without one nothing is released.
size_t SdlPlatform::releaseRastersOffStage() { return stage() ? screen_.renderer().releaseOutside(*stage()) : 0; }

size_t SdlPlatform::releaseDeadRasters() { return screen_.renderer().releaseDead(); }

}  // namespace rt
