// The frame: one left undrawn when nothing in it can have changed, the
// background filled only where nothing opaque covers it, the children hidden
// under a later child's opaque cover, and the runs of still children from
// that cover on kept as the frame's pixels and copied.
#include "rt/render/CairoRenderer.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>

namespace rt::cairorender {

namespace {

// The part of `area` beside `cover` when it is one rectangle (the cover
// reaching across the area one way and to one of its sides); the whole
// area otherwise.
IRect beside(const IRect& area, const IRect& cover) {
    const IRect c = intersect(area, cover);
    if (c.empty()) return area;
    if (c == area) return {};
    const bool acrossX = c.x == area.x && c.w == area.w, acrossY = c.y == area.y && c.h == area.h;
    if (acrossY && c.x == area.x) return {c.x + c.w, area.y, area.x + area.w - (c.x + c.w), area.h};
    if (acrossY && c.x + c.w == area.x + area.w) return {area.x, area.y, c.x - area.x, area.h};
    if (acrossX && c.y == area.y) return {area.x, c.y + c.h, area.w, area.y + area.h - (c.y + c.h)};
    if (acrossX && c.y + c.h == area.y + area.h) return {area.x, area.y, area.w, c.y - area.y};
    return area;
}

// The part of `area` that a band at one of its sides (`side`, as beside()
// gives it) leaves.
IRect beyond(const IRect& area, const IRect& side) {
    if (side.empty()) return area;
    if (side.w == area.w) {
        if (side.y == area.y) return {area.x, side.y + side.h, area.w, area.h - side.h};
        return {area.x, area.y, area.w, area.h - side.h};
    }
    if (side.x == area.x) return {side.x + side.w, area.y, area.w - side.w, area.h};
    return {area.x, area.y, area.w - side.w, area.h};
}

// Copies pixels that will not be read again soon into memory that is not in
// the caches: straight to memory where the processor can, so that the
// copy neither reads its destination first nor pushes the frame out.
void copyPast(const uint32_t* from, uint32_t* to, int n) {
    int done = 0;
#if defined(__SSE2__)
    while (done < n && (reinterpret_cast<uintptr_t>(to + done) & 15) != 0) {
        to[done] = from[done];
        ++done;
    }
    for (; done + 4 <= n; done += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + done),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done)));
    _mm_sfence();
#endif
    std::memcpy(to + done, from + done, size_t(n - done) * 4);
}

// The image surface a context draws on, where its device rectangle r lies
// in it; false when r is not wholly on its pixels.
bool surfacePixels(cairo_t* cr, const IRect& r, uint32_t*& first, int& stride) {
    cairo_surface_t* t = cairo_get_group_target(cr);
    if (cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32)
        return false;
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(t, &ox, &oy);
    if (ox != std::floor(ox) || oy != std::floor(oy)) return false;
    const int x = r.x + int(ox), y = r.y + int(oy);
    if (x < 0 || y < 0 || x + r.w > cairo_image_surface_get_width(t) || y + r.h > cairo_image_surface_get_height(t))
        return false;
    stride = cairo_image_surface_get_stride(t) / 4;
    first = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(t)) + size_t(y) * size_t(stride) + x;
    return true;
}

void markDirty(cairo_t* cr, const IRect& r) {
    cairo_surface_t* t = cairo_get_group_target(cr);
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(t, &ox, &oy);
    cairo_surface_mark_dirty_rectangle(t, r.x + int(ox), r.y + int(oy), r.w, r.h);
}

}  // namespace

void CairoRenderer::render(const DisplayObject& root, const RenderTarget& target, uint32_t background,
                           const Matrix& view) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    drawFrame(root, target, background, view, nullptr, false, nullptr);
    endFrame();
    // The pixels are drawn apart from renderUpdate's frames.
    haveInputs_ = false;
    damage_.forget();
    changedAll_ = true;
}

