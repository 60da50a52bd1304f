// Vector drawing: the fills and lines of a Graphics through cairo, and a
// shape that held still drawn from the coverage of its fills and lines kept
// in the raster cache, with the bytes cairo would draw.
#include "rt/render/CairoRenderer.h"

#include <numbers>

namespace rt::cairorender {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void addSubPath(cairo_t* cr, const GraphicsSubPath& p, bool closeForFill) {
    const Rect& r = p.rect;
    switch (p.kind) {
    case GraphicsSubPath::Kind::Rect: cairo_rectangle(cr, r.x, r.y, r.width, r.height); break;
    case GraphicsSubPath::Kind::Ellipse: {
        if (r.width == 0 || r.height == 0) break;
        cairo_save(cr);
        cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
        cairo_scale(cr, r.width / 2, r.height / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_close_path(cr);
        cairo_restore(cr);
        break;
    }
    case GraphicsSubPath::Kind::RoundRect: {
        double x = std::min(r.x, r.x + r.width), y = std::min(r.y, r.y + r.height);
        double w = std::abs(r.width), h = std::abs(r.height);
        double rx = std::min(p.ellipseW / 2, w / 2), ry = std::min(p.ellipseH / 2, h / 2);
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(cr, x, y, w, h);
            break;
        }
        cairo_new_sub_path(cr);
        auto corner = [&](double cx, double cy, double a0) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, a0, a0 + kPi / 2);
            cairo_restore(cr);
        };
        corner(x + w - rx, y + ry, -kPi / 2);
        corner(x + w - rx, y + h - ry, 0);
        corner(x + rx, y + h - ry, kPi / 2);
        corner(x + rx, y + ry, kPi);
        cairo_close_path(cr);
        break;
    }
    case GraphicsSubPath::Kind::Poly:
        if (p.points.empty()) break;
        cairo_move_to(cr, p.points[0].x, p.points[0].y);
        for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
        if (p.closed || closeForFill) cairo_close_path(cr);
        break;
    }
}

namespace {

// One fill or line of a vector item, on the path's own (the current matrix
// already set); `scale` is the matrix's, for hairlines.
void drawPass(cairo_t* cr, const GraphicsItem& item, bool line, double scale, double alpha, bool maskMode) {
    if (!line) {
        cairo_new_path(cr);
        for (auto& p : item.paths) addSubPath(cr, p, true);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        double fa = maskMode ? 1.0 : item.fillAlpha * alpha;
        if (item.bitmapFill && item.bitmapFill->width() > 0 && item.bitmapFill->height() > 0) {
            cairo_surface_t* s = wrap(*item.bitmapFill);
            cairo_pattern_t* pat = cairo_pattern_create_for_surface(s);
            cairo_matrix_t pm = toCairo(item.bitmapMatrix.inverted());
            cairo_pattern_set_matrix(pat, &pm);
            cairo_pattern_set_extend(pat, item.bitmapRepeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
            cairo_set_source(cr, pat);
            if (fa >= 1.0) {
                cairo_fill(cr);
            } else {
                cairo_save(cr);
                cairo_clip(cr);
                cairo_paint_with_alpha(cr, fa);
                cairo_restore(cr);
            }
            cairo_pattern_destroy(pat);
            cairo_surface_destroy(s);
        } else if (fa > 0) {
            setColor(cr, item.fillColor, fa);
            cairo_fill(cr);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        return;
    }
    double la = maskMode ? 1.0 : item.lineAlpha * alpha;
    if (la <= 0) return;
    cairo_new_path(cr);
    for (auto& p : item.paths) addSubPath(cr, p, false);
    // Thickness 0 is a hairline of one device pixel.
    double w = item.lineThickness > 0 ? item.lineThickness : (scale > 0 ? 1.0 / scale : 1.0);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, item.lineColor, la);
    cairo_stroke(cr);
}

// The premultiplied pixel cairo fills with for a colour at an alpha.
uint32_t cairoColour(uint32_t rgb, double alpha) {
    uint32_t px = 0;
    cairo_surface_t* one =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&px), CAIRO_FORMAT_ARGB32, 1, 1, 4);
    cairo_t* cr = cairo_create(one);
    setColor(cr, rgb, alpha);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(one);
    cairo_surface_destroy(one);
    return px;
}

