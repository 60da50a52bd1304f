// Filtered and cached groups: a group's raster kept while its content's
// signature, linear transform and size hold, and a changing layer under
// colour matrices filtered in place on the frame.
#include "rt/render/CairoRenderer.h"

#include "rt/core/Trace.h"

namespace rt::cairorender {

namespace {

// A filtered layer that scrolls with its content unchanged is drawn whole
// up to this many times the clip's area.
constexpr double kWholeLayerScreens = 4.0;

// A group whose filters animate keeps a raster for each of its looks up to
// this size (a glowing button, an icon): larger ones keep one.
constexpr double kAnimatedGroupPixels = 256.0 * 256.0;

// A large group under colour matrices is drawn again only where its content
// changed while that changed in one of this many frames before: a scene
// whose figures step every other frame or so stays so, and one that holds
// still goes back to being copied from its raster.
constexpr uint64_t kPatchHoldFrames = 8;

bool colourMatricesOnly(const DisplayObject& o) {
    return !o.filters().empty() && std::all_of(o.filters().begin(), o.filters().end(), [](const auto& f) {
        return dynamic_cast<const ColorMatrixFilter*>(f.get()) != nullptr;
    });
}

}  // namespace

uint64_t CairoRenderer::signature(const DisplayObject& o, bool root) const {
    uint64_t h = mix(0x51ed270b27f3c1a5ull, reinterpret_cast<uintptr_t>(&o));
    if (!root) {
        h = mix(h, o.changeStamp());
        for (const auto& f : o.filters())
            if (f) {
                const uint64_t fh = filterHash(*f);
                noteFilter(*f, fh);
                h = mix(h, fh);
            }
    } else if (o.scrollRect()) {
        const Rect& r = *o.scrollRect();
        h = mixd(mixd(mixd(mixd(h, r.x), r.y), r.width), r.height);
    }
    if (o.mask()) h = mix(mix(h, o.mask()->changeStamp()), o.mask()->subtreeStamp());
    switch (o.drawKind()) {
    case DrawKind::Bitmap: {
        const auto& d = static_cast<const Bitmap&>(o).bitmapData();
        h = mix(h, reinterpret_cast<uintptr_t>(d.get()));
        if (d) h = mix(mix(h, d->version()), uint64_t(d->width()) << 32 | uint32_t(d->height()));
        return h;
    }
    case DrawKind::Text: return mix(h, static_cast<const TextField&>(o).contentVersion());
    case DrawKind::Shape: return mix(h, static_cast<const Shape&>(o).graphics().version());
    case DrawKind::Sprite: h = mix(h, static_cast<const Sprite&>(o).graphics().version()); break;
    case DrawKind::None:
    case DrawKind::Container: break;
    }
    if (auto* cont = o.asContainer()) {
        h = mix(h, uint64_t(cont->numChildren()));
        for (const auto& c : cont->children()) h = mix(h, signature(*c, false));
    }
    return h;
}

bool CairoRenderer::groupWindow(const DisplayObject& o, const Matrix& M, const Ctx& ctx, IRect& full,
                                IRect& win) const {
    // Extent of the filters, accumulated in order.
    FilterExtent ext;
    for (const auto& f : o.filters()) {
        if (!f) continue;
        FilterExtent e = filterExtent(*f);
        ext.left = std::min(ext.left + e.left, kMaxExtent);
        ext.top = std::min(ext.top + e.top, kMaxExtent);
        ext.right = std::min(ext.right + e.right, kMaxExtent);
        ext.bottom = std::min(ext.bottom + e.bottom, kMaxExtent);
    }
    Rect local = o.scrollRect() ? *o.scrollRect() : o.localBounds();
    Rect devRect = M.transformRect(local);
    full = outward(devRect);
    if (full.empty()) return false;
    // The size must not change with the fraction of the position, or a
    // moving group would never be reused.
    full.w = int(std::ceil(devRect.width - 1e-4)) + 1;
    full.h = int(std::ceil(devRect.height - 1e-4)) + 1;
    full = {full.x - ext.left, full.y - ext.top, full.w + ext.left + ext.right, full.h + ext.top + ext.bottom};
    // Content beyond the clip can still glow into it.
    IRect reach = {ctx.cull.x - ext.right, ctx.cull.y - ext.bottom, ctx.cull.w + ext.left + ext.right,
                   ctx.cull.h + ext.top + ext.bottom};
    win = intersect(full, reach);
    return true;
}

void CairoRenderer::drawGroup(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx) {
    IRect full, win;
    if (!groupWindow(o, M, ctx, full, win)) return;
    if (win.empty()) {
        ++stats_.culled;
        return;
    }
    if (occluded(ctx, {full.x - 1, full.y - 1, full.w + 2, full.h + 2})) return;  // copied at a rounded place
    bool cacheable = drawIntoDepth_ == 0 && !ctx.maskMode;
    uint64_t content = 0;
    const uint64_t sig = groupSignature(o, &content);
    if (cacheable && drawPatched(o, M, alpha, full, win, content, ctx)) return;
    const RasterKey key{&o, RasterKind::Group, cacheable ? groupVariant(o, content, sig, full) : 0};
    const std::weak_ptr<const void> owner = o.weak_from_this();
    const CachedRaster* e = cacheable ? cache_.find(key, owner) : nullptr;
    const int ox = int(std::lround(M.tx)), oy = int(std::lround(M.ty));
    if (cacheable && !(win == full)) {
        const double area = double(full.w) * full.h;
        // A small group is drawn whole, so that moving across the clip's
        // edge only moves it; so is a larger one (a layer up to a few
        // screens) found to move while its content holds: it is drawn whole
        // once and then only copied as it scrolls.
        const bool small = area <= std::max(kWholeGroupPixels, 1.25 * double(win.w) * win.h);
        const bool sameLook =
            e && e->source == sig && near(e->a, M.a) && near(e->b, M.b) && near(e->c, M.c) && near(e->d, M.d);
        const bool scrolling = sameLook && (!e->clipped || e->relX != win.x - ox || e->relY != win.y - oy) &&
                               area <= kWholeLayerScreens * double(ctx.cull.w) * ctx.cull.h;
        if (small || scrolling) win = full;
    }
    const bool clipped = !(win == full);
    // A raster cut to a clip that ends within a pixel (a large layer under
    // a scroll rectangle at a fraction of a pixel) is drawn inside the clip,
    // where cairo cuts its content as it cuts it on the frame, and copied
    // through whole pixels alone: through the clip again, an edge of the
    // content along the clip's would be cut twice (a quarter of it shown,
    // not a half).
    const bool inClip =
        cacheable && clipped && ctx.rectClip && ctx.boxClip && o.filters().empty() && o.colorTransform().isIdentity();
    const Rect clip = inClip ? ctx.clipRect : Rect{};
    // What the raster holds: the content's signature, and the clip it was
    // drawn inside (where it falls from the raster's origin).
    const uint64_t look =
        inClip ? mixd(mixd(mixd(mixd(mix(sig, 0xc1), clip.x - ox), clip.y - oy), clip.width), clip.height) : sig;
    const bool sameLook =
        e && e->source == look && near(e->a, M.a) && near(e->b, M.b) && near(e->c, M.c) && near(e->d, M.d);
    IRect rel{win.x - ox, win.y - oy, win.w, win.h};
    if (cacheable) {
        if (sameLook && e->width == rel.w && e->height == rel.h && e->clipped == clipped &&
            (!clipped || (e->relX == rel.x && e->relY == rel.y))) {
            cache_.used(key);
            ++stats_.groupsReused;
            blitGroup(ctx, e->surface, ox + e->relX, oy + e->relY, e->width, e->height, alpha, e->serial, inClip);
            return;
        }
    }

    ++stats_.groupsRendered;
    // A layer drawn straight onto the frame makes no raster: while it keeps
    // changing, a copy of every frame's pixels would never be used, and
    // the first frame in which it holds still draws its raster as before.
    if (cacheable && drawInPlace(o, M, alpha, win, sig, ctx)) return;
    // The raster kept before, when of the same size, is drawn over.
    cairo_surface_t* surf = nullptr;
    if (e && e->width == win.w && e->height == win.h) {
        surf = cache_.take(key);
        e = nullptr;
        cairo_surface_flush(surf);
        std::memset(cairo_image_surface_get_data(surf), 0, size_t(cairo_image_surface_get_stride(surf)) * win.h);
        cairo_surface_mark_dirty(surf);
    } else {
        surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, win.w, win.h);
    }
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        trace("render: no memory for a group of", win.w, "x", win.h);
        cairo_surface_destroy(surf);
        return;
    }
    const uint64_t serial = ++serials_;
    drawGroupRaster(o, M, win, surf, ctx, inClip ? &clip : nullptr);
    double a = alpha;
    if (!o.colorTransform().isIdentity()) a *= std::clamp(o.colorTransform().alphaMultiplier, 0.0, 1.0);
    if (a > 0) blitGroup(ctx, surf, win.x, win.y, win.w, win.h, a, serial, inClip);

    if (!cacheable || !cache_.admit(key, size_t(cairo_image_surface_get_stride(surf)) * size_t(win.h))) {
        cairo_surface_destroy(surf);
        return;
    }
    CachedRaster fresh;
    fresh.surface = surf;
    fresh.width = win.w;
    fresh.height = win.h;
    fresh.source = look;
    fresh.a = M.a;
    fresh.b = M.b;
    fresh.c = M.c;
    fresh.d = M.d;
    fresh.relX = rel.x;
    fresh.relY = rel.y;
    fresh.clipped = clipped;
    fresh.serial = serial;
    cache_.put(key, owner, fresh, RasterUse::Transient);
}