void CairoRenderer::renderUpdate(const DisplayObject& root, const RenderTarget& target,
                                 std::vector<DamageRect>& changed, uint32_t background, const Matrix& view) {
    changed.clear();
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    FrameInputs now;
    now.root = &root;
    now.pixels = target.pixels;
    now.width = target.width;
    now.height = target.height;
    now.stride = target.stride;
    now.background = background;
    now.parentM = root.parent() ? root.parent()->concatenatedMatrix().then(view) : view;
    now.stamp = DisplayObject::latestStamp();
    now.pixelVersion = BitmapData::latestVersion();
    if (haveInputs_ && !unsettled_ && now == inputs_ &&
        std::all_of(filtersSeen_.begin(), filtersSeen_.end(),
                    [](const auto& seen) { return filterHash(*seen.first) == seen.second; })) {
        const RenderStats kept = stats_;
        stats_ = {};
        stats_.cacheBytes = kept.cacheBytes;
        stats_.cacheRasters = kept.cacheRasters;
        stats_.unchanged = true;
        return;
    }
    if (!(haveInputs_ && now.pixels == inputs_.pixels && now.width == inputs_.width && now.height == inputs_.height &&
          now.stride == inputs_.stride)) {
        damage_.forget();
        changedAll_ = true;
    }
    filtersSeen_.clear();
    unsettled_ = false;
    // First every operation of the frame is noted without drawing, so that
    // what changed is known; then only that is drawn, clipped to it. After a
    // frame that changed (nearly) all over, the next is drawn whole as its
    // operations are noted: it most likely changed all over too (a scene
    // scrolling, a fight), and the walk that notes it is not done twice.
    const bool drawnWhole = changedAll_;
    recordingFilters_ = true;
    wholeFrame_ = false;
    damage_.begin();
    drawFrame(root, target, background, view, &damage_, !drawnWhole, nullptr);
    recordingFilters_ = false;
    damage_.finish(target.width, target.height, changed);
    changedAll_ = !changed.empty() && !damage_.limited();
    if (wholeFrame_ && !(changed.size() == 1 && changed[0] == DamageRect{0, 0, target.width, target.height})) {
        changed.assign(1, DamageRect{0, 0, target.width, target.height});
    }
    if (!changed.empty() && !drawnWhole) {
        // What the frame did is told by the walk that noted it (the drawing
        // leaves out what did not change).
        const RenderStats noted = stats_;
        const bool limited = damage_.limited() && !wholeFrame_;
        replay_ = true;
        drawFrame(root, target, background, view, nullptr, false, limited ? &damage_ : nullptr);
        replay_ = false;
        stats_ = noted;
    }
    endFrame();
    // What the frame depended on, as it stands after drawing (drawing makes
    // pixels of its own, text rasters among them).
    now.stamp = DisplayObject::latestStamp();
    now.pixelVersion = BitmapData::latestVersion();
    inputs_ = now;
    haveInputs_ = true;
}

void CairoRenderer::drawFrame(const DisplayObject& root, const RenderTarget& target, uint32_t background,
                              const Matrix& view, FrameDamage* log, bool dry, const FrameDamage* area) {
    stats_ = {};
    walk_ = ++walks_;
    cairo_surface_t* surf =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels), CAIRO_FORMAT_ARGB32,
                                            target.width, target.height, target.stride);
    cairo_t* cr = cairo_create(surf);
    uint32_t bg = BitmapData::premultiply(background);
    Matrix parentM = root.parent() ? root.parent()->concatenatedMatrix().then(view) : view;
    const IRect whole{0, 0, target.width, target.height};
    int budget = 256;
    // Filled with the background straight into the pixels, except where
    // something opaque covers the frame (the scene's picture, a board): the
    // bands and columns around it (a camera half a pixel short of the edge
    // over a picture flush with it leaves a column and the rows it may not
    // wholly cover).
    const IRect cover = coveredByBackdrop(root, parentM, whole)
                            ? whole
                            : opaqueCover(root, parentM, whole, 0.5 * pixels(whole), false, 0, budget);
    auto fillPart = [&](const IRect& part) {
        for (int y = part.y; y < part.y + part.h; ++y)
            fillPixels(reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(target.pixels) +
                                                   size_t(y) * size_t(target.stride)) +
                           part.x,
                       part.w, bg);
    };
    // Nor under a smaller window (a dialog over what leaves the rest to the
    // background).
    int windowBudget = 128;
    const IRect window = occlude_ && cover.empty()
                             ? opaqueCover(root, parentM, whole, pixels(whole) / 16, false, 0, windowBudget)
                             : IRect{};
    std::array<IRect, 16> fills;
    size_t nFills = 0;
    for (const IRect& band : around(whole, cover))
        for (const IRect& part : around(band, window))
            if (!part.empty()) fills[nFills++] = part;
    for (size_t i = 0; i < nFills; ++i) {
        const IRect& fill = fills[i];
        if (dry) {
            // Nothing drawn.
        } else if (!area) {
            fillPart(fill);
        } else {
            for (const DamageRect& d : area->changed()) fillPart(intersect(fill, {d.x, d.y, d.w, d.h}));
        }
        stats_.filled = true;
        stats_.filledPixels += fill.w * fill.h;
        if (log) log->add(fill.x, fill.y, fill.w, fill.h, mix(0xb6c0a9d1e3f50217ull, bg));
    }
    if (stats_.filled && !dry) cairo_surface_mark_dirty(surf);
    Ctx ctx;
    ctx.cr = cr;
    ctx.log = log;
    ctx.dry = dry;
    ctx.area = area;
    ctx.cull = {0, 0, target.width, target.height};
    ctx.frame = true;
    // Root space to device: the root's own placement is part of the drawing.
    ctx.rootToDevice = parentM;
    drawObject(root, parentM, 1.0, ctx);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    cairo_surface_destroy(surf);
}