// Whether a surface is an image of premultiplied pixels placed at a whole
// pixel, and where its pixels lie in device space.
bool imagePixels(cairo_surface_t* t, IRect& at) {
    if (cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32)
        return false;
    double offX = 0, offY = 0;
    cairo_surface_get_device_offset(t, &offX, &offY);
    if (offX != std::floor(offX) || offY != std::floor(offY)) return false;
    at = {-int(offX), -int(offY), cairo_image_surface_get_width(t), cairo_image_surface_get_height(t)};
    return true;
}

// A rectangle of one colour with this many pixels or more inside it is
// blended straight (a veil, a panel); smaller ones are boxes to cairo.
constexpr double kSolidRectPixels = 128.0 * 128.0;

// A shape kept as coverage is at most this many pixels (each fill and line
// a byte a pixel).
constexpr double kShapeCoveragePixels = 1024.0 * 1024.0;

// A shape that moves by fractions of a pixel has its coverage made at
// each quarter it comes to when it has at most this many pixels; a larger
// one (a panel sliding in) the second time it comes to a quarter.
constexpr double kMovingShapePixels = 128.0 * 128.0;

// A shape across the edge of the surface or of a plain clip is covered whole
// when it has at most this many pixels.
constexpr double kCrossingShapePixels = 256.0 * 256.0;

// Where each row of coverage is covered at all, as (start, length) pairs,
// so that drawing it skips the rest.
void coveredRuns(const unsigned char* coverage, int stride, int width, int rows, CachedRaster& into) {
    into.rowRuns.reserve(size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        into.rowRuns.push_back(uint32_t(into.runs.size()));
        const unsigned char* line = coverage + size_t(y) * size_t(stride);
        for (int x = 0; x < width;) {
            if (line[x] == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && line[end] != 0) ++end;
            into.runs.push_back(uint32_t(x));
            into.runs.push_back(uint32_t(end - x));
            x = end;
        }
    }
    into.rowRuns.push_back(uint32_t(into.runs.size()));
}

// Every pixel a shape of device bounds `dev` covers: its bounds hold half
// of every line's width, and a hairline's half pixel reaches at most a pixel
// beyond.
IRect coverArea(const IRect& dev) { return {dev.x - 1, dev.y - 1, dev.w + 2, dev.h + 2}; }

// Rectangles of fill alone, axis-aligned: boxes that a clip cuts exactly,
// as quick to cairo as any copy.
bool onlyBoxes(const Graphics& g, const Matrix& M) {
    if (std::abs(M.b) >= kEps || std::abs(M.c) >= kEps) return false;
    for (const auto& item : g.items()) {
        if (item.hasLine) return false;
        for (const auto& p : item.paths)
            if (p.kind != GraphicsSubPath::Kind::Rect) return false;
    }
    return true;
}

// Whether a shape is of the kind kept as coverage: solid colours, and not
// rectangles of fill alone (boxes to cairo, as quick as any copy).
bool keptAsCoverage(const Graphics& g, const Matrix& M) {
    for (const auto& item : g.items())
        if (item.hasFill && item.bitmapFill) return false;
    return !onlyBoxes(g, M);
}

// Whether a shape puts nothing on the pixels at an alpha: every fill and
// line of it transparent (a monster's click area, filled at alpha 0).
bool transparentAt(const Graphics& g, double alpha) {
    for (const auto& item : g.items()) {
        if (item.paths.empty()) continue;
        if ((item.hasFill && item.fillAlpha * alpha > 0) || (item.hasLine && item.lineAlpha * alpha > 0)) return false;
    }
    return true;
}

}  // namespace

RasterKey CairoRenderer::lookKey(const CoverageLook& at) {
    static const char shapeLooks = 0;  // the key's object for every look
    return {&shapeLooks, RasterKind::Shape, at.look};
}

bool CairoRenderer::coverageKind(const Graphics& g, const Matrix& M, const Ctx& ctx) const {
    return !ctx.maskMode && drawIntoDepth_ == 0 && keptAsCoverage(g, M);
}

