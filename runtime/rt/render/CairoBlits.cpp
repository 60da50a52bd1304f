// Rasters onto the surface: plain copies (composited here where the clip
// allows), scaled copies made once and kept, tiles of large bitmaps, reduced
// levels, and resampling of scales that change every frame.
#include "rt/render/CairoRenderer.h"

#include <algorithm>
#include <cmath>

#include "rt/render/PixelCode.h"
#include "rt/render/Resample.h"

namespace rt::cairorender {

namespace {

// Pictures with alpha up to this size are composited by the renderer itself
// (cairo's setting up would cost more than the pixels); any size where the
// vector code runs, which also beats pixman's own loops.
constexpr double kOwnOverPixels = 256.0 * 256.0;

// The exact scale of a pre-scaled raster as a key (scales are multiples of 1/4096).
uint64_t scaleKey(double sx, double sy) {
    auto q = [](double v) { return uint64_t(uint32_t(int32_t(std::lround(v * 4096.0)))); };
    return q(sx) << 32 | q(sy);
}

}  // namespace

int CairoRenderer::columnCoverage(const Ctx& ctx, const IRect& column) {
    if (!ctx.rectClip || !ctx.boxClip || ctx.maskMode || column.w != 1 || column.y < ctx.whole.y ||
        column.y + column.h > ctx.whole.y + ctx.whole.h)
        return -1;
    // Cairo holds the clip's edges in 24.8 fixed point (rounded to the
    // nearest), and a pixel's coverage in 256ths as 0..255.
    auto fixed = [](double v) { return std::nearbyint(v * 256.0); };
    const double from = std::max(ctx.clipRect.x, double(column.x));
    const double to = std::min(ctx.clipRect.right(), double(column.x + 1));
    const double part = fixed(to) - fixed(from);
    if (!(part > 0 && part < 256)) return -1;
    return (int(part) * 255 + 128) >> 8;
}

void CairoRenderer::blitSurface(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, bool opaque,
                                uint64_t what) {
    if (occluded(ctx, {x, y, w, h})) return;
    ++stats_.blits;
    note(ctx, {x, y, w, h},
         mixd(mix(mix(mix(what, uint64_t(uint32_t(x)) << 32 | uint32_t(y)), uint64_t(uint32_t(w)) << 32 | uint32_t(h)),
                  opaque && !ctx.maskMode),
              alpha));
    if (ctx.dry) return;
    put(
        ctx, {x, y, w, h}, [&] { blitOnto(ctx, s, x, y, w, h, alpha, opaque); }, true);
}

void CairoRenderer::blitOnto(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, bool opaque) {
    cairo_t* cr = ctx.cr;
    // A picture over the surface, where the clip lets all of it that shows
    // through uncut, composited here without cairo's setting up: an opaque
    // one copied row by row (what cairo's SOURCE does, in wide moves), one
    // with alpha (or drawn with an alpha) put over with pixman's arithmetic.
    const bool copy = alpha >= 1.0 && opaque;
    const bool over = !copy && alpha > 0 && (double(w) * h <= kOwnOverPixels || pixelCodeUsesAvx2());
    if ((copy || over) && !ctx.maskMode && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
        const IRect vis = intersect({x, y, w, h}, ctx.cull);
        if (vis.empty()) return;
        // Puts a part of the picture on the target's pixels row by row
        // (`each(src, dst, strides)`), where the target lets it.
        auto onto = [&](const IRect& part, auto&& each) {
            cairo_surface_t* t = cairo_get_group_target(cr);
            double ox = 0, oy = 0;
            cairo_surface_get_device_offset(t, &ox, &oy);
            if (cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
                cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32 || ox != std::floor(ox) ||
                oy != std::floor(oy))
                return false;
            const int tx = part.x + int(ox), ty = part.y + int(oy);
            if (tx < 0 || ty < 0 || tx + part.w > cairo_image_surface_get_width(t) ||
                ty + part.h > cairo_image_surface_get_height(t))
                return false;
            cairo_surface_flush(t);
            cairo_surface_flush(s);
            const int ts = cairo_image_surface_get_stride(t), ss = cairo_image_surface_get_stride(s);
            unsigned char* to = cairo_image_surface_get_data(t) + size_t(ty) * size_t(ts) + size_t(tx) * 4;
            const unsigned char* from =
                cairo_image_surface_get_data(s) + size_t(part.y - y) * size_t(ss) + size_t(part.x - x) * 4;
            each(reinterpret_cast<const uint32_t*>(from), reinterpret_cast<uint32_t*>(to), size_t(ss / 4),
                 size_t(ts / 4));
            cairo_surface_mark_dirty_rectangle(t, tx, ty, part.w, part.h);
            return true;
        };
        auto own = [&](const IRect& part) {
            const uint8_t a8 = alpha >= 1.0 ? 255 : cairoAlpha8(alpha);
            return onto(part, [&](const uint32_t* from, uint32_t* to, size_t ss, size_t ts) {
                for (int row = 0; row < part.h; ++row) {
                    if (copy) copyPixelRun(from + size_t(row) * ss, to + size_t(row) * ts, part.w);
                    else overPixels(from + size_t(row) * ss, to + size_t(row) * ts, part.w, a8);
                }
            });
        };
        if (uncut(ctx, vis)) {
            if (own(vis)) return;
        } else if (copy && ctx.rectClip) {
            // Under a rectangle with edges inside pixels (a scroll rectangle
            // at a scale): the pixels wholly inside it copied here, and so
            // the columns it cuts on its left or right where it holds their
            // rows whole (the camera's last half pixel), blended by the part
            // it covers as cairo blends them; any other edge through the
            // clip as cairo draws it.
            const IRect inner = intersect(vis, ctx.whole);
            if (!inner.empty() && own(inner)) {
                bool forCairo = false;
                for (const IRect& edge : around(vis, inner)) {
                    if (edge.empty()) continue;
                    const int coverage = columnCoverage(ctx, edge);
                    if (coverage >= 0 && onto(edge, [&](const uint32_t* from, uint32_t* to, size_t ss, size_t ts) {
                            blendColumn(from, ss, to, ts, edge.h, uint8_t(coverage));
                        }))
                        continue;
                    if (!forCairo) {
                        cairo_set_source_surface(cr, s, x, y);
                        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                        forCairo = true;
                    }
                    cairo_rectangle(cr, edge.x, edge.y, edge.w, edge.h);
                }
                if (forCairo) {
                    cairo_fill(cr);
                    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                }
                return;
            }
        }
    }
    cairo_set_source_surface(cr, s, x, y);
    if (alpha >= 1.0) {
        if (opaque && !ctx.maskMode) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
}

void CairoRenderer::drawSurfaceTransformed(Ctx& ctx, cairo_surface_t* s, int w, int h, const Matrix& M, double alpha,
                                           bool smooth, uint64_t what) {
    const IRect dev = outward(M.transformRect({0, 0, double(w), double(h)}));
    const IRect reach{dev.x - 1, dev.y - 1, dev.w + 2, dev.h + 2};
    if (occluded(ctx, reach)) return;
    ++stats_.resampled;
    // Its edges are antialiased paths, which a clip would cut.
    note(ctx, reach, mixd(mix(mixMatrix(mix(what, uint64_t(w) << 32 | uint32_t(h)), M), smooth), alpha), true);
    if (ctx.dry) return;
    put(ctx, reach, [&] { drawTransformedOnto(ctx, s, w, h, M, alpha, smooth); });
}

void CairoRenderer::drawTransformedOnto(Ctx& ctx, cairo_surface_t* s, int w, int h, const Matrix& M, double alpha,
                                        bool smooth) {
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    cairo_matrix_t cm = toCairo(M);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_t* pat = cairo_get_source(cr);
    cairo_pattern_set_filter(pat, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, w, h);
    if (alpha >= 1.0) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

const CachedRaster* CairoRenderer::scaledRaster(const std::shared_ptr<BitmapData>& data, double sx, double sy,
                                                bool smooth, bool& tooLarge) {
    const RasterKey key{data.get(), smooth ? RasterKind::ScaledSmooth : RasterKind::Scaled, scaleKey(sx, sy)};
    const std::weak_ptr<const void> owner = data;
    const uint64_t version = data->version();
    const bool moving = scaleInMotion(data.get(), key.variant);
    CachedRaster* kept = cache_.find(key, owner);
    if (kept && kept->source == version) {
        cache_.used(key);
        return kept;
    }
    // A scale that changes every frame is drawn from the pixels (or a level
    // of them) instead of filling the cache with copies seen once.
    if (moving && !kept) {
        unsettle();
        return nullptr;
    }
    if (kept) {
        // The pixels changed since the copy was made: made again once they
        // hold still for a frame (pixels that change every frame are
        // resampled directly).
        if (kept->pendingSource != version) {
            kept->pendingSource = version;
            kept->pendingFrame = cache_.frame();
            unsettle();
            return nullptr;
        }
        if (kept->pendingFrame == cache_.frame()) {
            unsettle();
            return nullptr;
        }
    }
    // First sight at this scale (or pixels that held still): made now.
    const int w = std::max(1, int(std::lround(std::abs(sx) * data->width())));
    const int h = std::max(1, int(std::lround(std::abs(sy) * data->height())));
    if (size_t(w) * size_t(h) * 4 > cache_.budget() / 4) {
        tooLarge = true;
        return nullptr;
    }
    if (!cache_.admit(key, size_t(w) * size_t(h) * 4)) {
        unsettle();
        return nullptr;
    }
    cairo_surface_t* surf = scaledPart(*data, sx, sy, smooth, w, h, 0, 0, w, h);
    if (!surf) return nullptr;
    CachedRaster fresh;
    fresh.surface = surf;
    fresh.width = w;
    fresh.height = h;
    fresh.source = version;
    fresh.opaque = !data->transparent() ||
                   isOpaqueImage(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surf)), size_t(w) * h);
    ++stats_.scaledBuilt;
    const RasterUse use =
        data->cacheHint() == BitmapData::CacheHint::AnimationFrame ? RasterUse::WhileOwnerLives : RasterUse::Transient;
    return &cache_.put(key, owner, fresh, use);
}

cairo_surface_t* CairoRenderer::scaledPart(const BitmapData& data, double sx, double sy, bool smooth, int cw, int ch,
                                           int x0, int y0, int w, int h) {
    cairo_surface_t* surf = rasterSurface(w, h);
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surf);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surf);
    cairo_surface_t* src = wrap(const_cast<BitmapData&>(data));
    double kx = double(cw) / data.width() * (sx < 0 ? -1 : 1);
    double ky = double(ch) / data.height() * (sy < 0 ? -1 : 1);
    cairo_translate(cr, (sx < 0 ? cw : 0) - x0, (sy < 0 ? ch : 0) - y0);
    cairo_scale(cr, kx, ky);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, data.width(), data.height());
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(src);
    cairo_surface_flush(surf);
    return surf;
}

