/*
 * Draws a string into one new picture by copying a cell per character from a glyph strip. setText
 * does the drawing with the layout that init stored, and scroll calls it for each value of a
 * rolling number.
 */
#include "tool/bitmap/BitmapText.h"

#include <algorithm>

#include "rt/text/Utf8.h"
#include "tool/TextTool.h"

BitmapText::BitmapText(std::shared_ptr<rt::BitmapData> glyphs, int cellWidth, int cellHeight, int spacing,
                       std::string order)
    : rt::Bitmap(nullptr, true), glyphs_(std::move(glyphs)) {
    init(cellWidth, cellHeight, spacing, std::move(order));
}

void BitmapText::init(int cellWidth, int cellHeight, int spacing, std::string order) {
    // Sizes below 1 are raised to 1; the spacing may be negative.
    cellWidth_ = std::max(1, cellWidth);
    cellHeight_ = std::max(1, cellHeight);
    spacing_ = spacing;
    order_ = rt::utf8::decode(order);
}

void BitmapText::setText(const std::string& text) {
    text_ = text;
    // The old picture is disposed on each write, so other code must not keep using it.
    if (auto old = bitmapData()) old->dispose();
    std::u32string chars = rt::utf8::decode(text);
    const int step = cellWidth_ + spacing_;
    // Spacing counts only between glyphs: 3 characters of width 10 with spacing -2 take 3 * 10 - 2
    // * 2 = 26 pixels. Characters are dropped from the end until this fits MAX_WIDTH.
    auto widthOf = [&](size_t n) { return int(n) * cellWidth_ + spacing_ * (int(n) - 1); };
    while (!chars.empty() && widthOf(chars.size()) > MAX_WIDTH) chars.pop_back();
    if (chars.empty() || widthOf(chars.size()) < 1) {
        setBitmapData(nullptr);
        return;
    }
    auto picture = std::make_shared<rt::BitmapData>(widthOf(chars.size()), cellHeight_, true, 0);
    if (glyphs_) {
        for (size_t i = 0; i < chars.size(); ++i) {
            // The index in the order gives the cell: in the default order "0" has index 9, so with
            // 10 pixel cells it is copied from x = 90.
            const size_t k = order_.find(chars[i]);
            if (k == std::u32string::npos) continue;
            picture->copyPixels(*glyphs_, {double(k) * cellWidth_, 0, double(cellWidth_), double(cellHeight_)},
                                {double(int(i) * step), 0}, true);
        }
    }
    setBitmapData(std::move(picture));
}

rt::TweenHandle ScrollBitmapText::scroll(int32_t from, int32_t to, double seconds, double delay,
                                         std::function<void()> onComplete, std::function<void()> onUpdate) {
    auto* self = this;
    return TextTool::rollNumber(
        this, from, to, seconds, delay,
        [self, onUpdate = std::move(onUpdate)](int64_t v) {
            self->setText(std::to_string(v));
            if (onUpdate) onUpdate();
        },
        std::move(onComplete));
}
