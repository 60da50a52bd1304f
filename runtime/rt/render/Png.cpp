/*
 * Saves premultiplied ARGB32 pixels as PNG and loads PNGs into new bitmaps, with cairo doing the
 * coding; both directions wrap existing pixel memory in a temporary cairo surface, and failures
 * are traced and returned as false or null.
 */
#include "rt/render/Png.h"

#include <cairo.h>

#include <cstring>

#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/io/Files.h"

namespace rt {

bool writePng(const std::string& path, const RenderTarget& t) {
    if (!t.pixels || t.width <= 0 || t.height <= 0) {
        trace("png: nothing to write to", path);
        return false;
    }
    // The surface borrows the caller's pixels, so destroying it leaves them alone. A stride cairo
    // rejects yields an error surface, whose status the write below returns.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(t.pixels),
                                                             CAIRO_FORMAT_ARGB32, t.width, t.height, t.stride);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        trace("png: cannot write", path, ":", cairo_status_to_string(st));
        return false;
    }
    return true;
}

bool writePng(const std::string& path, BitmapData& b) {
    return writePng(path, RenderTarget{b.data(), b.width(), b.height(), b.stride()});
}

std::shared_ptr<BitmapData> readPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface, not null, so even that one is destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        trace("png: cannot read", shownPath(path), ":", cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    auto b = std::make_shared<BitmapData>(w, h, alpha, 0);
    cairo_surface_t* dst = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b->data()),
                                                               CAIRO_FORMAT_ARGB32, w, h, b->stride());
    cairo_t* cr = cairo_create(dst);
    // SOURCE replaces the destination pixels, alpha included, while the paint converts other
    // formats to ARGB32.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
    cairo_surface_destroy(s);
    // Opaque images get full alpha: 0x00123456 becomes 0xff123456. The single run over w * h
    // pixels relies on a stride of w * 4 bytes.
    if (!alpha) {
        uint32_t* px = b->data();
        for (size_t i = 0, n = size_t(w) * h; i < n; ++i) px[i] |= 0xff000000u;
    }
    b->touch();
    return b;
}

}  // namespace rt