bool CairoRenderer::coveredByBackdrop(const DisplayObject& first, const Matrix& parentM, const IRect& area) {
    // Down the first children that draw anything, while nothing on the way
    // changes how they show; the first thing drawn must be an opaque bitmap,
    // axis-aligned and reaching a pixel beyond every edge (so no drawing
    // path leaves a partly covered pixel inside). Children that draw
    // nothing (hidden, masks, empty) are passed over, and a scroll
    // rectangle on the way must hold the whole area.
    // A group on the way (a greyed layer) is opaque where its content is
    // when its filters keep alpha.
    const DisplayObject* o = &first;
    Matrix M = parentM;
    for (int depth = 0; depth < 32; ++depth) {
        if (!o->visible() || o->culled() || o->isMask() || o->alpha() < 1.0 || !o->colorTransform().isIdentity() ||
            !filtersKeepAlpha(*o) || o->mask())
            return false;
        M = o->fullMatrix().then(M);
        if (const auto& sr = o->scrollRect()) {
            if (std::abs(M.b) > kEps || std::abs(M.c) > kEps) return false;
            const Rect clip = M.transformRect(*sr);
            if (clip.x > area.x || clip.y > area.y || clip.right() < area.x + area.w || clip.bottom() < area.y + area.h)
                return false;
        }
        if (o->drawKind() == DrawKind::Bitmap) return bitmapCovers(static_cast<const Bitmap&>(*o), M, area);
        auto* cont = o->asContainer();
        if (!cont || drawsOwnGraphics(*o)) return false;
        const DisplayObject* next = nullptr;
        for (const auto& child : cont->children()) {
            if (drawsNothing(*child)) continue;
            next = child.get();
            break;
        }
        if (!next) return false;
        o = next;
    }
    return false;
}

bool CairoRenderer::bitmapCovers(const Bitmap& bmp, const Matrix& M, const IRect& area) {
    const int width = area.w, height = area.h;
    const auto& d = bmp.bitmapData();
    if (!d || d->disposed() || d->width() <= 0 || d->height() <= 0 || std::abs(M.b) > kEps || std::abs(M.c) > kEps ||
        M.a <= 0 || M.d <= 0 || !opaquePixels(*d))
        return false;
    Rect r = M.transformRect(d->rect());
    r.x -= area.x;
    r.y -= area.y;
    if (r.x <= -1 && r.y <= -1 && r.right() >= width + 1 && r.bottom() >= height + 1) return true;
    // Nearer the edges it depends on the way it is drawn: whole pixels
    // both as a copy (at its rounded corner and size) and as a smooth
    // resampling straight into the frame (over the outward pixels).
    if (!bmp.smoothing() || double(width) * height < 16384) return false;
    auto coversAxis = [](double lo, double span, double copySpan, int n) {
        long first = std::lround(lo), copyEnd = first + std::lround(copySpan);
        return first <= 0 && copyEnd >= n && std::floor(lo + 1e-4) <= 0 && std::ceil(lo + span - 1e-4) >= n;
    };
    return coversAxis(r.x, r.width, quantize(M.a) * d->width(), width) &&
           coversAxis(r.y, r.height, quantize(M.d) * d->height(), height);
}

IRect CairoRenderer::opaqueCover(const DisplayObject& o, const Matrix& parentM, const IRect& area, double least,
                                 bool grouped, int depth, int& budget) {
    // What is not drawn at all costs no budget: the actors a room culls
    // outside the camera must not use it up before the window after them.
    if (!o.visible() || o.culled() || o.isMask()) return {};
    if (--budget < 0 || depth > 8) return {};
    if (o.alpha() < 1.0 || !o.colorTransform().isIdentity() || !filtersKeepAlpha(o) || o.mask()) return {};
    const Matrix M = o.fullMatrix().then(parentM);
    if (!usable(M) || std::abs(M.b) > kEps || std::abs(M.c) > kEps) return {};
    IRect within = area;
    if (const auto& sr = o.scrollRect()) within = intersect(within, inward(M.transformRect(*sr)));
    // Nothing smaller than asked for is looked for (the kept bounds tell).
    if (pixels(intersect(within, outward(M.transformRect(o.localBounds())))) < std::max(least, 1.0)) return {};
    grouped = grouped || !o.filters().empty() || o.cacheAsBitmap();
    const double in = grouped ? 1 : 0;
    auto inset = [in](Rect r) { return Rect{r.x + in, r.y + in, r.width - 2 * in, r.height - 2 * in}; };
    if (o.drawKind() == DrawKind::Bitmap) {
        auto* bmp = static_cast<const Bitmap*>(&o);
        if (!grouped && bitmapCovers(*bmp, M, within)) return within;
        // Short of the area: the pixels a pixel inside its edges, however
        // it is drawn (copied at its rounded place, or resampled).
        const auto& d = bmp->bitmapData();
        if (!d || d->disposed() || d->width() <= 0 || d->height() <= 0 || M.a <= 0 || M.d <= 0 || !opaquePixels(*d))
            return {};
        const Rect r = M.transformRect(d->rect());
        return intersect(within, inward(inset({r.x + 1, r.y + 1, r.width - 2, r.height - 2})));
    }
    const Graphics* g = ownGraphics(o);
    IRect best;
    // The first fill drawn: an opaque rectangle of colour fills every pixel
    // wholly inside it with that colour; a rounded one (a panel) the pixels
    // of the rectangle through the middles of its corners' arcs, and a pixel
    // less on every side (its arcs are flattened within a fraction of one).
    if (g && !g->empty()) {
        const GraphicsItem& item = g->items().front();
        if (item.hasFill && !item.bitmapFill && item.fillAlpha >= 1.0 && item.paths.size() == 1) {
            const GraphicsSubPath& p = item.paths.front();
            if (p.kind == GraphicsSubPath::Kind::Rect) {
                best = intersect(within, inward(inset(M.transformRect(p.rect))));
            } else if (p.kind == GraphicsSubPath::Kind::RoundRect) {
                const double x = std::min(p.rect.x, p.rect.right()), y = std::min(p.rect.y, p.rect.bottom());
                const double w = std::abs(p.rect.width), h = std::abs(p.rect.height);
                const double k = 1 - std::sqrt(0.5);
                const double dx = k * std::clamp(p.ellipseW / 2, 0.0, w / 2),
                             dy = k * std::clamp(p.ellipseH / 2, 0.0, h / 2);
                const Rect r = M.transformRect({x + dx, y + dy, w - 2 * dx, h - 2 * dy});
                best = intersect(within, inward(inset({r.x + 1, r.y + 1, r.width - 2, r.height - 2})));
            }
        }
        if (best == within) return best;
    }
    auto* cont = o.asContainer();
    if (!cont || cont->numChildren() == 0) return best;
    const IRect reach = intersect(within, outward(M.transformRect(cont->localBounds())));
    if (pixels(reach) <= pixels(best)) return best;
    // The largest part any child covers.
    const auto& children = cont->children();
    for (size_t i = children.size(); i-- > 0 && budget > 0;) {
        const IRect c =
            opaqueCover(*children[i], M, reach, std::max(least, pixels(best) + 1), grouped, depth + 1, budget);
        if (pixels(c) > pixels(best)) best = c;
        if (best == within) break;
    }
    return best;
}

