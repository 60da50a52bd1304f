#pragma once
// The attention marker of buttons and tabs. Only the tab button class that
// the board framework hands over is kept so far; the widget kit adds the
// markers themselves.
#include "rt/skin/SkinLibrary.h"

struct ButtonEffectTool {
    // The board tab button class ("TabBarItemSkin"), empty until the first
    // board builds its tab bar.
    static inline rt::SkinClass tabClass;
};
