#pragma once
// The attention marker of buttons, tabs and cells. A board tab item (an
// instance of tabClass) shows its child "tip"; a view that holds a marker
// of its own (a TipHolder, as the activity list cell) shows that marker;
// any other view flickers (EffectUtils::startFlicker, the 40 ms glow), and
// unregister stops the flicker, which also empties its filter list.
//
// Until the board framework has handed over the tab item class, tab items
// cannot be told apart from other views, so register and unregister leave
// every view unchanged.
#include <memory>

#include "rt/skin/SkinLibrary.h"

namespace rt {
class DisplayObject;
}

class ButtonEffectTool {
public:
    // A view with an attention marker child of its own.
    class TipHolder {
    public:
        virtual ~TipHolder() = default;
        virtual std::shared_ptr<rt::DisplayObject> attentionTip() const = 0;
    };

    // The board tab item class ("TabBarItemSkin" of "mainUISwf"), empty
    // until the first board builds its tab bar.
    static inline rt::SkinClass tabClass;

    // `id` is not read (callers pass 1, 3 or 5).
    static void register_(const std::shared_ptr<rt::DisplayObject>& view, int id = 1);
    static void unregister(const std::shared_ptr<rt::DisplayObject>& view);
};
