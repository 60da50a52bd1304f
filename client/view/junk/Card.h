#pragma once
// A playing card of the junk yard: one face bitmap centred on the card's
// origin, drawn smoothed; the card knows its suit (1 to 4) and point (1 to
// 13). Cards come from and go back to ObjectPool<Card>.
#include <cstdint>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"

class Card : public rt::Sprite {
public:
    Card();

    int32_t suit = 0;
    int32_t point = 0;

    // The face: a tile of the card sheet, shown at `scale` and re-centred.
    void setBitmapData(std::shared_ptr<rt::BitmapData> face, double scale = 1);
    const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<rt::Bitmap> bitmap_;
};

// The point preview of a dealt card: "+v" in a large green outlined text,
// centred on its origin.
class CardAddPointEffect : public rt::Sprite {
public:
    static constexpr uint32_t COLOR = 0x00AE00;
    static constexpr int SIZE = 80;

    CardAddPointEffect();
    void setText(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::shared_ptr<rt::DisplayObject> field_;
    std::string text_;
};