uint64_t CairoRenderer::groupVariant(const DisplayObject& o, uint64_t content, uint64_t sig, const IRect& full) {
    GroupSeen& seen = groupLooks_[&o];
    const uint64_t frame = cache_.frame();
    // An animation: the content held since the last frame and the look
    // changed, or it was one already and the content still holds. Drawing
    // a frame's noted operations reads what noting them found.
    if (!replay_ || seen.frame != frame) {
        const bool follows = seen.frame + 1 >= frame && seen.content == content;
        seen.animating = follows && (seen.animating || seen.sig != sig);
        seen.content = content;
        seen.sig = sig;
        seen.frame = frame;
    }
    return seen.animating && double(full.w) * full.h <= kAnimatedGroupPixels ? (sig | 1) : 0;
}

uint64_t CairoRenderer::groupSignature(const DisplayObject& o, uint64_t* content) const {
    uint64_t sig = signature(o, true);
    if (content) *content = sig;
    for (const auto& f : o.filters())
        if (f) {
            const uint64_t fh = filterHash(*f);
            noteFilter(*f, fh);
            sig = mix(sig, fh);
        }
    return mix(sig, colorTransformHash(o.colorTransform()));
}

void CairoRenderer::blitGroup(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, uint64_t serial,
                              bool inClip) {
    if (!inClip) {
        blitSurface(ctx, s, x, y, w, h, alpha, false, serial);
        return;
    }
    // Its pixels hold the clip already: copied through the whole pixels
    // the clips in force reach (all of them rectangles).
    const ClipState saved = ClipState::of(ctx);
    cairo_save(ctx.cr);
    cairo_reset_clip(ctx.cr);
    cairo_identity_matrix(ctx.cr);
    cairo_rectangle(ctx.cr, ctx.cull.x, ctx.cull.y, ctx.cull.w, ctx.cull.h);
    cairo_clip(ctx.cr);
    ctx.plainClip = true;
    blitSurface(ctx, s, x, y, w, h, alpha, false, serial);
    cairo_restore(ctx.cr);
    saved.restore(ctx);
}

