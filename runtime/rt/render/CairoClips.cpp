// Scroll rectangles and masks: a scroll rectangle and a mask of one filled
// vector item clip with a path; any other mask draws the content through its
// coverage.
#include "rt/render/CairoRenderer.h"

namespace rt::cairorender {

namespace {

// A mask that is one filled vector item can be a clip path.
const GraphicsItem* simpleMaskItem(const DisplayObject& mask) {
    // Children would add shapes of their own, so a mask that has them can't be reduced to one
    // path.
    if (auto* cont = mask.asContainer(); cont && cont->numChildren() > 0) return nullptr;
    const Graphics* g = ownGraphics(mask);
    if (!g) return nullptr;
    const GraphicsItem* found = nullptr;
    for (auto& item : g->items()) {
        if (!item.hasFill || item.paths.empty()) continue;
        // A second filled item means no clip path. The path is clipped even-odd, so two
        // overlapping items would cancel out where they cross instead of adding up.
        if (found) return nullptr;
        found = &item;
    }
    return found;
}

}  // namespace

// Gives the mask's matrix to device space. The first case goes through the root and ignores
// parentM; the second uses parentM, so a detached mask follows the masked object's parent.
Matrix CairoRenderer::maskMatrix(const DisplayObject& masked, const DisplayObject& mask, const Matrix& parentM,
                                 const Ctx& ctx) const {
    // A mask on the display list sits where it is; one outside it is placed
    // in the masked object's parent space.
    if (mask.parent() && mask.root() == masked.root()) return mask.concatenatedMatrix().then(ctx.rootToDevice);
    return mask.fullMatrix().then(parentM);
}

// Narrows the clip by the scroll rectangle, then by the mask, and draws inside both. Both cairo's
// state and ctx are put back before returning, so siblings see the clip they started with. With
// asGroup the scroll rectangle is left out here.
void CairoRenderer::drawClipped(const DisplayObject& o, const Matrix& M, const Matrix& parentM, double alpha, Ctx& ctx,
                                bool asGroup) {
    cairo_t* cr = ctx.cr;
    const ClipState savedClip = ClipState::of(ctx);
    bool saved = false;
    // Scroll rectangle: a clip in the content space.
    if (o.scrollRect() && !asGroup) {
        const Rect& sr = *o.scrollRect();
        IRect dev = intersect(outward(M.transformRect(sr)), ctx.cull);
        // Nothing has been saved or changed yet, so there is nothing to undo.
        if (dev.empty()) return;
        cairo_save(cr);
        saved = true;
        cairo_matrix_t cm = toCairo(M);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, sr.x, sr.y, sr.width, sr.height);
        // Cairo keeps path points in device space once added, so the rectangle stays transformed
        // by M while later drawing starts from the identity.
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        const Rect devRect = M.transformRect(sr);
        const bool straight = std::abs(M.b) < kEps && std::abs(M.c) < kEps;
        // The pixels the clip leaves whole, against cull, which holds those it touches. An edge
        // pair at 10.5 and 60.5 gives whole 11..60 and cull 10..61; columnCoverage then finds 128
        // of 255 for column 10. A turned rectangle leaves whole empty.
        ctx.whole = straight ? intersect(ctx.plainClip ? savedClip.cull : ctx.whole, inward(devRect)) : IRect{};
        ctx.cull = dev;
        ctx.clipKey = mixMatrix(mixd(mixd(mixd(mixd(mix(ctx.clipKey, 0x5c), sr.x), sr.y), sr.width), sr.height), M);
        ctx.plainClip = ctx.plainClip && wholePixelRect(M, devRect);
        ctx.boxClip = ctx.boxClip && straight;
        const bool wasRect = savedClip.plainClip || savedClip.rectClip;
        // Under a plain clip the bounds are in cull; clipRect is read only when rectClip was set.
        const Rect before = savedClip.plainClip ? Rect{double(savedClip.cull.x), double(savedClip.cull.y),
                                                       double(savedClip.cull.w), double(savedClip.cull.h)}
                                                : savedClip.clipRect;
        ctx.rectClip = !ctx.plainClip && straight && wasRect;
        if (ctx.rectClip) ctx.clipRect = before.intersection(devRect);
    }
    const auto& mask = o.mask();
    // While a mask itself is being drawn, masks set on its objects are ignored.
    if (!mask || ctx.maskMode) drawInClip(o, M, alpha, ctx, asGroup);
    else drawMasked(o, *mask, M, parentM, alpha, ctx, asGroup, saved);
    if (saved) cairo_restore(cr);
    savedClip.restore(ctx);
}