Matrix CairoRenderer::shapePlacement(const Graphics& g, const Matrix& M, const Ctx& ctx) const {
    if (std::abs(M.b) >= kEps || std::abs(M.c) >= kEps || !coverageKind(g, M, ctx)) return M;
    auto place = [](double v) { return std::abs(v) < 1e9 ? std::nearbyint(v * kPlaces) / kPlaces : v; };
    Matrix at = M;
    at.tx = place(M.tx);
    at.ty = place(M.ty);
    return at;
}

void CairoRenderer::drawGraphics(const DisplayObject& owner, const Graphics& g, const Matrix& placement, double alpha,
                                 Ctx& ctx) {
    // A shape transparent at its alpha puts no pixel and is no operation of
    // the frame (a mask's shape counts at full alpha whatever its own).
    if (g.empty() || (!ctx.maskMode && transparentAt(g, alpha))) return;
    const Matrix M = shapePlacement(g, placement, ctx);
    IRect dev = outward(M.transformRect(g.bounds()));
    if (intersect(dev, ctx.cull).empty()) {
        ++stats_.culled;
        return;
    }
    // Lines reach half their width beyond the path (round caps and joins),
    // and antialiasing a pixel more.
    double reach = 1;
    const double stretch = std::max(std::hypot(M.a, M.b), std::hypot(M.c, M.d));
    for (const auto& item : g.items())
        if (item.hasLine) reach = std::max(reach, 1 + (item.lineThickness > 0 ? item.lineThickness * stretch : 1));
    const int r = int(std::ceil(std::min(reach, 1e6)));
    const IRect area{dev.x - r, dev.y - r, dev.w + 2 * r, dev.h + 2 * r};
    if (occluded(ctx, area)) return;
    // Rectangles of fill alone, axis-aligned, are boxes that a clip cuts
    // exactly; any other path's coverage changes along a cut.
    const bool boxes = onlyBoxes(g, M);
    // A shape drawn from its kept coverage puts the same bytes on each
    // pixel whatever clip cuts it (a changed rectangle, the parts around an
    // occluder), so it need not be drawn whole: the pass that notes the
    // frame finds its coverage (or makes it, once it held still) for the
    // drawing to find. That holds for a frame drawn whole as it is noted
    // too: were its shapes noted whole there, a large one (a board's window)
    // would carry a small change under it (a glow) over all it covers, and
    // every frame after would be drawn whole again.
    bool exact = boxes;
    if (!exact && (ctx.log || under(ctx, area, false) == Under::Around))
        exact = shapeCoverage(owner, g, M, alpha, coverArea(dev), ctx) != nullptr;
    if (ctx.log)
        note(ctx, area,
             mixd(mixMatrix(mix(mix(0x91, g.version()), reinterpret_cast<uintptr_t>(&g)), M), ctx.maskMode ? 1 : alpha),
             !exact);
    if (ctx.dry) return;
    put(
        ctx, area, [&] { drawGraphicsOnto(owner, g, M, alpha, dev, ctx); }, exact);
}

void CairoRenderer::drawGraphicsOnto(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                                     const IRect& dev, Ctx& ctx) {
    // Every pixel the shape covers: its bounds hold half of every line's
    // width, and a hairline's half pixel reaches at most a pixel beyond.
    if (drawSolidRects(g, M, alpha, ctx)) return;
    if (drawShapeFromCoverage(owner, g, M, alpha, coverArea(dev), ctx)) return;
    drawShapeWithCairo(g, M, alpha, ctx);
}

void CairoRenderer::drawShapeWithCairo(const Graphics& g, const Matrix& M, double alpha, Ctx& ctx) {
    cairo_t* cr = ctx.cr;
    cairo_matrix_t cm = toCairo(M);
    cairo_set_matrix(cr, &cm);
    const double scale = std::sqrt(std::abs(M.a * M.d - M.b * M.c));
    for (const auto& item : g.items()) {
        if (item.paths.empty()) continue;
        ++stats_.vectorItems;
        if (item.hasFill) drawPass(cr, item, false, scale, alpha, ctx.maskMode);
        if (item.hasLine) drawPass(cr, item, true, scale, alpha, ctx.maskMode);
    }
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
}