void CairoRenderer::drawGroupRaster(const DisplayObject& o, const Matrix& M, const IRect& win, cairo_surface_t* surf,
                                    const Ctx& ctx, const Rect* clip) {
    Ctx sub;
    sub.cr = cairo_create(surf);
    sub.cull = {0, 0, win.w, win.h};
    if (clip) {
        const Rect at{clip->x - win.x, clip->y - win.y, clip->width, clip->height};
        cairo_rectangle(sub.cr, at.x, at.y, at.width, at.height);
        cairo_clip(sub.cr);
        sub.cull = intersect(sub.cull, outward(at));
        sub.whole = intersect(sub.cull, inward(at));
        sub.plainClip = false;
        sub.rectClip = true;
        sub.clipRect = at;
    }
    Matrix shift = Matrix::translation(-win.x, -win.y);
    sub.rootToDevice = ctx.rootToDevice.then(shift);
    sub.maskMode = ctx.maskMode;
    Matrix Mg = M.then(shift);
    clipToScrollRect(o, Mg, sub);
    drawContent(o, Mg, 1.0, sub);
    cairo_destroy(sub.cr);
    cairo_surface_flush(surf);
    PixelView view{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surf)), win.w, win.h,
                   cairo_image_surface_get_stride(surf) / 4};
    if (!ctx.maskMode) {
        for (const auto& f : o.filters())
            if (f) applyFilter(view, *f);
        ColorTransform ct = o.colorTransform();
        ct.alphaMultiplier = 1;  // applied as the group's alpha
        if (!ct.isIdentity()) {
            ColorTransform full = o.colorTransform();
            full.alphaMultiplier = 1;
            applyColorTransform(view, full);
        }
    }
    cairo_surface_mark_dirty(surf);
}