CairoRenderer::Hidden CairoRenderer::hiddenChildren(const DisplayObjectContainer& cont, const Matrix& M,
                                                    const Ctx& ctx) {
    const auto& children = cont.children();
    if (children.empty() || ctx.maskMode) return {};
    // Only a container over most of the clip can hold a child that hides much.
    const IRect reach = intersect(ctx.cull, outward(M.transformRect(cont.localBounds())));
    if (pixels(reach) < 0.5 * pixels(ctx.cull)) return {};
    HiddenSeen& seen = hiddenSeen_[&cont];
    if (seen.walk == walk_ && seen.cull == ctx.cull && seen.M == M) return seen.found;
    Hidden found;
    int budget = 256;
    for (size_t i = children.size(); i-- > 0 && budget > 0;) {
        const IRect c = opaqueCover(*children[i], M, ctx.cull, 0.5 * pixels(ctx.cull), false, 0, budget);
        if (pixels(c) < 0.5 * pixels(ctx.cull)) continue;
        const IRect rest = beside(ctx.cull, c);
        if (rest == ctx.cull) continue;
        found = {i, rest, true};
        break;
    }
    seen = {walk_, cache_.frame(), ctx.cull, M, found};
    return found;
}

CairoRenderer::Occluder CairoRenderer::occluderFor(const DisplayObjectContainer& cont, const Matrix& M, double alpha,
                                                   const Ctx& ctx) {
    // Not where the children are found from the bounds kept (many under a
    // plain scale), nor in a mask or under an alpha.
    const bool many = cont.numChildren() >= 32 && std::abs(M.b) < kEps && std::abs(M.c) < kEps;
    if (!occlude_ || alpha < 1.0 || ctx.maskMode || many) return {};
    return occluderOf(cont, M, ctx);
}

CairoRenderer::Occluder CairoRenderer::occluderOf(const DisplayObjectContainer& cont, const Matrix& M, const Ctx& ctx) {
    const auto& children = cont.children();
    if (children.size() < 2 || ctx.cull.empty()) return {};
    const double least = pixels(ctx.cull) / 16;
    const IRect reach = intersect(ctx.cull, outward(M.transformRect(cont.localBounds())));
    if (pixels(reach) < least) return {};
    OccluderSeen& seen = occluders_[&cont];
    const uint64_t frame = cache_.frame();
    if (replay_ && seen.frame == frame && seen.cull == ctx.cull) return seen.found;
    Occluder found;
    int budget = 128;
    for (size_t i = children.size(); i-- > 1 && budget > 0;) {
        const IRect c = opaqueCover(*children[i], M, ctx.cull, least, false, 0, budget);
        if (pixels(c) < least) continue;
        found = {i, c};
        break;
    }
    seen = {frame, ctx.cull, found};
    return found;
}

bool CairoRenderer::drawsNothing(const DisplayObject& o) {
    if (!o.visible() || o.culled() || o.isMask()) return true;
    if (o.alpha() <= 0 && o.colorTransform().isIdentity()) return true;
    auto* cont = o.asContainer();
    if (!cont || !o.filters().empty() || drawsOwnGraphics(o)) return false;
    // An empty container (a layer with nothing on it yet).
    return cont->numChildren() == 0;
}

bool CairoRenderer::opaquePixels(const BitmapData& d) {
    if (!d.transparent()) return true;
    // A picture with an alpha channel may still be opaque all over (a
    // decoded scene picture): looked at once for each version.
    OpaqueSeen& seen = opaque_[&d];
    if (!seen.known || seen.version != d.version()) {
        seen.known = true;
        seen.version = d.version();
        seen.opaque = true;
        for (int y = 0; y < d.height() && seen.opaque; ++y)
            seen.opaque = isOpaqueImage(d.data() + size_t(y) * size_t(d.stride() / 4), size_t(d.width()));
    }
    seen.frame = cache_.frame();
    return seen.opaque;
}