bool CairoRenderer::drawSolidRects(const Graphics& g, const Matrix& M, double alpha, Ctx& ctx) {
    if (ctx.maskMode || std::abs(M.b) > kEps || std::abs(M.c) > kEps) return false;
    bool large = false;
    for (const auto& item : g.items()) {
        if (item.paths.empty()) continue;
        if (item.hasLine || !item.hasFill || item.bitmapFill || item.paths.size() != 1 ||
            item.paths.front().kind != GraphicsSubPath::Kind::Rect)
            return false;
        large = large || pixels(outward(M.transformRect(item.paths.front().rect))) >= kSolidRectPixels;
    }
    if (!large) return false;
    cairo_surface_t* t = cairo_get_group_target(ctx.cr);
    IRect surfaceRect;
    if (!imagePixels(t, surfaceRect)) return false;
    const double offX = -surfaceRect.x, offY = -surfaceRect.y;
    const IRect straight = intersect(ctx.plainClip ? ctx.cull : ctx.whole, surfaceRect);
    cairo_t* cr = ctx.cr;
    cairo_identity_matrix(cr);
    const cairo_matrix_t cm = toCairo(M);
    const double scale = std::sqrt(std::abs(M.a * M.d - M.b * M.c));
    for (const auto& item : g.items()) {
        if (item.paths.empty()) continue;
        ++stats_.vectorItems;
        const double fa = item.fillAlpha * alpha;
        if (fa <= 0) continue;
        // The rectangle as cairo's path holds it: its corner and its size
        // each in 24.8 fixed point.
        const Rect& ur = item.paths.front().rect;
        auto fixed = [](double v) { return std::nearbyint(v * 256.0); };
        double l = fixed(M.a * ur.x + M.c * ur.y + M.tx), tp = fixed(M.b * ur.x + M.d * ur.y + M.ty);
        double r = l + fixed(M.a * ur.width + M.c * 0.0), b = tp + fixed(M.b * 0.0 + M.d * ur.height);
        if (r < l) std::swap(l, r);
        if (b < tp) std::swap(tp, b);
        if (!std::isfinite(l) || !std::isfinite(tp) || !std::isfinite(r) || !std::isfinite(b) || r - l > 1e9 ||
            b - tp > 1e9) {
            cairo_set_matrix(cr, &cm);
            drawPass(cr, item, false, scale, alpha, false);
            cairo_identity_matrix(cr);
            continue;
        }
        // The pixels wholly inside it.
        const double il = std::ceil(l / 256), it = std::ceil(tp / 256), ir = std::floor(r / 256),
                     ib = std::floor(b / 256);
        const IRect inner = ir > il && ib > it ? intersect(IRect{int(std::max(il, -1e7)), int(std::max(it, -1e7)),
                                                                 int(std::min(ir, 1e7) - std::max(il, -1e7)),
                                                                 int(std::min(ib, 1e7) - std::max(it, -1e7))},
                                                           straight)
                                               : IRect{};
        if (pixels(inner) < kSolidRectPixels) {
            cairo_set_matrix(cr, &cm);
            drawPass(cr, item, false, scale, alpha, false);
            cairo_identity_matrix(cr);
            continue;
        }
        ++stats_.solidRects;
        const uint32_t colour = cairoColour(item.fillColor, fa);
        cairo_surface_flush(t);
        const int ts = cairo_image_surface_get_stride(t);
        unsigned char* base = cairo_image_surface_get_data(t);
        if (fullCoverage_.size() < size_t(inner.w)) fullCoverage_.assign(size_t(inner.w), 255);
        for (int y = inner.y; y < inner.y + inner.h; ++y)
            coverPixels(fullCoverage_.data(), colour,
                        reinterpret_cast<uint32_t*>(base + size_t(y + int(offY)) * size_t(ts)) + (inner.x + int(offX)),
                        inner.w);
        cairo_surface_mark_dirty_rectangle(t, inner.x + int(offX), inner.y + int(offY), inner.w, inner.h);
        // Cairo fills the rest of the rectangle: the boxes around them, cut
        // where pixels meet, so that each pixel gets what the whole box
        // gives it.
        const double x0 = l / 256, y0 = tp / 256, x1 = r / 256, y1 = b / 256;
        const double top = inner.y, bottom = inner.y + inner.h, left = inner.x, right = inner.x + inner.w;
        const Rect boxes[] = {{x0, y0, x1 - x0, top - y0},
                              {x0, bottom, x1 - x0, y1 - bottom},
                              {x0, top, left - x0, bottom - top},
                              {right, top, x1 - right, bottom - top}};
        cairo_new_path(cr);
        bool edges = false;
        for (const Rect& box : boxes)
            if (box.width > 0 && box.height > 0) {
                cairo_rectangle(cr, box.x, box.y, box.width, box.height);
                edges = true;
            }
        if (edges) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setColor(cr, item.fillColor, fa);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
    }
    cairo_new_path(cr);
    return true;
}

