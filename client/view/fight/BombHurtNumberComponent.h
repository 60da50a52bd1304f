#pragma once
// The large damage number of a bomb hit: the digits of the glyph strip
// "bombHurtNumBitmapData" (cells 55 x 55, spacing -20, glyph order
// "0123456789", at y 50) over the burst clip "bombSkin", both of the
// library "fightSwf". Writing the text shows the digits (a character
// outside the order, the minus of a loss, leaves its cell empty), centred
// for a width of 198 and moved 20 left, and plays the burst on from where
// it stands; the burst stops on its frame 23 with the event "aa", which
// hides the digits. The fight screen pools these.
#include <memory>
#include <string>

#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "tool/bitmap/BitmapText.h"

class BombHurtNumberComponent : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "fightSwf";
    static constexpr const char* BURST_END = "aa";

    BombHurtNumberComponent();

    const std::string& text() const { return bitmapText->text(); }
    void setText(const std::string& text);

    std::shared_ptr<rt::MovieClip> bg;
    std::shared_ptr<BitmapText> bitmapText;
};
