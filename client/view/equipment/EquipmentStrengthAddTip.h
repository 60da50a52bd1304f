#pragma once
// The floating gain of a strengthen ("+" and the number), drawn with the
// glyphs "E_StrengthAddBmd" of "equipmentSwf" (cells 23 x 28, spacing -5,
// order "+-0123456789") centred on the tip's origin in an 80 x 50 box. It
// takes no input. setInfo grows it from scale 0 to 1 while it rises 60
// pixels (0.7 s, back-out), waits 0.5 s, fades out in 1 s and dispatches
// "complete"; it then leaves its parent and goes back to the pool it came
// from (take()). Without the glyphs it shows nothing and still completes.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

class BitmapText;

class EquipmentStrengthAddTip : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "equipmentSwf";
    static constexpr const char* GLYPHS = "E_StrengthAddBmd";
    static constexpr int WIDTH = 80, HEIGHT = 50;
    static constexpr double RISE = 60, GROW_S = 0.7, HOLD_S = 0.5, FADE_S = 1;

    EquipmentStrengthAddTip();
    // A tip from the shared pool.
    static std::shared_ptr<EquipmentStrengthAddTip> take();
    // Idle tips in the pool.
    static std::size_t pooled();

    void setInfo(const std::string& text);
    const std::string& text() const { return text_; }

private:
    void done();
    std::shared_ptr<BitmapText> digits_;
    std::string text_;
};