bool CairoRenderer::coverageLook(const Graphics& g, const Matrix& M, double alpha, const IRect& area, const Ctx& ctx,
                                 CoverageLook& at) {
    // Only solid colours, onto the pixels of an image.
    if (!coverageKind(g, M, ctx)) return false;
    IRect surfaceRect;
    if (!imagePixels(cairo_get_group_target(ctx.cr), surfaceRect)) return false;
    // Cairo cuts the paths of a shape that crosses the edge of the surface
    // or of a plain clip there, which changes their coverage along the cut.
    // A small shape (a seat mark coming in at the frame's edge, a talk
    // bubble) is covered whole, as a surface that holds all of it would have
    // it, from the first frame it is drawn in: cut, its coverage would change
    // with every step it takes across the edge. A larger one is covered on a
    // surface whose edges are the cut's. Other clips (paths, a scroll
    // rectangle's part pixels) must hold all of it. (A part cut by put() is
    // painted from the coverage of the shape as it was noted.)
    const IRect& cull = ctx.cut ? ctx.uncutCull : ctx.cull;
    const IRect& whole = ctx.cut ? ctx.uncutWhole : ctx.whole;
    IRect& part = at.part;
    part = area;
    at.crossing = false;
    if (intersect(area, ctx.plainClip ? cull : whole) != area || intersect(area, surfaceRect) != area) {
        const bool small = double(area.w) * area.h <= kCrossingShapePixels;
        if (!ctx.plainClip && !(ctx.rectClip && small)) return false;
        if (small) {
            if (intersect(intersect(area, cull), surfaceRect).empty()) return false;
            at.crossing = true;
        } else {
            part = intersect(intersect(area, cull), surfaceRect);
            if (part.empty()) return false;
        }
    }
    if (double(part.w) * part.h > kShapeCoveragePixels) return false;

    // The look: what the commands draw, the linear part, the alpha, where
    // the origin falls in its pixel and where the coverage is cut. A shape
    // placed on a quarter of a pixel has a coverage for each quarter it is
    // drawn at; its coverage where it is not cut lies where the quarter
    // puts it. Objects whose shapes look the same (the ring under each
    // monster of a field) draw from one coverage.
    at.baseX = int(std::floor(M.tx));
    at.baseY = int(std::floor(M.ty));
    const double fx = M.tx - at.baseX, fy = M.ty - at.baseY;
    const double px = fx * kPlaces, py = fy * kPlaces;
    const bool placed = px == std::floor(px) && py == std::floor(py);
    at.phase = placed ? uint32_t(py) * kPlaces + uint32_t(px) : kAnyPhase;
    const uint64_t cut = uint64_t(uint16_t(part.x - at.baseX)) << 48 | uint64_t(uint16_t(part.y - at.baseY)) << 32 |
                         uint64_t(uint16_t(part.w)) << 16 | uint16_t(part.h);
    at.shape = mixd(mixd(mixd(mixd(mixd(mix(0x5a, g.signature()), M.a), M.b), M.c), M.d), alpha);
    if (!placed) at.shape = mixd(mixd(at.shape, fx), fy);
    if (part != area) at.shape = mix(at.shape, cut);
    at.look = mix(mixd(mixd(at.shape, fx), fy), cut);
    return true;
}