void CairoRenderer::clipToScrollRect(const DisplayObject& o, const Matrix& Mg, Ctx& sub) {
    if (!o.scrollRect()) return;
    const Rect& sr = *o.scrollRect();
    cairo_matrix_t cm = toCairo(Mg);
    cairo_set_matrix(sub.cr, &cm);
    cairo_rectangle(sub.cr, sr.x, sr.y, sr.width, sr.height);
    cairo_identity_matrix(sub.cr);
    cairo_clip(sub.cr);
    // What draws by itself (not through cairo) keeps to the clip too.
    const Rect devClip = Mg.transformRect(sr);
    sub.cull = intersect(sub.cull, outward(devClip));
    sub.plainClip = sub.plainClip && wholePixelRect(Mg, devClip);
    sub.rectClip = sub.rectClip && std::abs(Mg.b) < kEps && std::abs(Mg.c) < kEps;
    if (sub.rectClip) {
        sub.clipRect = sub.clipRect.intersection(devClip);
        sub.whole = intersect(sub.whole, inward(devClip));
    }
}

cairo_surface_t* CairoRenderer::scratchOver(const IRect& box) {
    if (layerScratch_ && (cairo_image_surface_get_width(layerScratch_) != box.w ||
                          cairo_image_surface_get_height(layerScratch_) != box.h)) {
        cairo_surface_destroy(layerScratch_);
        layerScratch_ = nullptr;
    }
    if (!layerScratch_) {
        layerScratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.w, box.h);
        if (cairo_surface_status(layerScratch_) != CAIRO_STATUS_SUCCESS) {
            trace("render: no memory for a layer of", box.w, "x", box.h);
            cairo_surface_destroy(layerScratch_);
            layerScratch_ = nullptr;
            return nullptr;
        }
    }
    layerScratchFrame_ = cache_.frame();
    // Its pixels stand at the frame's own coordinates.
    cairo_surface_set_device_offset(layerScratch_, -box.x, -box.y);
    return layerScratch_;
}

bool CairoRenderer::drawPatched(const DisplayObject& o, const Matrix& M, double alpha, const IRect& full,
                                const IRect& win, uint64_t content, Ctx& ctx) {
    if (!ctx.frame || !(ctx.log || replay_) || !colourMatricesOnly(o) || o.mask() || o.cacheAsBitmap() ||
        double(full.w) * full.h <= kAnimatedGroupPixels)
        return false;
    PatchSeen& seen = patched_[&o];
    const uint64_t frame = cache_.frame();
    if (!replay_ || seen.frame != frame) {
        const bool follows = !seen.owner.expired() && seen.frame + 1 == frame;
        if (!follows) seen.changed = 0;
        else if (seen.content != content) seen.changed = frame;
        seen.patched = seen.changed != 0 && frame - seen.changed < kPatchHoldFrames;
        seen.owner = o.weak_from_this();
        seen.content = content;
        seen.frame = frame;
    }
    if (!seen.patched) return false;
    const IRect box = intersect(win, ctx.cull);
    if (box.empty()) return true;
    double a = alpha;
    if (!o.colorTransform().isIdentity()) a *= std::clamp(o.colorTransform().alphaMultiplier, 0.0, 1.0);
    // The layer's own look over its window; its content is noted below.
    uint64_t look = mixd(mix(0x6c8e9bd4a3f10527ull, colorTransformHash(o.colorTransform())), a);
    for (const auto& f : o.filters()) look = mix(look, filterHash(*f));
    note(ctx, box, look);
    // The parts of the window drawn in this pass (none while noting).
    std::vector<IRect> parts;
    if (!ctx.dry) {
        if (!ctx.area) parts.push_back(box);
        else
            for (const DamageRect& d : ctx.area->changed())
                if (const IRect p = intersect(box, {d.x, d.y, d.w, d.h}); !p.empty()) parts.push_back(p);
        if (parts.empty()) return true;
    }
    cairo_surface_t* s = scratchOver(box);
    if (!s) return true;
    if (!ctx.dry) {
        ++stats_.groupsRendered;
        cairo_surface_flush(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (const IRect& p : parts)
            for (int y = p.y; y < p.y + p.h; ++y)
                std::memset(
                    cairo_image_surface_get_data(s) + size_t(y - box.y) * size_t(stride) + size_t(p.x - box.x) * 4, 0,
                    size_t(p.w) * 4);
        cairo_surface_mark_dirty(s);
    }
    {
        Ctx sub;
        sub.cr = cairo_create(s);
        sub.cull = box;
        sub.rootToDevice = ctx.rootToDevice;
        sub.log = ctx.log;
        sub.dry = ctx.dry;
        sub.area = ctx.area;
        clipToScrollRect(o, M, sub);
        drawContent(o, M, 1.0, sub);
        cairo_destroy(sub.cr);
    }
    if (ctx.dry) return true;
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s) / 4;
    ColorTransform ct = o.colorTransform();
    ct.alphaMultiplier = 1;  // applied as the group's alpha
    for (const IRect& p : parts) {
        const PixelView view{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)) +
                                 size_t(p.y - box.y) * size_t(stride) + (p.x - box.x),
                             p.w, p.h, stride};
        for (const auto& f : o.filters()) applyFilter(view, *f);
        if (!ct.isIdentity()) applyColorTransform(view, ct);
    }
    cairo_surface_mark_dirty(s);
    cairo_surface_set_device_offset(s, 0, 0);
    if (a > 0)
        put(
            ctx, box, [&] { blitOnto(ctx, s, box.x, box.y, box.w, box.h, a, false); }, true);
    return true;
}