void CairoRenderer::drawTiles(const std::shared_ptr<BitmapData>& data, double sx, double sy, bool smooth,
                              const Matrix& M, double alpha, Ctx& ctx) {
    constexpr int T = 512;
    const int cw = std::max(1, int(std::lround(sx * data->width())));
    const int ch = std::max(1, int(std::lround(sy * data->height())));
    const int left = int(std::lround(M.tx)), top = int(std::lround(M.ty));
    IRect vis = intersect({left, top, cw, ch}, ctx.cull);
    if (vis.empty()) return;
    const std::weak_ptr<const void> owner = data;
    const uint64_t version = data->version();
    const RasterUse use =
        data->cacheHint() == BitmapData::CacheHint::AnimationFrame ? RasterUse::WhileOwnerLives : RasterUse::Transient;
    const bool opaque = !data->transparent();
    for (int j = (vis.y - top) / T; j <= (vis.y + vis.h - 1 - top) / T; ++j) {
        for (int i = (vis.x - left) / T; i <= (vis.x + vis.w - 1 - left) / T; ++i) {
            // The tile's place and scale are checked on a hit: the variant
            // is only their hash.
            const RasterKey key{data.get(), smooth ? RasterKind::TileSmooth : RasterKind::Tile,
                                mix(scaleKey(sx, sy), uint64_t(i) << 32 | uint32_t(j))};
            const int x = left + i * T, y = top + j * T;
            CachedRaster* kept = cache_.find(key, owner);
            if (kept && kept->source == version && kept->relX == i && kept->relY == j && kept->a == sx &&
                kept->d == sy) {
                cache_.used(key);
                blitSurface(ctx, kept->surface, x, y, kept->width, kept->height, alpha, opaque,
                            mix(key.variant, version));
                continue;
            }
            const int tw = std::min(T, cw - i * T), th = std::min(T, ch - j * T);
            cairo_surface_t* surf = scaledPart(*data, sx, sy, smooth, cw, ch, i * T, j * T, tw, th);
            if (!surf) continue;
            ++stats_.scaledBuilt;
            blitSurface(ctx, surf, x, y, tw, th, alpha, opaque, mix(key.variant, version));
            if (!cache_.admit(key, size_t(tw) * size_t(th) * 4)) {
                unsettle();  // kept in a later frame, perhaps
                cairo_surface_destroy(surf);
                continue;
            }
            CachedRaster fresh;
            fresh.surface = surf;
            fresh.width = tw;
            fresh.height = th;
            fresh.opaque = opaque;
            fresh.source = version;
            fresh.relX = i;
            fresh.relY = j;
            fresh.a = sx;
            fresh.d = sy;
            cache_.put(key, owner, fresh, use);
        }
    }
}