bool CairoRenderer::keptRun(const DisplayObjectContainer& cont, const Matrix& M, double alpha, const Hidden& hidden,
                            const Occluder& occ, Ctx& ctx, Run& run) {
    if (!keepRuns_ || !ctx.frame || !ctx.plainClip || ctx.maskMode || drawIntoDepth_ != 0 || alpha < 1.0 ||
        ctx.cull.empty() || double(ctx.cull.w) * ctx.cull.h * 4 > double(cache_.budget()) / 4)
        return false;
    const auto& children = cont.children();
    RunSeen& seen = runs_[&cont];
    const uint64_t frame = cache_.frame();
    const RasterKey rkey{&cont, RasterKind::Composite, 0};
    const std::weak_ptr<const void> owner = cont.weak_from_this();
    // Copies the kept pixels of the run over the cover's part of the clip
    // (as far as it is drawn): everything drawn before the run is painted
    // over there.
    auto copy = [&](const CachedRaster& kept, const IRect& part) {
        put(
            ctx, part,
            [&] {
                uint32_t* first = nullptr;
                int stride = 0;
                const IRect p = intersect(part, ctx.cull);
                if (p.empty() || !surfacePixels(ctx.cr, p, first, stride)) return;
                cairo_surface_flush(cairo_get_group_target(ctx.cr));
                const int fromStride = cairo_image_surface_get_stride(kept.surface) / 4;
                const auto* from = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(kept.surface)) +
                                   size_t(p.y - kept.relY) * size_t(fromStride) + (p.x - kept.relX);
                for (int y = 0; y < p.h; ++y)
                    copyPixelRun(from + size_t(y) * size_t(fromStride), first + size_t(y) * size_t(stride), p.w);
                markDirty(ctx.cr, p);
            },
            true);
    };
    if (replay_) {
        // As decided when the frame's operations were noted.
        if (seen.frame != frame) return false;
        if (seen.copied) {
            if (CachedRaster* kept = cache_.find(rkey, owner); kept && kept->source == seen.run.key) {
                run = seen.run;
                ctx.occluder = run.shut;
                copy(*kept, beyond(run.cull, hidden.rest));
                if (!hidden.rest.empty()) drawRunBeside(cont, M, hidden, run, ctx);
                return true;
            }
            return false;  // gone meanwhile: the run is drawn
        }
        run = seen.run;
        run.capture = run.capture && !ctx.area;
        run.marks = unsettledMarks_;
        // Until it is kept (a run kept further down may never come to its part).
        if (run.capture) seen.refused = run.key;
        return false;
    }
    // What changed through invalidation shows in the stamps alone; the
    // pixels of bitmaps and the filters' parameters only in the signature.
    // The run is the children from the cover on whose stamps held since the
    // last frame, up to the first that changed.
    const bool followsOn = seen.frame + 1 >= frame && seen.first == hidden.first;
    seen.frame = frame;
    seen.first = hidden.first;
    const size_t count = children.size() - hidden.first;
    size_t still = followsOn ? std::min(count, seen.stamps.size()) : 0;
    seen.stamps.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const auto& child = children[hidden.first + k];
        const uint64_t stamp = mix(reinterpret_cast<uintptr_t>(child.get()), child->subtreeStamp());
        if (k < still && seen.stamps[k] != stamp) still = k;
        seen.stamps[k] = stamp;
    }
    seen.copied = false;
    seen.run = {};
    size_t end = hidden.first + still;
    // Where the first child that changed is a container in which only a
    // part changed, the run goes on down to that part.
    std::vector<RunStep> path;
    if (still < count) runPath(*children[end], M, ctx, path);
    // The last frame's run ends where it ended while what changed lies
    // after that place or inside it (something changing now and then on a
    // board, or two things taking turns), so that its pixels stay the same.
    // It lets go once that part held still for a few frames.
    constexpr uint64_t kSplitFrames = 8;
    const IRect copied = beyond(ctx.cull, hidden.rest);  // what a copy of the run would cover
    bool moved = followsOn && still < count;
    if (followsOn && seen.splitChild && seen.splitEnd >= hidden.first && seen.splitEnd < children.size() &&
        children[seen.splitEnd].get() == seen.splitChild && seen.splitMoved != 0 &&
        seen.splitMoved + kSplitFrames > frame) {
        bool keep = still == count || end > seen.splitEnd;
        if (end == seen.splitEnd) {
            size_t i = 0;
            while (i < path.size() && i < seen.splitPath.size() && path[i].index == seen.splitPath[i].second) ++i;
            keep = i < path.size() && i < seen.splitPath.size() && path[i].index > seen.splitPath[i].second;
        }
        // (Not down to a part that paints over all the run would copy: such
        // a run is not kept.)
        std::vector<RunStep> before;
        if (keep && followSplit(cont, M, ctx, seen, before) && (before.empty() || !paintsOver(before.back(), copied))) {
            end = seen.splitEnd;
            still = end - hidden.first;
            path = std::move(before);
            moved = false;
        }
    }
    if (moved) seen.splitMoved = frame + 1;
    seen.splitEnd = end;
    seen.splitChild = end < children.size() ? children[end].get() : nullptr;
    seen.splitPath.clear();
    for (const RunStep& step : path) seen.splitPath.emplace_back(step.cont, step.index);
    bool drawsBefore = still > 0;
    for (const RunStep& step : path) drawsBefore = drawsBefore || step.index > 0 || drawsOwnGraphics(*step.cont);
    if (!drawsBefore) {
        seen.key = 0;
        return false;
    }
    // Where the part that moves paints over all of what the run would copy
    // (a layer over the whole clip that changed itself, a board redrawing
    // its own plate), the copy would be covered in every frame: the run is
    // neither kept nor copied, and the children are drawn as they are.
    if (!path.empty() && paintsOver(path.back(), copied)) {
        seen.key = 0;
        return false;
    }
    uint32_t* first = nullptr;
    int stride = 0;
    if (!surfacePixels(ctx.cr, ctx.cull, first, stride)) return false;
    const IRect& c = ctx.cull;
    uint64_t key =
        mixd(mix(mixMatrix(mix(0xc3, ctx.clipKey), M), uint64_t(uint32_t(c.x)) << 32 | uint32_t(c.y)), alpha);
    key = mix(mix(key, uint64_t(uint32_t(c.w)) << 32 | uint32_t(c.h)), still);
    // What lies under a later window is left out of the children before it
    // (their pixels there are whatever the surface held): the run's pixels
    // depend on where the window is while the run ends at it or before.
    // They are copied around it, and what follows is drawn under it, while
    // the window is drawn after the run (not where the run goes down into
    // the window's own child, which draws it).
    const IRect inherited = intersect(ctx.occluder, c), both = larger(inherited, occ.rect, c);
    const IRect shut = end < occ.before || (end == occ.before && path.empty()) ? both : inherited;
    for (const IRect& o : {end <= occ.before ? both : inherited, shut})
        if (!o.empty())
            key = mix(mix(mix(key, 0x0cc1), uint64_t(uint32_t(o.x)) << 32 | uint32_t(o.y)),
                      uint64_t(uint32_t(o.w)) << 32 | uint32_t(o.h));
    ctx.occluder = shut;
    // Beside the cover what lies under shows: there the run is drawn again.
    const IRect& r = hidden.rest;
    key = mix(mix(key, uint64_t(uint32_t(r.x)) << 32 | uint32_t(r.y)), uint64_t(uint32_t(r.w)) << 32 | uint32_t(r.h));
    for (size_t i = hidden.first; i < end; ++i) key = mix(key, signature(*children[i], false));
    for (const RunStep& step : path) {
        // The container's own placement and drawing, and its children before the step.
        key = mix(mix(mix(key, reinterpret_cast<uintptr_t>(step.cont)), step.cont->changeStamp()), step.index);
        // And the window over them that a later child of it puts (they are
        // drawn around it).
        if (const Occluder o = occluderFor(*step.cont, step.M, 1.0, ctx); o.before > 0)
            key = mix(mix(mix(key, o.before), uint64_t(uint32_t(o.rect.x)) << 32 | uint32_t(o.rect.y)),
                      uint64_t(uint32_t(o.rect.w)) << 32 | uint32_t(o.rect.h));
        if (const Graphics* g = ownGraphics(*step.cont)) key = mix(key, g->version());
        const auto& kids = step.cont->children();
        for (size_t i = 0; i < step.index; ++i) key = mix(key, signature(*kids[i], false));
    }
    if (CachedRaster* kept = cache_.find(rkey, owner); kept && kept->source == key && kept->relX == c.x &&
                                                       kept->relY == c.y && kept->width == c.w && kept->height == c.h) {
        cache_.used(rkey);
        runsRead_[&cont] = frame;
        const IRect part = beyond(c, r);
        note(ctx, part, mix(0x5e7c, key));
        ++stats_.compositesKept;
        stats_.compositeLevels += int(path.size());
        run.end = end;
        run.key = key;
        run.path = std::move(path);
        run.cull = c;
        run.shut = shut;
        if (ctx.dry) {
            seen.copied = true;
            seen.run = run;
        } else {
            copy(*kept, part);
        }
        if (!r.empty()) drawRunBeside(cont, M, hidden, run, ctx);
        return true;
    }
    // Kept once the run has drawn the same twice (a frame asks once to be
    // drawn whole for it).
    run.capture = seen.key == key && !(ctx.dry && seen.refused == key);
    seen.key = key;
    run.key = key;
    run.marks = unsettledMarks_;
    run.end = end;
    run.path = std::move(path);
    run.cull = c;
    run.shut = shut;
    if (ctx.dry) {
        // Kept when the frame is drawn, drawn whole then: the pixels of the
        // clip must all be this frame's.
        seen.run = run;
        if (run.capture) wholeFrame_ = true;
        run.capture = false;
    }
    return false;
}