void CairoRenderer::drawInClip(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx, bool asGroup) {
    if (asGroup) drawGroup(o, M, alpha, ctx);
    else drawContent(o, M, alpha, ctx);
}

// Draws nothing when the mask covers no visible pixel. The saved flag is shared with the caller,
// whose single cairo_restore also drops the clip made here.
void CairoRenderer::drawMasked(const DisplayObject& o, const DisplayObject& mask, const Matrix& M,
                               const Matrix& parentM, double alpha, Ctx& ctx, bool asGroup, bool& saved) {
    cairo_t* cr = ctx.cr;
    Matrix mm = maskMatrix(o, mask, parentM, ctx);
    if (!usable(mm)) return;  // a flattened mask shows nothing
    IRect mdev = intersect(outward(mm.transformRect(mask.localBounds())), ctx.cull);
    if (mdev.empty()) return;
    if (!saved) {
        cairo_save(cr);
        saved = true;
    }
    const GraphicsItem* item = simpleMaskItem(mask);
    if (!item) {
        drawThroughMask(o, mask, M, mm, mdev, alpha, ctx, asGroup);
        return;
    }
    cairo_matrix_t cm = toCairo(mm);
    cairo_set_matrix(cr, &cm);
    cairo_new_path(cr);
    for (auto& p : item->paths) addSubPath(cr, p, true);
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The fill rule is part of cairo's state, so content drawn inside the clip would otherwise
    // fill even-odd.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ctx.cull = mdev;
    ctx.clipKey = mixMatrix(mix(mix(ctx.clipKey, 0x3a), signature(mask, false)), mm);
    // A path can cut any pixel, so every flag that permits direct pixel copies under a rectangle
    // is cleared.
    ctx.plainClip = false;
    ctx.boxClip = false;
    ctx.rectClip = false;
    ctx.whole = {};
    drawInClip(o, M, alpha, ctx, asGroup);
}

// Renders content and mask into two groups, then paints the first through the alpha of the second.
// The object's alpha goes into the content only.
void CairoRenderer::drawThroughMask(const DisplayObject& o, const DisplayObject& mask, const Matrix& M,
                                    const Matrix& mm, const IRect& mdev, double alpha, Ctx& ctx, bool asGroup) {
    cairo_t* cr = ctx.cr;
    cairo_rectangle(cr, mdev.x, mdev.y, mdev.w, mdev.h);
    cairo_clip(cr);
    ctx.cull = mdev;
    ctx.whole = intersect(ctx.whole, mdev);
    ctx.rectClip = false;
    if (occluded(ctx, mdev)) return;
    // One operation for the frame: the content through the mask, drawn
    // whole (a clip would cut the content's paths in its group).
    note(ctx, mdev,
         mixd(mixMatrix(mixMatrix(mix(mix(0x7d, signature(o, false)), signature(mask, false)), M), mm), alpha), true);
    if (ctx.dry) return;
    if (ctx.area && !ctx.area->meets(mdev.x, mdev.y, mdev.w, mdev.h)) return;
    FrameDamage* log = ctx.log;
    const FrameDamage* area = ctx.area;
    const bool onFrame = ctx.frame;
    const IRect occluder = ctx.occluder;
    // Inside the groups nothing may be noted separately or skipped as outside the damaged area,
    // since the whole result was noted once above. These four fields are put back by hand at the
    // end.
    ctx.log = nullptr;
    ctx.area = nullptr;
    ctx.frame = false;
    ctx.occluder = {};  // the content and its mask are drawn whole
    cairo_push_group(cr);
    drawInClip(o, M, alpha, ctx, asGroup);
    cairo_pattern_t* content = cairo_pop_group(cr);
    // Only coverage matters, so the mask's colours are not kept.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    bool wasMask = ctx.maskMode;
    ctx.maskMode = true;
    drawMaskTree(mask, mm, ctx);
    ctx.maskMode = wasMask;
    cairo_pattern_t* maskPat = cairo_pop_group(cr);
    cairo_set_source(cr, content);
    cairo_mask(cr, maskPat);
    // The popped groups belong to this function; cairo holds its own reference to the one still
    // set as source.
    cairo_pattern_destroy(maskPat);
    cairo_pattern_destroy(content);
    ctx.log = log;
    ctx.area = area;
    ctx.frame = onFrame;
    ctx.occluder = occluder;
}

// Alpha starts at 1.0, so the masked object's own alpha is not applied twice.
void CairoRenderer::drawMaskTree(const DisplayObject& o, const Matrix& M, Ctx& ctx) { drawContent(o, M, 1.0, ctx); }

}  // namespace rt::cairorender