bool CairoRenderer::scaleInMotion(const BitmapData* data, uint64_t scale) {
    const uint64_t frame = cache_.frame();
    Motion& m = motion_[data];
    if (m.frame != frame) {
        if (m.frame + 1 == frame) {
            std::copy(m.cur, m.cur + Motion::kSlots, m.prev);
            m.nPrev = m.nCur;
        } else {
            m.nPrev = 0;
        }
        m.nCur = 0;
        m.frame = frame;
    }
    if (m.nCur < Motion::kSlots && std::find(m.cur, m.cur + m.nCur, scale) == m.cur + m.nCur) m.cur[m.nCur++] = scale;
    return m.nPrev > 0 && m.nPrev < Motion::kSlots && std::find(m.prev, m.prev + m.nPrev, scale) == m.prev + m.nPrev;
}

const CachedRaster* CairoRenderer::levelRaster(const std::shared_ptr<BitmapData>& data, int k) {
    const RasterKey key{data.get(), RasterKind::Level, uint64_t(k)};
    const std::weak_ptr<const void> owner = data;
    CachedRaster* kept = cache_.find(key, owner);
    if (kept && kept->source == data->version()) {
        cache_.used(key);
        return kept;
    }
    const int w = std::max(1, (data->width() + (1 << k) - 1) >> k);
    const int h = std::max(1, (data->height() + (1 << k) - 1) >> k);
    if (!cache_.admit(key, size_t(w) * size_t(h) * 4)) {
        unsettle();
        return nullptr;
    }
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surf);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surf);
    cairo_surface_t* src = wrap(*data);
    cairo_scale(cr, double(w) / data->width(), double(h) / data->height());
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(src);
    cairo_surface_flush(surf);
    CachedRaster fresh;
    fresh.surface = surf;
    fresh.width = w;
    fresh.height = h;
    fresh.source = data->version();
    const RasterUse use =
        data->cacheHint() == BitmapData::CacheHint::AnimationFrame ? RasterUse::WhileOwnerLives : RasterUse::Transient;
    return &cache_.put(key, owner, fresh, use);
}