namespace {

// Whether a run may go down into an object: a plain container, whose
// children are drawn straight onto the frame as the walk draws them.
bool plainContainer(const DisplayObject& o) {
    return o.asContainer() && (o.drawKind() == DrawKind::Container || o.drawKind() == DrawKind::Sprite) &&
           o.visible() && !o.culled() && !o.isMask() && o.alpha() == 1.0 && o.colorTransform().isIdentity() &&
           o.filters().empty() && !o.cacheAsBitmap() && !o.mask() && !o.scrollRect();
}

}  // namespace

size_t CairoRenderer::changedChild(const DisplayObjectContainer& cont) {
    const auto& kids = cont.children();
    const uint64_t frame = cache_.frame(), own = mix(cont.changeStamp(), kids.size());
    LevelSeen& seen = levels_[&cont];
    if (seen.frame == frame && seen.own == own) return seen.changed;  // looked at already
    const bool known = seen.frame + 1 == frame && seen.own == own && seen.stamps.size() == kids.size();
    size_t k = kids.size();
    seen.stamps.resize(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        const uint64_t stamp = mix(reinterpret_cast<uintptr_t>(kids[i].get()), kids[i]->subtreeStamp());
        if (known && k == kids.size() && seen.stamps[i] != stamp) k = i;
        seen.stamps[i] = stamp;
    }
    seen.own = own;
    seen.frame = frame;
    seen.changed = known ? k : kids.size();
    return seen.changed;
}