bool CairoRenderer::drawShapeFromCoverage(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                                          const IRect& area, Ctx& ctx) {
    const CachedRaster* kept = shapeCoverage(owner, g, M, alpha, area, ctx);
    if (!kept) return false;
    const int baseX = int(std::floor(M.tx)), baseY = int(std::floor(M.ty));
    const IRect at{baseX + kept->relX, baseY + kept->relY, kept->width, kept->height};
    if (ctx.plainClip) {
        paintCoverage(*kept, at, ctx);
        return true;
    }
    // Under a rectangle with edges inside pixels (a scroll rectangle at a
    // scale): the coverage paints the pixels wholly inside it, and cairo the
    // shape through the clip on the rim of pixels it cuts.
    const IRect reach = intersect(at, ctx.cull), inner = intersect(reach, ctx.whole);
    const IRect cull = ctx.cull;
    ctx.cull = inner;
    if (!inner.empty()) paintCoverage(*kept, at, ctx);
    ctx.cull = cull;
    bool rim = false;
    for (const IRect& part : around(reach, inner))
        if (!part.empty()) {
            if (!rim) cairo_save(ctx.cr);
            rim = true;
            cairo_rectangle(ctx.cr, part.x, part.y, part.w, part.h);
        }
    if (rim) {
        cairo_clip(ctx.cr);
        drawShapeWithCairo(g, M, alpha, ctx);
        cairo_restore(ctx.cr);
    }
    return true;
}

const CachedRaster* CairoRenderer::shapeCoverage(const DisplayObject& owner, const Graphics& g, const Matrix& M,
                                                 double alpha, const IRect& area, const Ctx& ctx) {
    CoverageLook at;
    if (!coverageLook(g, M, alpha, area, ctx, at)) return nullptr;
    const RasterKey key = lookKey(at);
    const std::weak_ptr<const void> ownerRef = owner.weak_from_this();
    const CachedRaster* kept = cache_.findAny(key);
    if (!kept || kept->source != at.look || kept->width != at.part.w || kept->height != at.part.h) {
        // Made once the shape has been drawn with this look at this
        // quarter of a pixel in an earlier frame: a shape that holds
        // still from its second frame, one that moves by fractions of a
        // pixel from the second time it comes to a place within its pixel.
        // A small one (a seat mark on the ground) drawn with this look before
        // has its coverage made at each new quarter it comes to: cairo
        // would draw it there once more only for the coverage to be made
        // the next time.
        // This object's shape as it is now (another's, or this one before
        // it changed, looks the same and may sit at the same address).
        const uint64_t mine = mix(at.shape, g.version());
        ShapeSeen& seen = shapes_[&g];
        if (seen.shape != mine) {
            seen = {mine, cache_.frame(), {}, {}};
        } else if (seen.frame != cache_.frame()) {
            seen.before |= seen.now;
            seen.now.reset();
            seen.frame = cache_.frame();
        }
        seen.now.set(at.phase);
        const bool moving =
            at.phase != kAnyPhase && double(at.part.w) * at.part.h <= kMovingShapePixels && seen.before.any();
        if (!seen.before.test(at.phase) && !moving && !at.crossing) return nullptr;
        return keepCoverage(g, M, alpha, at, ownerRef);
    }
    cache_.used(key);
    return kept;
}

