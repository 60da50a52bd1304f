#pragma once
// A floating hit number over the corps boss's HP bar: one bitmap text in
// the glyphs of "corpsBossBloodBitmapdata" ("corpsBaseSwf"; cells 26 x 28,
// spacing -7, order "-0123456789"), centred on the tip's point. It grows
// from nothing to full size while rising 10 units in 1 s, then fades out in
// 1 s and removes itself.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

class BitmapText;

class CorpsBossBloodTip : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "corpsBaseSwf";
    static constexpr const char* DIGITS = "corpsBossBloodBitmapdata";
    static constexpr int DIGIT_WIDTH = 26, DIGIT_HEIGHT = 28, DIGIT_SPACING = -7;
    static constexpr double RISE = 10, RISE_SECONDS = 1, FADE_SECONDS = 1;

    explicit CorpsBossBloodTip(const std::string& text);
    // Starts the rise and the fade (the tip is in its parent at its point).
    void play();
    const std::shared_ptr<BitmapText>& digits() const { return digits_; }

private:
    std::shared_ptr<BitmapText> digits_;
};
