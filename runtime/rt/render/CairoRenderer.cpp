// The renderer's entry points that are not the frame's, and the walk down the
// display tree: what each object draws as, the containers and children
// skipped outside the clip; the caches at the end of a frame.
#include "rt/render/CairoRenderer.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "rt/core/LargeBlock.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

namespace rt {

Renderer::~Renderer() {
    if (hookInstalled_) BitmapData::setDrawHook(nullptr);
}

void Renderer::installDrawHook() {
    BitmapData::setDrawHook(
        [this](BitmapData& dst, const DisplayObject& src, const Matrix& m) { drawInto(dst, src, m); });
    hookInstalled_ = true;
}

namespace cairorender {

namespace {

constexpr long long kDefaultCacheMB = 64;

const cairo_user_data_key_t kOwnPixels{};
void freeBlock(void* p) { delete static_cast<LargeBlock*>(p); }

}  // namespace

cairo_surface_t* rasterSurface(int w, int h) {
    // A large raster in a block of its own: its pages go back to the system
    // the moment the raster goes, and no other block shares them.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    const size_t bytes = stride > 0 && h > 0 ? size_t(stride) * size_t(h) : 0;
    if (bytes >= LargeBlock::kOwnMappingBytes) {
        // Cairo's own surface where the system maps no block.
        auto block = std::make_unique<LargeBlock>(bytes, false);
        if (block->ownMapping()) {
            cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(block->data()),
                                                                     CAIRO_FORMAT_ARGB32, w, h, stride);
            if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_set_user_data(s, &kOwnPixels, block.get(), freeBlock) == CAIRO_STATUS_SUCCESS) {
                block.release();
                return s;
            }
            cairo_surface_destroy(s);
        }
    }
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

CairoRenderer::CairoRenderer()
    : cache_(
          size_t(std::clamp<long long>(Settings::get().integer("render.cacheMB", kDefaultCacheMB), 8, 4096)) << 20,
          double(std::clamp<long long>(
              Settings::get().integer("render.cacheIdleMs", (long long)(RasterCache::kDefaultIdleMs)), 100, 3600000))) {
    keepRuns_ = Settings::get().boolean("render.keepComposites", true);
    occlude_ = Settings::get().boolean("render.occludeCovered", true);
}

CairoRenderer::~CairoRenderer() { clearCaches(); }

void CairoRenderer::note(const Ctx& ctx, const IRect& r, uint64_t what, bool whole) {
    if (!ctx.log) return;
    const IRect c = intersect(r, ctx.cull);
    if (c.empty()) return;
    const uint64_t key = mix(what, ctx.clipKey);
    switch (under(ctx, c, whole)) {
    case Under::Hidden: return;
    case Under::Around:
        if (ctx.dry) ++stats_.occluded;  // (put counts it where it is drawn)
        for (const IRect& part : around(c, ctx.occluder))
            if (!part.empty()) ctx.log->add(part.x, part.y, part.w, part.h, key, false);
        return;
    case Under::Clear: ctx.log->add(c.x, c.y, c.w, c.h, key, whole || !ctx.boxClip); return;
    }
}

void CairoRenderer::drawInto(BitmapData& dst, const DisplayObject& source, const Matrix& m) {
    if (dst.width() <= 0 || dst.height() <= 0 || dst.disposed()) return;
    if (drawIntoDepth_ > 4) {
        trace("BitmapData.draw: nested too deep; skipped");
        return;
    }
    ++drawIntoDepth_;
    const uint64_t outerWalk = walk_;
    walk_ = ++walks_;
    cairo_surface_t* surf = wrap(dst);
    cairo_t* cr = cairo_create(surf);
    Ctx ctx;
    ctx.cr = cr;
    ctx.cull = {0, 0, dst.width(), dst.height()};
    ctx.rootToDevice = source.concatenatedMatrix().inverted().then(m);
    drawContent(source, m, 1.0, ctx);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    cairo_surface_destroy(surf);
    if (!dst.transparent()) {
        uint32_t* px = dst.data();
        for (size_t i = 0, n = size_t(dst.width()) * dst.height(); i < n; ++i) px[i] |= 0xff000000u;
    }
    walk_ = outerWalk;
    --drawIntoDepth_;
}

void CairoRenderer::drawObject(const DisplayObject& o, const Matrix& parentM, double alpha, Ctx& ctx) {
    if (!o.visible() || o.culled() || o.isMask()) return;
    const ColorTransform& ct = o.colorTransform();
    double a = alpha * o.alpha();
    bool colourGroup = false;
    if (!ct.isIdentity()) {
        ColorTransform rest = ct;
        rest.alphaMultiplier = 1;
        if (rest.isIdentity()) a *= ct.alphaMultiplier;
        else colourGroup = true;
    }
    if (a <= 0.0 && !colourGroup) return;
    ++stats_.objects;
    Matrix M = o.fullMatrix().then(parentM);
    if (!usable(M)) return;
    bool asGroup = colourGroup || !o.filters().empty() || o.cacheAsBitmap();
    if (asGroup && !colourGroup && o.filters().size() == 1)
        if (o.drawKind() == DrawKind::Text)
            if (auto* glow = dynamic_cast<const GlowFilter*>(o.filters().front().get()))
                if (drawOutlinedText(static_cast<const TextField&>(o), *glow, M, std::min(a, 1.0), ctx)) return;
    // A container wholly outside the clip is skipped with everything in it
    // (its bounds are kept by the tree; filters below reach a bit further).
    if (!asGroup) {
        if (auto* cont = o.asContainer()) {
            IRect dev = outward(M.transformRect(o.scrollRect() ? *o.scrollRect() : cont->localBounds()));
            int reach = kMaxExtent * cont->filterDepthBelow();
            dev = {dev.x - reach, dev.y - reach, dev.w + 2 * reach, dev.h + 2 * reach};
            const IRect shown = intersect(dev, ctx.cull);
            if (shown.empty()) {
                ++stats_.culled;
                return;
            }
            // Nothing of it in the part of the frame being drawn.
            if (ctx.area && !ctx.area->meets(shown.x, shown.y, shown.w, shown.h)) return;
            // All of it under a later window.
            if (occluded(ctx, shown)) return;
        }
    }
    drawClipped(o, M, parentM, std::min(a, 1.0), ctx, asGroup);
}

void CairoRenderer::drawContent(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx) {
    if (!usable(M)) return;
    switch (o.drawKind()) {
    case DrawKind::Bitmap: drawBitmap(static_cast<const Bitmap&>(o), M, alpha, ctx); return;
    case DrawKind::Text: drawText(static_cast<const TextField&>(o), M, alpha, ctx); return;
    case DrawKind::Shape: drawGraphics(o, static_cast<const Shape&>(o).graphics(), M, alpha, ctx); return;
    case DrawKind::Sprite: drawGraphics(o, static_cast<const Sprite&>(o).graphics(), M, alpha, ctx); break;
    case DrawKind::None:
    case DrawKind::Container: break;
    }
    if (auto* cont = o.asContainer()) {
        // Many children under a plain scale: those outside the clip are
        // found from the bounds the container keeps, with the clip brought
        // into its space, without visiting them.
        const std::vector<Rect>* kept = nullptr;
        Rect localCull;
        if (!ctx.maskMode && cont->numChildren() >= 32 && std::abs(M.b) < kEps && std::abs(M.c) < kEps) {
            const int reach = kMaxExtent * cont->filterDepthBelow() + 1;
            Rect dev{double(ctx.cull.x - reach), double(ctx.cull.y - reach), double(ctx.cull.w + 2 * reach),
                     double(ctx.cull.h + 2 * reach)};
            localCull = M.inverted().transformRect(dev);
            kept = &cont->childBounds();
        }
        const auto& children = cont->children();
        // Children under a later one that covers the clip opaquely are
        // drawn only beside it (the city under a full-screen board: at most
        // a column of pixels its window leaves).
        const Hidden hidden = alpha >= 1.0 && !kept ? hiddenChildren(*cont, M, ctx) : Hidden{};
        // Children under a later one that covers a smaller part (a dialog's
        // window) are drawn around that part.
        const Occluder occ = occluderFor(*cont, M, alpha, ctx);
        const IRect inherited = ctx.occluder;
        const auto shutFor = [&](size_t i) {
            return i < occ.before ? larger(inherited, occ.rect, ctx.cull) : inherited;
        };
        struct Reopen {
            Ctx& ctx;
            IRect occluder;
            ~Reopen() { ctx.occluder = occluder; }
        } reopen{ctx, inherited};
        if (hidden.first > 0) {
            const IRect savedCull = ctx.cull, savedWhole = ctx.whole;
            const uint64_t savedClip = ctx.clipKey;
            if (!hidden.rest.empty()) {
                cairo_save(ctx.cr);
                cairo_rectangle(ctx.cr, hidden.rest.x, hidden.rest.y, hidden.rest.w, hidden.rest.h);
                cairo_clip(ctx.cr);
                ctx.cull = hidden.rest;
                ctx.whole = intersect(ctx.whole, hidden.rest);
                ctx.clipKey =
                    mix(mix(ctx.clipKey, 0x6b), uint64_t(uint32_t(hidden.rest.x)) << 32 | uint32_t(hidden.rest.w));
                for (size_t i = 0; i < hidden.first; ++i) {
                    ctx.occluder = shutFor(i);
                    drawObject(*children[i], M, alpha, ctx);
                }
                ctx.occluder = inherited;
                cairo_restore(ctx.cr);
            } else {
                stats_.culled += int(hidden.first);
            }
            ctx.cull = savedCull;
            ctx.whole = savedWhole;
            ctx.clipKey = savedClip;
        }
        Run run;
        size_t from = hidden.first;
        if (hidden.found && keptRun(*cont, M, alpha, hidden, occ, ctx, run)) {
            if (run.end == children.size()) return;
            from = run.end;  // the moving children over the run's pixels
            if (!run.path.empty()) {
                // The part that moves below, and what lies over it there.
                ctx.occluder = run.shut;
                resumeRun(run, ctx);
                ++from;
            }
        }
        // The outermost run kept in this frame, open while the children it
        // holds are drawn.
        struct OpenFor {
            OpenRun& open;
            bool opened;
            void close() {
                if (opened) open = {};
                opened = false;
            }
            ~OpenFor() { close(); }
        } openFor{openRun_, run.capture && !openRun_.cont};
        if (openFor.opened) openRun_ = {cont, ctx.cr, ctx.cull};
        for (size_t i = from; i < children.size(); ++i) {
            const auto& child = children[i];
            ctx.occluder = shutFor(i);
            if (pendingRun_.at) keepPendingRun(*child, ctx);
            if (run.capture && i == run.end) {
                openFor.close();  // what follows lies over the run
                if (run.path.empty()) {
                    keepRun(*cont, ctx, run);
                } else if (!pendingRun_.at) {
                    // (An outer run waiting for the same part keeps more.)
                    const RunStep& last = run.path.back();
                    pendingRun_ = {last.cont->children()[last.index].get(), cont, ctx.cr, run};
                }
            }
            if (kept && !(*kept)[i].intersects(localCull)) {
                ++stats_.culled;
                continue;
            }
            if (ctx.maskMode) {
                // Masks cover with their shapes; alpha and visibility do not count.
                drawContent(*child, child->fullMatrix().then(M), 1.0, ctx);
            } else {
                drawObject(*child, M, alpha, ctx);
            }
        }
        openFor.close();
        if (run.capture && run.end == children.size()) keepRun(*cont, ctx, run);
        // A run kept further down is kept there or not at all.
        if (run.capture && !run.path.empty() && pendingRun_.cont == cont) pendingRun_ = {};
    }
}

void CairoRenderer::endFrame() {
    if (cache_.frame() % 128 == 0) {
        std::erase_if(motion_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(layers_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(patched_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(shapes_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(runs_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(levels_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(groupLooks_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(opaque_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(occluders_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(hiddenSeen_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
    }
    retireUnreadRuns();
    if (layerScratch_ && layerScratchFrame_ != cache_.frame()) {
        cairo_surface_destroy(layerScratch_);  // no layer drew into it in this frame
        layerScratch_ = nullptr;
    }
    cache_.endFrame();
    const RasterCache::Stats& c = cache_.lastFrame();
    stats_.cacheBytes = c.bytes;
    stats_.cacheRasters = c.rasters;
    stats_.cacheHits = c.hits;
    stats_.rastersMade = c.made;
    stats_.rastersRebuilt = c.rebuilt;
    stats_.rastersRefused = c.refused;
    const glyphstrip::Counts& g = glyphstrip::counts();
    stats_.textGlyphsCopied = int(g.glyphsCopied - glyphsBefore_.glyphsCopied);
    stats_.textGlyphsMade = int(g.glyphsMade - glyphsBefore_.glyphsMade);
    glyphsBefore_ = g;
}

void CairoRenderer::clearCaches() {
    cache_.clear();
    motion_.clear();
    layers_.clear();
    patched_.clear();
    if (layerScratch_) cairo_surface_destroy(layerScratch_);
    layerScratch_ = nullptr;
    if (unkeptCoverage_.surface) cairo_surface_destroy(unkeptCoverage_.surface);
    unkeptCoverage_ = {};
    shapes_.clear();
    runs_.clear();
    runsRead_.clear();
    groupLooks_.clear();
    levels_.clear();
    opaque_.clear();
    occluders_.clear();
    hiddenSeen_.clear();
    stats_.cacheBytes = 0;
    stats_.cacheRasters = 0;
}

size_t CairoRenderer::releaseOutside(const DisplayObject& root) {
    std::unordered_set<const void*> inTree;
    std::vector<const DisplayObject*> todo{&root};
    while (!todo.empty()) {
        const DisplayObject* o = todo.back();
        todo.pop_back();
        if (!inTree.insert(o).second) continue;
        if (o->drawKind() == DrawKind::Bitmap)
            if (const auto& data = static_cast<const Bitmap*>(o)->bitmapData()) inTree.insert(data.get());
        if (o->mask()) todo.push_back(o->mask().get());
        if (const DisplayObjectContainer* c = o->asContainer())
            for (const auto& child : c->children()) todo.push_back(child.get());
    }
    const size_t bytes = cache_.dropUnless([&](const void* owner, RasterUse) { return inTree.count(owner) > 0; });
    stats_.cacheBytes = cache_.stats().bytes;
    stats_.cacheRasters = cache_.stats().rasters;
    return bytes;
}

size_t CairoRenderer::releaseDead() {
    const size_t bytes = cache_.dropUnless([](const void*, RasterUse) { return true; });
    stats_.cacheBytes = cache_.stats().bytes;
    stats_.cacheRasters = cache_.stats().rasters;
    return bytes;
}

}  // namespace cairorender

std::unique_ptr<Renderer> createCairoRenderer() { return std::make_unique<cairorender::CairoRenderer>(); }

}  // namespace rt