void CairoRenderer::drawResampled(const std::shared_ptr<BitmapData>& data, const Matrix& M, double alpha, bool smooth,
                                  Ctx& ctx) {
    const int w = data->width(), h = data->height();
    // Shrunk by more than a third: from the level just above the drawn
    // size, so that each frame filters a few source pixels per pixel drawn
    // instead of all of them.
    const double shrink = std::sqrt(std::abs(M.a * M.d - M.b * M.c));
    if (smooth && shrink < 0.66 && drawIntoDepth_ == 0 && !ctx.maskMode) {
        int k = std::clamp(int(std::floor(std::log2(1.0 / shrink))), 1, 12);
        while (k > 0 && ((w >> k) < 2 || (h >> k) < 2)) --k;
        if (k > 0) {
            if (const CachedRaster* level = levelRaster(data, k)) {
                Matrix toLevel{double(w) / level->width, 0, 0, double(h) / level->height, 0, 0};
                const Matrix Ml = toLevel.then(M);
                cairo_surface_t* ls = level->surface;
                const uint64_t what = mix(mix(0x1e, level->source), uint64_t(k));
                if (drawScaledFast(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(ls)), level->width,
                                   level->height, cairo_image_surface_get_stride(ls), !data->transparent(), Ml, alpha,
                                   ctx, what))
                    return;
                drawSurfaceTransformed(ctx, ls, level->width, level->height, Ml, alpha, true, what);
                return;
            }
        }
    }
    if (smooth &&
        drawScaledFast(data->data(), w, h, data->stride(), !data->transparent(), M, alpha, ctx, data->version()))
        return;
    cairo_surface_t* s = wrap(*data);
    drawSurfaceTransformed(ctx, s, w, h, M, alpha, smooth, data->version());
    cairo_surface_destroy(s);
}