bool CairoRenderer::drawInPlace(const DisplayObject& o, const Matrix& M, double alpha, const IRect& win, uint64_t sig,
                                Ctx& ctx) {
    if (alpha < 1.0 || !o.colorTransform().isIdentity() || o.mask() || o.scrollRect() || o.cacheAsBitmap() ||
        o.filters().empty() || !filtersKeepAlpha(o))
        return false;
    // Only a layer whose content changed since the last frame: one that
    // holds still is drawn into its raster once and then copied.
    LayerSeen& seen = layers_[&o];
    bool changing = seen.changing;
    if (!replay_ || seen.frame != cache_.frame()) {
        changing = !seen.owner.expired() && seen.frame + 1 == cache_.frame() && seen.sig != sig;
        seen = {o.weak_from_this(), sig, cache_.frame(), changing};
    }
    if (!changing) return false;
    // The part of the window on the surface's own pixels, inside a plain
    // rectangular clip.
    cairo_surface_t* t = cairo_get_group_target(ctx.cr);
    if (cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32)
        return false;
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(t, &ox, &oy);
    if (ox != std::floor(ox) || oy != std::floor(oy)) return false;
    const IRect vis = intersect(intersect(win, ctx.cull), {-int(ox), -int(oy), cairo_image_surface_get_width(t),
                                                           cairo_image_surface_get_height(t)});
    if (!(vis == win)) return false;  // all of the raster it stands for lies there
    if (!clipHolds(ctx.cr, vis)) return false;
    // The content must start with an opaque picture over all of it.
    auto* cont = o.asContainer();
    if (!cont || cont->numChildren() == 0 || drawsOwnGraphics(o) ||
        !coveredByBackdrop(*cont->children().front(), M, vis))
        return false;

    uint64_t what = mixMatrix(mix(mix(0x33, sig), uint64_t(uint32_t(win.x)) << 32 | uint32_t(win.y)), M);
    for (const auto& f : o.filters()) what = mix(what, filterHash(*f));
    // Drawn whole: its content's paths are drawn as a group's are.
    note(ctx, vis, what, true);
    if (ctx.dry || (ctx.area && !ctx.area->meets(vis.x, vis.y, vis.w, vis.h))) return true;
    // The group drawn as drawGroup draws it, into the surface's pixels
    // under the window instead of a raster of its own.
    cairo_surface_flush(t);
    const int stride = cairo_image_surface_get_stride(t);
    uint32_t* under =
        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(t) + size_t(vis.y + int(oy)) * size_t(stride)) +
        (vis.x + int(ox));
    cairo_surface_t* alias = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(under),
                                                                 CAIRO_FORMAT_ARGB32, vis.w, vis.h, stride);
    cairo_surface_set_device_offset(alias, -(vis.x - win.x), -(vis.y - win.y));
    {
        Ctx sub;
        sub.cr = cairo_create(alias);
        sub.cull = {vis.x - win.x, vis.y - win.y, vis.w, vis.h};
        const Matrix shift = Matrix::translation(-win.x, -win.y);
        sub.rootToDevice = ctx.rootToDevice.then(shift);
        drawContent(o, M.then(shift), 1.0, sub);
        cairo_destroy(sub.cr);
    }
    cairo_surface_flush(alias);
    cairo_surface_destroy(alias);
    const PixelView view{under, vis.w, vis.h, stride / 4};
    for (const auto& f : o.filters()) applyFilter(view, *f);
    cairo_surface_mark_dirty_rectangle(t, vis.x + int(ox), vis.y + int(oy), vis.w, vis.h);
    return true;
}

}  // namespace rt::cairorender