void CairoRenderer::runPath(const DisplayObject& first, const Matrix& parentM, const Ctx& ctx,
                            std::vector<RunStep>& path) {
    constexpr size_t kMaxLevels = 16;
    const DisplayObject* moving = &first;
    Matrix pm = parentM;
    while (path.size() < kMaxLevels && plainContainer(*moving)) {
        const Matrix cm = moving->fullMatrix().then(pm);
        if (!usable(cm)) break;
        const DisplayObjectContainer& cont = *moving->asContainer();
        // Its own stamp held (it did not move itself), so the child whose
        // stamp moved is the one that changed.
        const size_t k = changedChild(cont);
        const auto& kids = cont.children();
        if (k >= kids.size()) break;
        // Not into a child that its container draws only beside a later
        // child's cover.
        const bool many = kids.size() >= 32 && std::abs(cm.b) < kEps && std::abs(cm.c) < kEps;
        if (!many && k < hiddenChildren(cont, cm, ctx).first) break;
        path.push_back({&cont, cm, k});
        moving = kids[k].get();
        pm = cm;
    }
}

bool CairoRenderer::followSplit(const DisplayObjectContainer& top, const Matrix& M, const Ctx& ctx, const RunSeen& seen,
                                std::vector<RunStep>& path) {
    const DisplayObject* moving = top.children()[seen.splitEnd].get();
    Matrix pm = M;
    for (const auto& [cont, index] : seen.splitPath) {
        if (moving->asContainer() != cont || !plainContainer(*moving)) return false;
        const Matrix cm = moving->fullMatrix().then(pm);
        const auto& kids = cont->children();
        if (!usable(cm) || index >= kids.size()) return false;
        changedChild(*cont);  // what it holds now, for the next frame
        const bool many = kids.size() >= 32 && std::abs(cm.b) < kEps && std::abs(cm.c) < kEps;
        if (!many && index < hiddenChildren(*cont, cm, ctx).first) return false;
        path.push_back({cont, cm, index});
        moving = kids[index].get();
        pm = cm;
    }
    return true;
}

void CairoRenderer::drawRunBeside(const DisplayObjectContainer& cont, const Matrix& M, const Hidden& hidden,
                                  const Run& run, Ctx& ctx) {
    const IRect& r = hidden.rest;
    const ClipState saved = ClipState::of(ctx);
    cairo_save(ctx.cr);
    cairo_rectangle(ctx.cr, r.x, r.y, r.w, r.h);
    cairo_clip(ctx.cr);
    ctx.cull = r;
    ctx.whole = intersect(ctx.whole, r);
    ctx.clipKey = mix(mix(ctx.clipKey, 0x6c), uint64_t(uint32_t(r.x)) << 32 | uint32_t(r.w));
    const auto& children = cont.children();
    for (size_t i = hidden.first; i < run.end; ++i) drawObject(*children[i], M, 1.0, ctx);
    // Down the path: each container's own drawing and its children before the step.
    for (const RunStep& step : run.path) {
        if (step.cont->drawKind() == DrawKind::Sprite)
            drawGraphics(*step.cont, static_cast<const Sprite&>(*step.cont).graphics(), step.M, 1.0, ctx);
        const auto& kids = step.cont->children();
        for (size_t i = 0; i < step.index; ++i) drawObject(*kids[i], step.M, 1.0, ctx);
    }
    cairo_restore(ctx.cr);
    saved.restore(ctx);
}

