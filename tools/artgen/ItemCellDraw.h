#pragma once
// The item cells' pictures: 48 x 48 drawings centred in the 58 x 58 cell,
// each a small picture of what it names standing on the cell's floor.
#include <cairo.h>

#include <functional>
#include <string>

#include "ArtDraw.h"

namespace artgen {

inline constexpr int kItemPicture = 48;

// Writes assets/image/item/<picId>.j (PNG, as the download names it).
inline void itemPicture(const fs::path& res, int picId, const std::function<void(cairo_t*)>& draw) {
    picture(res / "assets/image/item" / (std::to_string(picId) + ".j"), kItemPicture, kItemPicture, [&](cairo_t* cr) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        draw(cr);
    });
}

// Writes assets/image/item/chip/<picId>.j, the chip's picture in the holes
// of an equipment tip.
inline void chipPicture(const fs::path& res, int picId, const std::function<void(cairo_t*)>& draw) {
    picture(res / "assets/image/item/chip" / (std::to_string(picId) + ".j"), kItemPicture, kItemPicture,
            [&](cairo_t* cr) {
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                draw(cr);
            });
}

// A soft shadow under an object standing on the cell's floor.
inline void floorShadow(cairo_t* cr, double cx, double cy, double rx) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, rx * 0.25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, 0x000000, 0.35);
    cairo_fill(cr);
}

}  // namespace artgen