bool CairoRenderer::drawScaledFast(const uint32_t* px, int w, int h, int stride, bool opaque, const Matrix& M,
                                   double alpha, Ctx& ctx, uint64_t what) {
    // Small draws stay with cairo (its edges are antialiased; these are
    // whole pixels), as do mirrored and turned ones.
    if (std::abs(M.b) > kEps || std::abs(M.c) > kEps || M.a <= kEps || M.d <= kEps || ctx.maskMode) return false;
    IRect dev = intersect(outward(M.transformRect({0, 0, double(w), double(h)})), ctx.cull);
    if (dev.empty() || occluded(ctx, dev)) return true;
    if (double(dev.w) * dev.h < 16384) return false;
    PixelView src{const_cast<uint32_t*>(px), w, h, stride / 4};
    // Opaque pixels at full alpha inside a plain rectangular clip go
    // straight into the surface being drawn on.
    if (opaque && alpha >= 1.0) {
        cairo_surface_t* t = cairo_get_group_target(ctx.cr);
        if (cairo_surface_get_type(t) == CAIRO_SURFACE_TYPE_IMAGE &&
            cairo_image_surface_get_format(t) == CAIRO_FORMAT_ARGB32) {
            double ox = 0, oy = 0;
            cairo_surface_get_device_offset(t, &ox, &oy);
            const int sx0 = dev.x + int(ox), sy0 = dev.y + int(oy);
            const bool plain = ox == std::floor(ox) && oy == std::floor(oy) && sx0 >= 0 && sy0 >= 0 &&
                               sx0 + dev.w <= cairo_image_surface_get_width(t) &&
                               sy0 + dev.h <= cairo_image_surface_get_height(t);
            if (plain && clipHolds(ctx.cr, dev)) {
                note(ctx, dev, mixMatrix(mix(mix(0x2f, what), uint64_t(w) << 32 | uint32_t(h)), M));
                ++stats_.resampled;
                if (ctx.dry) return true;
                // Each pixel is the same whichever part is resampled.
                put(
                    ctx, dev,
                    [&] {
                        const IRect part = intersect(dev, ctx.cull);
                        if (part.empty()) return;
                        cairo_surface_flush(t);
                        const int tstride = cairo_image_surface_get_stride(t);
                        const int px0 = part.x + int(ox), py0 = part.y + int(oy);
                        auto* base =
                            reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(t) + size_t(py0) * tstride) + px0;
                        resampleBilinear(src, M.a, M.tx, M.d, M.ty, PixelView{base, part.w, part.h, tstride / 4},
                                         part.x, part.y);
                        cairo_surface_mark_dirty_rectangle(t, px0, py0, part.w, part.h);
                    },
                    true);
                return true;
            }
        }
    }
    const uint64_t drawn = mixMatrix(mix(mix(0x4b, what), uint64_t(w) << 32 | uint32_t(h)), M);
    if (ctx.dry || (ctx.area && !ctx.area->meets(dev.x, dev.y, dev.w, dev.h))) {
        // Noted (or left out) as the copy of its resampled pixels would be.
        ++stats_.resampled;
        blitSurface(ctx, nullptr, dev.x, dev.y, dev.w, dev.h, alpha, opaque, drawn);
        --stats_.blits;
        return true;
    }
    scratch_.resize(size_t(dev.w) * size_t(dev.h));
    PixelView out{scratch_.data(), dev.w, dev.h, dev.w};
    resampleBilinear(src, M.a, M.tx, M.d, M.ty, out, dev.x, dev.y);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(scratch_.data()),
                                                             CAIRO_FORMAT_ARGB32, dev.w, dev.h, dev.w * 4);
    ++stats_.resampled;
    blitSurface(ctx, s, dev.x, dev.y, dev.w, dev.h, alpha, opaque, drawn);
    --stats_.blits;  // counted as resampled
    cairo_surface_destroy(s);
    return true;
}

