#pragma once
// Desktop keys to the key codes of the phone runtime (the codes the client
// tests: Back 16777238, Menu 16777237, Escape 27, Enter 13, arrows 37-40,
// letters 65-90 such as M = 77, digits 48-57, F1-F12 112-123).
//
// Desktop mapping of the phone keys:
//   Back (16777238): the keyboard's "AC Back" key, Alt+Left, and Backspace
//                    while no input field has the focus (with the focus,
//                    Backspace deletes, code 8)
//   Menu (16777237): the Menu/Application key and F10
// Every other key maps to its usual code; keys without one give 0.
#include <cstdint>

namespace rt {

// sdlKey is an SDL_Keycode; alt tells whether an Alt key is held.
uint32_t keyCodeFor(int32_t sdlKey, bool textFocus, bool alt = false);
// The character of the key (shift applied to letters and digits row), or 0.
uint32_t charCodeFor(int32_t sdlKey, bool shift);

}  // namespace rt
