#pragma once
// Text drawn with glyphs cut from a glyph strip: a picture holding the
// glyphs side by side in cells of equal size from its left edge, the k-th
// character of the glyph order in cell k. Writing the text draws one
// picture of length x cell width + spacing x (length - 1) by cell height
// (negative spacing overlaps the glyphs); a character missing from the
// order leaves its cell transparent; an empty text shows nothing. In the
// default order "1234567890w" the digits 1 to 9 come first, 0 tenth and
// the ten-thousands mark "w" last.
#include <functional>
#include <memory>
#include <string>

#include "rt/display/Bitmap.h"
#include "rt/tween/Tween.h"

class BitmapText : public rt::Bitmap {
public:
    static constexpr const char* DEFAULT_ORDER = "1234567890w";
    static constexpr int MAX_WIDTH = 4096;  // longer texts are cut

    explicit BitmapText(std::shared_ptr<rt::BitmapData> glyphs, int cellWidth = 10, int cellHeight = 10,
                        int spacing = 0, std::string order = DEFAULT_ORDER);

    // New layout values for a pooled instance; the picture is not redrawn.
    void init(int cellWidth, int cellHeight, int spacing = 0, std::string order = DEFAULT_ORDER);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    const std::shared_ptr<rt::BitmapData>& glyphs() const { return glyphs_; }

private:
    std::shared_ptr<rt::BitmapData> glyphs_;
    int cellWidth_, cellHeight_, spacing_;
    std::u32string order_;
    std::string text_;
};

// A BitmapText whose number rolls: each update writes the value in decimal,
// then calls onUpdate. A roll does not stop an earlier one; callers start
// from the number shown.
class ScrollBitmapText : public BitmapText {
public:
    using BitmapText::BitmapText;
    rt::TweenHandle scroll(int32_t from, int32_t to, double seconds = 1, double delay = 0,
                           std::function<void()> onComplete = {}, std::function<void()> onUpdate = {});
};
