/*
 * Translates SDL key codes into the runtime's key codes and into characters. Both functions depend
 * on their arguments alone and give 0 for a key they do not know. Runs of neighbouring SDL codes
 * are shifted by an offset, and the other keys are matched one by one.
 */
#include "rt/platform/KeyMap.h"

#include <SDL_keycode.h>

#include "rt/platform/Platform.h"

namespace rt {

uint32_t keyCodeFor(int32_t key, bool textFocus, bool alt) {
    // SDL names letter keys by their lower-case character, whatever Shift does: m is 109, and 109
    // - 97 + 65 = 77.
    if (key >= SDLK_a && key <= SDLK_z) return uint32_t(key - SDLK_a + 65);
    if (key >= SDLK_0 && key <= SDLK_9) return uint32_t(key - SDLK_0 + 48);
    // Stops at F9 because F10 is the Menu key; a range up to F12 would return before the switch
    // sees it.
    if (key >= SDLK_F1 && key <= SDLK_F9) return uint32_t(key - SDLK_F1 + 112);
    // SDL places keypad 0 after keypad 9, so it is outside this run and has its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return uint32_t(key - SDLK_KP_1 + 97);
    switch (key) {
    case SDLK_AC_BACK: return Platform::KEY_BACK;
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F10: return Platform::KEY_MENU;
    case SDLK_BACKSPACE: return textFocus ? 8 : Platform::KEY_BACK;
    case SDLK_LEFT: return alt ? Platform::KEY_BACK : 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_ESCAPE: return 27;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return 13;
    case SDLK_TAB: return 9;
    case SDLK_SPACE: return 32;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_F11: return 122;
    case SDLK_F12: return 123;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
    }
}

// For printable ASCII, SDL's key code is the unshifted character itself, so only Shift needs work
// here.
uint32_t charCodeFor(int32_t key, bool shift) {
    if (key >= SDLK_a && key <= SDLK_z) return uint32_t(shift ? key - 32 : key);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 13;
    if (key == SDLK_BACKSPACE) return 8;
    if (key == SDLK_TAB) return 9;
    if (key == SDLK_ESCAPE) return 27;
    // Arrows, function keys and the keypad have SDL codes far above this range and fall through to
    // 0, except the keypad's Enter, handled above.
    if (key >= 32 && key < 127) {
        if (!shift) return uint32_t(key);
        // The two strings are read in parallel and follow the US layout: "[" at index 12 becomes
        // "{" at index 12. An entry added to one needs its partner at the same place in the other.
        static const char* from = "1234567890-=[]\\;',./`";
        static const char* to = "!@#$%^&*()_+{}|:\"<>?~";
        for (int i = 0; from[i]; ++i)
            if (from[i] == key) return uint32_t(static_cast<unsigned char>(to[i]));
        // A printable key without a pair, such as space, stays as it is under Shift.
        return uint32_t(key);
    }
    return 0;
}

}  // namespace rt
