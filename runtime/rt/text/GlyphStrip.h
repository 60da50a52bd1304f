#pragma once
// Glyph strips: the glyphs short, often rewritten texts are made of (damage
// numbers, counters, number rolls: digits, signs, a few symbols, and the
// Chinese characters of their captions), kept per face, size and style,
// with each glyph's metrics from pango and its coverage as cairo draws it at
// a scale, and, per outline (an outer glow), the glyph drawn with its
// outline. A one-line text of one format made only of such characters is
// then laid out by adding advances and drawn by copying glyphs, instead of
// a pango layout, a drawing pass and a filter pass for each change.
//
// The result is the layout path's, pixel for pixel: positions follow the
// same arithmetic (pango's glyph positions, cairo's current point and
// whole-pixel glyph origins), coverages add as cairo adds them, and where
// two glyphs' outlines meet the outline is worked out again from the drawn
// text around them (the glow only reaches its own radius).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/text/TextFormat.h"

namespace rt {

class BitmapData;

namespace glyphstrip {

// A one-line text laid out from a strip: its glyphs and pen positions, and
// the layout's extents, all in pango units, as pango_layout_get_extents
// and pango_layout_get_baseline give them for the same text.
struct Line {
    // The strip's face, kept alive by the line (null: not laid out from a
    // strip): the strips may drop their faces while a line still shows.
    std::shared_ptr<const void> face;
    std::vector<uint32_t> glyphs;
    std::vector<int> x;  // pen position of each glyph
    int width = 0, height = 0, baseline = 0;
    int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
    bool valid() const { return face != nullptr; }
};

// Whether texts are laid out and drawn from strips (on unless turned off:
// tests compare the two paths).
bool enabled();
void setEnabled(bool on);

// Lays out one line of one format from the strip of its face; false (and
// an invalid line) when the format or a character is not one the strips
// serve.
bool layOut(const std::u32string& text, const ResolvedFormat& format, Line& line);

// Where a line is drawn: a user space scaled by (scaleX, scaleY) whose
// point (originX, originY) is the pixels' corner, the pen at (penX, penY)
// of it (the layout's top left).
struct Placement {
    double scaleX = 1, scaleY = 1;
    double originX = 0, originY = 0;
    double penX = 0, penY = 0;
};

// Draws the line in colour rgb (0xRRGGBB) into transparent premultiplied
// pixels (width x height, stride in pixels), as pango and cairo draw it
// clipped to the field's box (boxWidth x boxHeight units). The strip draws
// only what the layout path would draw the same: every glyph must lie on
// pixels the box covers whole; false, and nothing drawn, when one does not.
bool draw(const Line& line, uint32_t rgb, const Placement& at, double boxWidth, double boxHeight, uint32_t* pixels,
          int width, int height, int stride);

// An outline: an outer glow filter, whose pixel work the renderer does.
// `apply` glows premultiplied pixels (width, height, stride in pixels) in
// place, reaching reachX and reachY pixels round what it glows; `key`
// tells outlines apart.
struct Outline {
    int reachX = 0, reachY = 0;
    uint64_t key = 0;
    std::function<void(uint32_t* pixels, int width, int height, int stride)> apply;
};

// The line drawn into pixels of rasterWidth x rasterHeight (as draw()
// would) with the outline round it, as the outline makes it of those
// pixels: a picture of its own whose corner lies (offsetX, offsetY) device
// pixels from theirs (null when nothing shows). `picture` may hold the
// last one, to be drawn over when it has the size. False, with `picture`
// as it was, where draw() would be false.
bool drawOutlined(const Line& line, uint32_t rgb, const Outline& outline, const Placement& at, double boxWidth,
                  double boxHeight, int rasterWidth, int rasterHeight, std::shared_ptr<BitmapData>& picture,
                  int& offsetX, int& offsetY);

// What the strips did since the program started: glyphs copied into
// pictures (each glyph of a drawn line, or its outlined picture), glyphs
// rasterised (a coverage drawn by cairo, a glyph outlined), and the places
// where two outlines meet copied or worked out again. A text rewritten with
// glyphs drawn before only copies.
struct Counts {
    uint64_t glyphsCopied = 0, glyphsMade = 0, seamsCopied = 0, seamsMade = 0;
};
const Counts& counts();

// Drops every strip (tests; a font change).
void clear();

}  // namespace glyphstrip
}  // namespace rt
