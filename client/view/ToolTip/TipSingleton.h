#pragma once
// The one instance of a tooltip class, created by its first init and put on
// top of the base container; a later init (a new root) moves it there, and
// the reset of the game (ToolTips.cpp) drops it.
// Tooltips never take pointer input themselves.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

template <class Derived>
class TipSingleton : public rt::Sprite {
public:
    static Derived* instance() { return holder().get(); }
    static void init(rt::DisplayObjectContainer& base) {
        auto& tip = holder();
        if (!tip) tip = rt::make<Derived>();
        static_cast<TipSingleton*>(tip.get())->reset();
        base.addChild(tip);
    }
    // Takes the tip off its root and lets it go; the next init makes a new one.
    static void drop() {
        auto& tip = holder();
        if (tip && tip->parent()) tip->parent()->removeChild(tip.get());
        tip.reset();
    }

protected:
    explicit TipSingleton(std::string name) {
        setName(std::move(name));
        setMouseEnabled(false);
        setMouseChildren(false);
        setVisible(false);
    }
    // Back to hidden when the tip moves to a new root.
    virtual void reset() { setVisible(false); }

private:
    static std::shared_ptr<Derived>& holder() {
        static std::shared_ptr<Derived> tip;
        return tip;
    }
};