void CairoRenderer::resumeRun(const Run& run, Ctx& ctx) {
    // The occluders down the path, as the walk would find them: what each
    // container is drawn under, and the window a later child of it puts.
    constexpr size_t kMaxLevels = 16;
    std::array<IRect, kMaxLevels + 1> drawnUnder;
    std::array<Occluder, kMaxLevels> own;
    const size_t levels = std::min(run.path.size(), kMaxLevels);
    drawnUnder[0] = run.shut;
    for (size_t j = 0; j < levels; ++j) {
        const RunStep& step = run.path[j];
        own[j] = occluderFor(*step.cont, step.M, 1.0, ctx);
        drawnUnder[j + 1] = step.index < own[j].before ? larger(drawnUnder[j], own[j].rect, ctx.cull) : drawnUnder[j];
    }
    for (size_t j = run.path.size(); j-- > 0;) {
        const RunStep& step = run.path[j];
        const auto& kids = step.cont->children();
        for (size_t i = step.index + (j + 1 == run.path.size() ? 0 : 1); i < kids.size(); ++i) {
            ctx.occluder = j >= levels         ? IRect{}
                           : i < own[j].before ? larger(drawnUnder[j], own[j].rect, ctx.cull)
                                               : drawnUnder[j];
            drawObject(*kids[i], step.M, 1.0, ctx);
        }
    }
    ctx.occluder = run.shut;
}

void CairoRenderer::retireUnreadRuns() {
    const uint64_t frame = cache_.frame();
    std::erase_if(runsRead_, [&](const auto& kv) {
        if (kv.second + kRunUnreadFrames > frame) return false;
        cache_.retire(RasterKey{kv.first, RasterKind::Composite, 0});
        return true;
    });
}

bool CairoRenderer::paintsOver(const RunStep& last, const IRect& part) {
    if (part.empty() || last.index >= last.cont->children().size()) return false;
    int budget = 256;
    const DisplayObject& moving = *last.cont->children()[last.index];
    return opaqueCover(moving, last.M, part, pixels(part), false, 0, budget) == part;
}

bool CairoRenderer::withinOpenRun(const DisplayObjectContainer& cont, const Ctx& ctx) const {
    auto within = [&](const DisplayObjectContainer* outer, cairo_t* cr, const IRect& cull) {
        return outer && outer != &cont && cr == ctx.cr && intersect(cull, ctx.cull) == ctx.cull;
    };
    return within(openRun_.cont, openRun_.cr, openRun_.cull) ||
           (pendingRun_.at && within(pendingRun_.cont, pendingRun_.cr, pendingRun_.run.cull));
}

void CairoRenderer::keepRun(const DisplayObjectContainer& cont, const Ctx& ctx, const Run& run) {
    // Not inside a run an outer container keeps on the same pixels in this
    // frame: while that one holds, this one would not be read.
    if (withinOpenRun(cont, ctx)) return;
    runs_[&cont].refused = run.key;  // until it is kept
    // Not what drew something a later frame may draw otherwise.
    if (run.marks != unsettledMarks_) return;
    const IRect& c = ctx.cull;
    uint32_t* first = nullptr;
    int stride = 0;
    if (!surfacePixels(ctx.cr, c, first, stride)) return;
    const RasterKey rkey{&cont, RasterKind::Composite, 0};
    const int toStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, c.w);
    // The pixels of a run of this size that frames will not read again are
    // drawn over instead of new ones made beside them: this container's
    // own, another's that this frame did not read (a board stack whose
    // moving part went a level down keeps its run a level further down), or
    // one inside this container that this frame read (its pixels are in
    // this run now). Kept, the old one would stay until it went unread for
    // long enough.
    cairo_surface_t* surf = nullptr;
    const uint64_t frame = cache_.frame();
    auto sameSize = [&](const RasterKey& key) {
        const CachedRaster* kept = cache_.peek(key);
        return kept && kept->surface && kept->width == c.w && kept->height == c.h;
    };
    auto inside = [&](const DisplayObjectContainer* other) {
        int depth = 0;
        for (const DisplayObject* o = other->parent(); o && depth < 256; o = o->parent(), ++depth)
            if (o == &cont) return true;
        return false;
    };
    if (sameSize(rkey)) {
        surf = cache_.take(rkey);
    } else {
        for (auto it = runsRead_.begin(); it != runsRead_.end(); ++it) {
            const RasterKey other{it->first, RasterKind::Composite, 0};
            // (A run whose container died is not found: peek() answers null.)
            if (it->first == &cont || !sameSize(other) || (it->second >= frame && !inside(it->first))) continue;
            surf = cache_.take(other);
            runsRead_.erase(it);
            break;
        }
    }
    if (!cache_.admit(rkey, size_t(toStride) * size_t(c.h))) {
        if (surf) cairo_surface_destroy(surf);
        return;
    }
    if (!surf) surf = rasterSurface(c.w, c.h);
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surf);
        return;
    }
    cairo_surface_flush(cairo_get_group_target(ctx.cr));
    auto* to = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surf));
    for (int y = 0; y < c.h; ++y)
        copyPast(first + size_t(y) * size_t(stride), to + size_t(y) * size_t(toStride / 4), c.w);
    cairo_surface_mark_dirty(surf);
    CachedRaster fresh;
    fresh.surface = surf;
    fresh.width = c.w;
    fresh.height = c.h;
    fresh.relX = c.x;
    fresh.relY = c.y;
    fresh.source = run.key;
    fresh.opaque = true;
    cache_.put(rkey, cont.weak_from_this(), std::move(fresh), RasterUse::Transient);
    runs_[&cont].refused = 0;
    runsRead_[&cont] = cache_.frame();
}

}  // namespace rt::cairorender
