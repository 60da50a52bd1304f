// Text fields: their raster copied or resampled, the caret of an input field,
// and a text under one outer glow drawn from its glyph strip's outlined
// glyphs, as its group would be.
#include "rt/render/CairoRenderer.h"

#include "rt/display/Stage.h"

namespace rt::cairorender {

void CairoRenderer::drawText(const TextField& t, const Matrix& M, double alpha, Ctx& ctx) {
    IRect dev = outward(M.transformRect(t.contentBounds()));
    if (intersect(dev, ctx.cull).empty()) {
        ++stats_.culled;
        return;
    }
    double sx = quantize(std::hypot(M.a, M.b)), sy = quantize(std::hypot(M.c, M.d));
    if (sx <= 0 || sy <= 0) return;
    const TextRaster& r = t.raster(sx, sy);
    if (r.image && r.image->width() > 0 && r.image->height() > 0) {
        cairo_surface_t* s = wrap(*r.image);
        const bool axisAligned = std::abs(M.b) < kEps && std::abs(M.c) < kEps && M.a > 0 && M.d > 0;
        if (axisAligned && near(quantize(M.a), r.scaleX) && near(quantize(M.d), r.scaleY)) {
            Point p = M.apply({r.x, r.y});
            blitSurface(ctx, s, int(std::lround(p.x)), int(std::lround(p.y)), r.image->width(), r.image->height(),
                        alpha, false, r.image->version());
        } else {
            Matrix toImage = Matrix{1 / r.scaleX, 0, 0, 1 / r.scaleY, r.x, r.y}.then(M);
            drawSurfaceTransformed(ctx, s, r.image->width(), r.image->height(), toImage, alpha, true,
                                   r.image->version());
        }
        cairo_surface_destroy(s);
    }
    // The caret of the field with the focus blinks (a focus that comes or
    // goes changes the field).
    if (t.isInput() && t.stage() && t.stage()->focus() == static_cast<const InteractiveObject*>(&t)) unsettle();
    if (auto caret = t.caretRect(); caret && !ctx.maskMode) {
        const IRect at = outward(M.transformRect(*caret));
        note(ctx, at, mixd(mixMatrix(mix(0x0c, t.textColor()), M), alpha), true);
        if (ctx.dry) return;
        put(ctx, at, [&] {
            cairo_t* cr = ctx.cr;
            cairo_matrix_t cm = toCairo(M);
            cairo_set_matrix(cr, &cm);
            cairo_rectangle(cr, caret->x, caret->y, caret->width, caret->height);
            cairo_identity_matrix(cr);
            setColor(cr, t.textColor(), alpha);
            cairo_fill(cr);
        });
    }
}

bool CairoRenderer::drawOutlinedText(const TextField& t, const GlowFilter& glow, const Matrix& M, double alpha,
                                     Ctx& ctx) {
    // What drawGroup makes of the field when it draws its whole raster and
    // the text raster is copied into it.
    if (drawIntoDepth_ != 0 || ctx.maskMode || t.mask() || t.scrollRect() || t.cacheAsBitmap()) return false;
    if (std::abs(M.b) >= kEps || std::abs(M.c) >= kEps || M.a <= 0 || M.d <= 0) return false;
    const double sx = quantize(M.a), sy = quantize(M.d);
    if (sx <= 0 || sy <= 0) return false;
    IRect full, win;
    if (!groupWindow(t, M, ctx, full, win)) return true;
    if (double(full.w) * full.h > kWholeGroupPixels) return false;
    if (win.empty()) {
        ++stats_.culled;
        return true;
    }
    if (glow.inner || glow.knockout) return false;
    glyphstrip::Outline outline;
    const FilterExtent reach = filterExtent(glow);
    outline.reachX = reach.left;
    outline.reachY = reach.top;
    outline.key = filterHash(glow);
    outline.apply = [&glow](uint32_t* px, int w, int h, int stride) { applyGlow(PixelView{px, w, h, stride}, glow); };
    const TextRaster* r = t.outlinedRaster(sx, sy, outline);
    if (!r) return false;
    noteFilter(glow, outline.key);
    if (!r->image) return true;
    // The text raster's place in the group, the group's in the frame, when
    // the picture is new; afterwards it moves with the field's rounded
    // origin, as the kept group raster does.
    const int ox = int(std::lround(M.tx)), oy = int(std::lround(M.ty));
    if (!r->anchor.set) {
        const Point p = M.then(Matrix::translation(-full.x, -full.y)).apply({r->x, r->y});
        r->anchor = {true, full.x + int(std::lround(p.x)) + r->offsetX - ox,
                     full.y + int(std::lround(p.y)) + r->offsetY - oy};
    }
    const int x = ox + r->anchor.x, y = oy + r->anchor.y;
    double a = alpha;
    if (!t.colorTransform().isIdentity()) a *= std::clamp(t.colorTransform().alphaMultiplier, 0.0, 1.0);
    if (a <= 0) return true;
    cairo_surface_t* s = wrap(*r->image);
    blitSurface(ctx, s, x, y, r->image->width(), r->image->height(), a, false, r->image->version());
    cairo_surface_destroy(s);
    return true;
}

}  // namespace rt::cairorender