const CachedRaster* CairoRenderer::keepCoverage(const Graphics& g, const Matrix& M, double alpha,
                                                const CoverageLook& at, const std::weak_ptr<const void>& owner) {
    const IRect& part = at.part;
    std::vector<std::pair<const GraphicsItem*, bool>> passes;
    std::vector<uint32_t> colours;
    for (const auto& item : g.items()) {
        if (item.paths.empty()) continue;
        if (item.hasFill && item.fillAlpha * alpha > 0) {
            passes.emplace_back(&item, false);
            colours.push_back(cairoColour(item.fillColor, item.fillAlpha * alpha));
        }
        if (item.hasLine && item.lineAlpha * alpha > 0) {
            passes.emplace_back(&item, true);
            colours.push_back(cairoColour(item.lineColor, item.lineAlpha * alpha));
        }
    }
    if (passes.empty()) return nullptr;
    // Kept for the look, while the object that made it lives.
    const RasterKey key = lookKey(at);
    const int rows = part.h * int(passes.size());
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, part.w);
    // A shape across its clip's edge is drawn from its coverage even when
    // the cache has no room to keep it (drawn with cairo, it would be cut).
    const bool keep = cache_.admit(key, size_t(stride) * size_t(rows));
    if (!keep && !at.crossing) return nullptr;
    cairo_surface_t* cov = cairo_image_surface_create(CAIRO_FORMAT_A8, part.w, rows);
    if (cairo_surface_status(cov) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(cov);
        return nullptr;
    }
    cairo_t* cr = cairo_create(cov);
    const double scale = std::sqrt(std::abs(M.a * M.d - M.b * M.c));
    for (size_t i = 0; i < passes.size(); ++i) {
        // Each pass as cairo covers it, white through its coverage.
        cairo_save(cr);
        cairo_rectangle(cr, 0, double(part.h) * double(i), part.w, part.h);
        cairo_clip(cr);
        Matrix onto = M;
        onto.tx -= part.x;
        onto.ty -= part.y - double(part.h) * double(i);
        cairo_matrix_t cm = toCairo(onto);
        cairo_set_matrix(cr, &cm);
        GraphicsItem white = *passes[i].first;
        white.fillColor = white.lineColor = 0xffffff;
        white.fillAlpha = white.lineAlpha = 1;
        drawPass(cr, white, passes[i].second, scale, 1.0, false);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(cov);
    CachedRaster fresh;
    coveredRuns(cairo_image_surface_get_data(cov), stride, part.w, rows, fresh);
    fresh.surface = cov;
    fresh.width = part.w;
    fresh.height = part.h;
    fresh.source = at.look;
    fresh.relX = part.x - at.baseX;
    fresh.relY = part.y - at.baseY;
    fresh.colours = std::move(colours);
    if (!keep) {
        if (unkeptCoverage_.surface) cairo_surface_destroy(unkeptCoverage_.surface);
        unkeptCoverage_ = std::move(fresh);
        return &unkeptCoverage_;
    }
    return &cache_.put(key, owner, std::move(fresh), RasterUse::Transient);
}

void CairoRenderer::paintCoverage(const CachedRaster& kept, const IRect& at, Ctx& ctx) {
    // Each fill and line over the surface's pixels inside the clip.
    cairo_surface_t* t = cairo_get_group_target(ctx.cr);
    double offX = 0, offY = 0;
    cairo_surface_get_device_offset(t, &offX, &offY);
    const IRect vis = intersect(intersect(at, ctx.cull), {-int(offX), -int(offY), cairo_image_surface_get_width(t),
                                                          cairo_image_surface_get_height(t)});
    ++stats_.shapesKept;
    if (vis.empty()) return;
    cairo_surface_flush(t);
    const int ts = cairo_image_surface_get_stride(t), cs = cairo_image_surface_get_stride(kept.surface);
    unsigned char* to =
        cairo_image_surface_get_data(t) + size_t(vis.y + int(offY)) * size_t(ts) + size_t(vis.x + int(offX)) * 4;
    const unsigned char* from =
        cairo_image_surface_get_data(kept.surface) + size_t(vis.y - at.y) * size_t(cs) + size_t(vis.x - at.x);
    for (size_t i = 0; i < kept.colours.size(); ++i) {
        const unsigned char* pass = from + size_t(kept.height) * i * size_t(cs);
        for (int row = 0; row < vis.h; ++row) {
            const unsigned char* line = pass + size_t(row) * size_t(cs);
            auto* dst = reinterpret_cast<uint32_t*>(to + size_t(row) * size_t(ts));
            // The row's covered runs, cut to the part that shows.
            const size_t index = i * size_t(kept.height) + size_t(vis.y - at.y + row);
            const int from0 = vis.x - at.x;
            for (uint32_t k = kept.rowRuns[index]; k < kept.rowRuns[index + 1]; k += 2) {
                const int x0 = std::max(int(kept.runs[k]) - from0, 0);
                const int x1 = std::min(int(kept.runs[k] + kept.runs[k + 1]) - from0, vis.w);
                if (x1 > x0) coverPixels(line + x0, kept.colours[i], dst + x0, x1 - x0);
            }
        }
    }
    cairo_surface_mark_dirty_rectangle(t, vis.x + int(offX), vis.y + int(offY), vis.w, vis.h);
}

}  // namespace rt::cairorender
