#include "rt/platform/SdlPlatform.h"

#include <SDL.h>

#include <cstring>

#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/platform/KeyMap.h"
#include "rt/platform/StatsOverlay.h"

namespace rt {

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
    p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
    if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!p->renderer_) {
        trace("platform: no renderer for the window (", SDL_GetError(), ")");
        return nullptr;
    }
    // The window may be resized; the phone screen keeps its size and is
    // scaled into it, and pointer positions come back in screen pixels.
    SDL_RenderSetLogicalSize(p->renderer_, width, height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    p->texture_ = SDL_CreateTexture(p->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!p->texture_) {
        trace("platform: cannot make the screen texture (", SDL_GetError(), ")");
        return nullptr;
    }
    p->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    p->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_StopTextInput();  // only while an input field has the focus
    SDL_EnableScreenSaver();
    return p;
}

SdlPlatform::SdlPlatform(int width, int height) : screen_(width, height) { attachStage(make<Stage>(width, height)); }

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
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (st && e.button.button == SDL_BUTTON_LEFT) st->pointerDown(e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (st && e.button.button == SDL_BUTTON_LEFT) st->pointerUp(e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (st) {
            st->pointerMove(e.motion.x, e.motion.y);
            updateCursor();
        }
        break;
    case SDL_MOUSEWHEEL:
        if (st) {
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
        if (!code && !ch) break;
        if (e.type == SDL_KEYDOWN) deliverKeyDown(code, ch, ctrl, shift, alt);
        else deliverKeyUp(code, ch);
        break;
    }
    case SDL_TEXTINPUT: deliverTextInput(e.text.text); break;
    default: break;
    }
}

void SdlPlatform::present() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        const uint8_t* src = reinterpret_cast<const uint8_t*>(screen_.pixels());
        auto* dst = static_cast<uint8_t*>(pixels);
        size_t row = size_t(screen_.width()) * 4;
        for (int y = 0; y < screen_.height(); ++y) std::memcpy(dst + size_t(y) * pitch, src + y * row, row);
        SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

int SdlPlatform::run(const RunOptions& o) {
    Runtime& rt = Runtime::get();
    if (rt.manual()) rt.useRealClock();
    const uint64_t start = rt.frameCount();
    RealClock real;
    bool frameRan = false;
    auto hook = rt.addRenderHook([&] { frameRan = true; });
    bool textInput = false;
    while (!exit_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (exit_) break;
        double t0 = real.nowMs();
        double wait = rt.loopOnce();
        if (frameRan) {
            frameRan = false;
            if (stage()) screen_.render(*stage());
            present();
            FrameStats::get().frame(real.nowMs(), real.nowMs() - t0);
            if (o.frames > 0 && rt.frameCount() - start >= uint64_t(o.frames)) break;
        }
        bool wantText = stage() && stage()->focusIsTextInput();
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
            SDL_WaitEventTimeout(nullptr, int(std::min(wait, 50.0)));
        }
    }
    rt.removeRenderHook(hook);
    if (!o.screenshot.empty()) {
        if (stage()) screen_.render(*stage());
        if (!screen_.save(o.screenshot) && code_ == 0) return 1;
    }
    return code_;
}

}  // namespace rt