void CairoRenderer::drawBitmap(const Bitmap& b, const Matrix& M, double alpha, Ctx& ctx) {
    const auto& data = b.bitmapData();
    if (!data || data->disposed() || data->width() <= 0 || data->height() <= 0) return;
    const int w = data->width(), h = data->height();
    IRect dev = outward(M.transformRect({0, 0, double(w), double(h)}));
    if (intersect(dev, ctx.cull).empty()) {
        ++stats_.culled;
        return;
    }
    // A pixel more round it: a scaled copy is placed at its rounded corner.
    if (occluded(ctx, {dev.x - 1, dev.y - 1, dev.w + 2, dev.h + 2})) return;
    const bool axisAligned = std::abs(M.b) < kEps && std::abs(M.c) < kEps;
    if (axisAligned && near(M.a, 1) && near(M.d, 1)) {
        cairo_surface_t* s = wrap(*data);
        blitSurface(ctx, s, int(std::lround(M.tx)), int(std::lround(M.ty)), w, h, alpha, !data->transparent(),
                    data->version());
        cairo_surface_destroy(s);
        return;
    }
    if (axisAligned && std::abs(M.a) > kEps && std::abs(M.d) > kEps && drawIntoDepth_ == 0) {
        double sx = quantize(M.a), sy = quantize(M.d);
        bool tooLarge = false;
        if (const CachedRaster* r = scaledRaster(data, sx, sy, b.smoothing(), tooLarge)) {
            double left = M.tx + std::min(0.0, M.a * w), top = M.ty + std::min(0.0, M.d * h);
            blitSurface(ctx, r->surface, int(std::lround(left)), int(std::lround(top)), r->width, r->height, alpha,
                        r->opaque, mix(mix(0x6a, r->source), scaleKey(sx, sy) ^ b.smoothing()));
            return;
        }
        if (tooLarge && sx > 0 && sy > 0) {
            drawTiles(data, sx, sy, b.smoothing(), M, alpha, ctx);
            return;
        }
    }
    drawResampled(data, M, alpha, b.smoothing(), ctx);
}

}  // namespace rt::cairorender
