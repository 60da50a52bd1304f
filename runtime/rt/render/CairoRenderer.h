#pragma once
// The software renderer over cairo, behind createCairoRenderer()
// (render/Renderer.h); only the renderer's own files include this header.
// One concern a file:
//
//   CairoRenderer.cpp  the walk down the tree, BitmapData.draw, the caches' frame
//   CairoFrame.cpp     the frame: undrawn frames, the background fill and the
//                      opaque cover, children hidden under it, kept runs
//   CairoClips.cpp     scroll rectangles and masks: clip paths, coverage masks
//   CairoShapes.cpp    vector drawing, and shapes drawn from their kept coverage
//   CairoBlits.cpp     rasters onto the surface: copies, scaled copies, tiles,
//                      reduced levels, resampling
//   CairoText.cpp      text rasters, and outlined texts from glyph strips
//   CairoGroups.cpp    filtered and cached groups, layers filtered in place
//
// Speed comes from not resampling: a bitmap is scaled ahead the first time
// it is drawn at a scale, text fields keep their own raster at their scale,
// and filtered (or cached) groups keep their filtered raster while their
// subtree does not change; all of it lives in one RasterCache under a byte
// budget. Where the remaining transform is a translation, rasters are
// copied at whole-pixel offsets; only real rotations, skews and scales that
// change from frame to frame are resampled (shrunk ones from a reduced
// level of the pixels).
#include <cairo.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/render/FrameDamage.h"
#include "rt/render/PixelOps.h"
#include "rt/render/RasterCache.h"
#include "rt/render/Renderer.h"
#include "rt/text/GlyphStrip.h"
#include "rt/text/TextField.h"

namespace rt::cairorender {

constexpr double kEps = 1e-6;
constexpr int kMaxExtent = 256;  // filter reach per side, pixels
// A group up to this size is drawn whole even where the clip cuts it, so
// that it can be reused while it moves across the clip's edge.
constexpr double kWholeGroupPixels = 512.0 * 512.0;

// Scales are compared after rounding to 1/4096.
inline double quantize(double v) { return std::round(v * 4096.0) / 4096.0; }

inline bool near(double a, double b) { return std::abs(a - b) < kEps; }

inline cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

struct IRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const IRect&) const = default;
};

// A flattened (zero scale) or broken transform draws nothing; cairo would
// refuse the matrix and stop drawing altogether.
inline bool usable(const Matrix& M) {
    double det = M.a * M.d - M.b * M.c;
    return std::isfinite(det) && std::abs(det) >= 1e-12 && std::isfinite(M.tx) && std::isfinite(M.ty);
}

inline IRect outward(const Rect& r) {
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return {};
    double l = std::floor(r.x + 1e-4), t = std::floor(r.y + 1e-4);
    double rr = std::ceil(r.right() - 1e-4), b = std::ceil(r.bottom() - 1e-4);
    l = std::max(l, -1e7);
    t = std::max(t, -1e7);
    rr = std::min(rr, 1e7);
    b = std::min(b, 1e7);
    return {int(l), int(t), int(rr - l), int(b - t)};
}

inline IRect intersect(const IRect& a, const IRect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// The whole pixels inside a rectangle of device pixels.
inline IRect inward(const Rect& r) {
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return {};
    const double l = std::max(std::ceil(r.x - 1e-9), -1e7), t = std::max(std::ceil(r.y - 1e-9), -1e7);
    const double rr = std::min(std::floor(r.right() + 1e-9), 1e7), b = std::min(std::floor(r.bottom() + 1e-9), 1e7);
    if (rr <= l || b <= t) return {};
    return {int(l), int(t), int(rr - l), int(b - t)};
}

inline double pixels(const IRect& r) { return r.empty() ? 0 : double(r.w) * r.h; }

// The parts of `area` around `cover`: the bands above and below it and the
// columns to its left and right between them (empty where it reaches).
inline std::array<IRect, 4> around(const IRect& area, const IRect& cover) {
    const IRect c = intersect(area, cover);
    if (c.empty()) return {area, IRect{}, IRect{}, IRect{}};
    const int right = area.x + area.w, bottom = area.y + area.h;
    return {IRect{area.x, area.y, area.w, c.y - area.y}, IRect{area.x, c.y + c.h, area.w, bottom - (c.y + c.h)},
            IRect{area.x, c.y, c.x - area.x, c.h}, IRect{c.x + c.w, c.y, right - (c.x + c.w), c.h}};
}

inline uint64_t mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
inline uint64_t mixd(uint64_t h, double d) {
    uint64_t v;
    static_assert(sizeof v == sizeof d);
    std::memcpy(&v, &d, sizeof v);
    return mix(h, v);
}

inline uint64_t mixMatrix(uint64_t h, const Matrix& m) {
    return mixd(mixd(mixd(mixd(mixd(mixd(h, m.a), m.b), m.c), m.d), m.tx), m.ty);
}

// A new ARGB32 surface of w x h pixels, cleared, for a raster the renderer
// keeps. One of 3 MiB or more (a scene's backdrop scaled to the screen, a
// run of the whole frame) is asked for in pages of 2 MiB where the system
// gives them on request: copied out of every frame, it then misses the
// processor's address cache once per 2 MiB, not once for every 4 KiB of its
// rows, and the processor's prefetching runs on across what were page edges.
cairo_surface_t* rasterSurface(int w, int h);

inline cairo_surface_t* wrap(BitmapData& bd) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bd.data()), CAIRO_FORMAT_ARGB32,
                                               bd.width(), bd.height(), bd.stride());
}

inline void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

// Whether the clip of a context is one rectangle that holds all of r.
inline bool clipHolds(cairo_t* cr, const IRect& r) {
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    const bool holds = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1 &&
                       clips->rectangles[0].x <= r.x && clips->rectangles[0].y <= r.y &&
                       clips->rectangles[0].x + clips->rectangles[0].width >= r.x + r.w &&
                       clips->rectangles[0].y + clips->rectangles[0].height >= r.y + r.h;
    cairo_rectangle_list_destroy(clips);
    return holds;
}

// Adds a vector sub-path to the current path (in the path's own space).
void addSubPath(cairo_t* cr, const GraphicsSubPath& p, bool closeForFill);

// Whether a rectangle placed by M is a clip of whole pixels.
inline bool wholePixelRect(const Matrix& M, const Rect& dev) {
    return std::abs(M.b) < kEps && std::abs(M.c) < kEps && dev.x == std::floor(dev.x) && dev.y == std::floor(dev.y) &&
           dev.right() == std::floor(dev.right()) && dev.bottom() == std::floor(dev.bottom());
}

// The object's own vector drawing (a shape's or a sprite's), or null.
inline const Graphics* ownGraphics(const DisplayObject& o) {
    switch (o.drawKind()) {
    case DrawKind::Shape: return &static_cast<const Shape&>(o).graphics();
    case DrawKind::Sprite: return &static_cast<const Sprite&>(o).graphics();
    default: return nullptr;
    }
}

// A sprite with vector drawing of its own under its children.
inline bool drawsOwnGraphics(const DisplayObject& o) {
    return o.drawKind() == DrawKind::Sprite && !static_cast<const Sprite&>(o).graphics().empty();
}

// Whether every filter of the object is a colour matrix that leaves alpha
// alone (what was opaque stays opaque).
inline bool filtersKeepAlpha(const DisplayObject& o) {
    return std::all_of(o.filters().begin(), o.filters().end(), [](const auto& f) {
        auto* m = dynamic_cast<const ColorMatrixFilter*>(f.get());
        return m && m->matrix[15] == 0 && m->matrix[16] == 0 && m->matrix[17] == 0 && m->matrix[18] == 1 &&
               m->matrix[19] == 0;
    });
}

inline bool isOpaqueImage(const uint32_t* px, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if ((px[i] >> 24) != 0xff) return false;
    return true;
}

class CairoRenderer final : public Renderer {
public:
    CairoRenderer();
    ~CairoRenderer() override;

    void render(const DisplayObject& root, const RenderTarget& target, uint32_t background,
                const Matrix& view) override;
    void renderUpdate(const DisplayObject& root, const RenderTarget& target, std::vector<DamageRect>& changed,
                      uint32_t background, const Matrix& view) override;
    void forgetFrame() override {
        damage_.forget();
        haveInputs_ = false;
        changedAll_ = true;
    }
    void drawInto(BitmapData& dst, const DisplayObject& source, const Matrix& m) override;
    void clearCaches() override;
    size_t releaseOutside(const DisplayObject& root) override;
    size_t releaseDead() override;
    const RenderStats& stats() const override { return stats_; }

private:
    struct Ctx {
        cairo_t* cr = nullptr;
        IRect cull;           // clip bounds on the current surface
        Matrix rootToDevice;  // the tree's root space to the current surface
        bool maskMode = false;
        FrameDamage* log = nullptr;  // notes the operations on the frame (null on other surfaces)
        uint64_t clipKey = 0;        // the clips in force, for the operations' keys
        bool plainClip = true;       // the clip is `cull`, whole pixels (no path, no mask)
        // Where the clip is not plain: the whole pixels it lets through
        // uncut (inside a scroll rectangle that ends within a pixel, such as
        // a camera 1279.5 pixels wide), empty past a mask or a turned clip.
        IRect whole;
        bool frame = false;  // drawing straight onto the frame's pixels (no group, no mask)
        // The clip is made of rectangles of the device (no mask's path, no
        // turned scroll rectangle): a further rectangle cuts nothing else.
        bool boxClip = true;
        // Noting the frame's operations without drawing them (`log` set).
        bool dry = false;
        // Drawing only the changed part of the frame that `area` tells
        // (null: all of it).
        const FrameDamage* area = nullptr;
        // Pixels of the surface that something drawn later covers opaquely
        // (a dialog's window over the board and the scene under it): what
        // lies wholly inside is left out, and what is drawn pixel for pixel
        // (copies, the inside of a solid rectangle) only around it.
        IRect occluder;
        // Inside put(), which cuts the clip to a changed rectangle or to a
        // part around the occluder: the clip the operation was noted under
        // (`cull` and `whole` before the first cut), by which a shape finds
        // the coverage kept for it (that of the uncut shape, painted part by
        // part).
        bool cut = false;
        IRect uncutCull, uncutWhole;
        // A clip that is not plain but one rectangle of the device (inside a
        // scroll rectangle that ends within a pixel): that rectangle.
        bool rectClip = false;
        Rect clipRect;
    };
    // The clips in force, as a drawing below them found them.
    struct ClipState {
        IRect cull, whole;
        uint64_t clipKey = 0;
        bool plainClip = true, boxClip = true, rectClip = false;
        Rect clipRect;
        static ClipState of(const Ctx& ctx) {
            return {ctx.cull, ctx.whole, ctx.clipKey, ctx.plainClip, ctx.boxClip, ctx.rectClip, ctx.clipRect};
        }
        void restore(Ctx& ctx) const {
            ctx.cull = cull;
            ctx.whole = whole;
            ctx.clipKey = clipKey;
            ctx.plainClip = plainClip;
            ctx.boxClip = boxClip;
            ctx.rectClip = rectClip;
            ctx.clipRect = clipRect;
        }
    };
    // Notes an operation on the frame over the device rectangle r; `whole`
    // when a clip cutting it would change its pixels (so it is drawn whole
    // or not at all), as is everything under a clip other than rectangles.
    // Left out wholly inside the occluder, noted around it where a clip
    // cuts it exactly.
    void note(const Ctx& ctx, const IRect& r, uint64_t what, bool whole = false);
    // How an operation over the device rectangle r stands to the occluder:
    // clear of it (or drawn whole across its edge), wholly under it, or cut
    // to the parts around it (`whole`: a clip would change its pixels).
    enum class Under { Clear, Hidden, Around };
    static Under under(const Ctx& ctx, const IRect& r, bool whole) {
        if (ctx.occluder.empty() || ctx.maskMode) return Under::Clear;
        const IRect c = intersect(r, ctx.cull);
        if (c.empty()) return Under::Clear;
        const IRect in = intersect(c, ctx.occluder);
        if (in == c) return Under::Hidden;
        if (in.empty() || whole || !ctx.boxClip) return Under::Clear;
        return Under::Around;
    }
    // Whether an operation over r lies wholly under the occluder (then it is
    // left out, counted).
    bool occluded(const Ctx& ctx, const IRect& r) {
        if (under(ctx, r, true) != Under::Hidden) return false;
        ++stats_.occluded;
        return true;
    }
    // Puts the pixels of an operation over the device rectangle r (as
    // noted): all of it, or, when only a part of the frame is drawn, only
    // where it meets that part, clipped to it (the clip held by ctx.cull
    // and the context's clip while `draw` runs). Under an occluder, an
    // operation that a clip cuts exactly (`exact`: copies, rectangles of
    // fill) is put in the parts around it; any other is put whole.
    template <class Draw>
    void put(Ctx& ctx, const IRect& r, Draw&& draw, bool exact = false) {
        const Under u = under(ctx, r, !exact);
        if (u == Under::Hidden) return;
        if (u == Under::Clear) {
            putIn(ctx, r, draw);
            return;
        }
        if (!ctx.dry) ++stats_.occluded;
        const IRect occluder = ctx.occluder;
        ctx.occluder = {};
        const UncutClip uncut(ctx);
        for (const IRect& part : around(intersect(r, ctx.cull), occluder)) {
            if (part.empty()) continue;
            const ClipState saved = ClipState::of(ctx);
            ctx.cull = part;
            ctx.whole = intersect(ctx.whole, part);
            cairo_save(ctx.cr);
            cairo_rectangle(ctx.cr, part.x, part.y, part.w, part.h);
            cairo_clip(ctx.cr);
            putIn(ctx, part, draw);
            cairo_restore(ctx.cr);
            saved.restore(ctx);
        }
        ctx.occluder = occluder;
    }
    // Notes the clip before the first cut of a put() for the drawing inside
    // (a nested cut keeps the first one's), and puts back what was noted.
    struct UncutClip {
        Ctx& ctx;
        const bool cut;
        const IRect cull, whole;
        explicit UncutClip(Ctx& c) : ctx(c), cut(c.cut), cull(c.uncutCull), whole(c.uncutWhole) {
            if (cut) return;
            ctx.cut = true;
            ctx.uncutCull = ctx.cull;
            ctx.uncutWhole = ctx.whole;
        }
        ~UncutClip() {
            ctx.cut = cut;
            ctx.uncutCull = cull;
            ctx.uncutWhole = whole;
        }
        UncutClip(const UncutClip&) = delete;
        UncutClip& operator=(const UncutClip&) = delete;
    };
    template <class Draw>
    void putIn(Ctx& ctx, const IRect& r, Draw&& draw) {
        if (!ctx.area) {
            draw();
            return;
        }
        const IRect c = intersect(r, ctx.cull);
        if (c.empty() || !ctx.area->meets(c.x, c.y, c.w, c.h)) return;
        if (ctx.area->holds(c.x, c.y, c.w, c.h)) {
            draw();
            return;
        }
        const FrameDamage* area = ctx.area;
        for (const DamageRect& d : area->changed()) {
            const IRect part{d.x, d.y, d.w, d.h};
            if (intersect(c, part).empty()) continue;
            const ClipState saved = ClipState::of(ctx);
            const UncutClip uncut(ctx);
            ctx.area = nullptr;
            ctx.cull = intersect(ctx.cull, part);
            ctx.whole = intersect(ctx.whole, part);
            cairo_save(ctx.cr);
            cairo_rectangle(ctx.cr, part.x, part.y, part.w, part.h);
            cairo_clip(ctx.cr);
            draw();
            cairo_restore(ctx.cr);
            saved.restore(ctx);
            ctx.area = area;
        }
    }
    // Whether the clip lets all of r through uncut, as a plain clip would.
    static bool uncut(const Ctx& ctx, const IRect& r) {
        return intersect(r, ctx.plainClip ? ctx.cull : ctx.whole) == r;
    }
    // Of a column of pixels beside the whole ones under a rectangle clip
    // (a scroll rectangle ending within a pixel), the part the clip covers
    // of each, as cairo takes it (0..255): -1 when the column is not one the
    // clip holds whole from top to bottom, or it covers none or all of it.
    static int columnCoverage(const Ctx& ctx, const IRect& column);
    // Draws the frame (`log` null), or with `dry` only notes its operations
    // in `log`; `area`, when set, limits the drawing to the changed part.
    void drawFrame(const DisplayObject& root, const RenderTarget& target, uint32_t background, const Matrix& view,
                   FrameDamage* log, bool dry, const FrameDamage* area);

    // ---- traversal
    void drawObject(const DisplayObject& o, const Matrix& parentM, double alpha, Ctx& ctx);
    void drawClipped(const DisplayObject& o, const Matrix& M, const Matrix& parentM, double alpha, Ctx& ctx,
                     bool asGroup);
    // The object inside the clips in force: as a group, or its content.
    void drawInClip(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx, bool asGroup);
    // Under its mask: clipped by the mask's path, or through its coverage
    // (`saved` tells whether the clip was already saved, and is set once it is).
    void drawMasked(const DisplayObject& o, const DisplayObject& mask, const Matrix& M, const Matrix& parentM,
                    double alpha, Ctx& ctx, bool asGroup, bool& saved);
    void drawThroughMask(const DisplayObject& o, const DisplayObject& mask, const Matrix& M, const Matrix& mm,
                         const IRect& mdev, double alpha, Ctx& ctx, bool asGroup);
    void drawContent(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx);
    // Whether the first thing drawn from `first` on (it and then down its
    // first children) is an opaque bitmap covering the whole of `area`: then
    // what lay there before does not show (the frame needs no background
    // fill; a layer can be drawn in place).
    bool coveredByBackdrop(const DisplayObject& first, const Matrix& parentM, const IRect& area);
    // Whether a bitmap placed by M puts its opaque pixels on every pixel of
    // the area, however it is drawn.
    bool bitmapCovers(const Bitmap& bmp, const Matrix& M, const IRect& area);
    // Whether an object draws nothing at all (hidden, a mask, an empty layer).
    static bool drawsNothing(const DisplayObject& o);
    // The pixels of `area` (a rectangle of whole pixels, empty for none)
    // on which what an object draws puts opaque pixels whatever lay there:
    // somewhere in it an opaque bitmap or an opaque rectangle of fill (a
    // full-screen board's window, a scene's picture), with nothing on the
    // way that lets what is under it show. Looks at no more than `budget`
    // objects.
    // Parts smaller than `least` pixels are not looked for. Inside a group
    // (`grouped`: its raster is copied at a rounded place) a pixel less on
    // every side counts.
    IRect opaqueCover(const DisplayObject& o, const Matrix& parentM, const IRect& area, double least, bool grouped,
                      int depth, int& budget);
    // Of a container drawn at full alpha, the last child that covers a part
    // of the clip opaquely, and the rectangle of the clip left beside that
    // part (where the children before it still show); none when no child
    // covers a part that leaves one rectangle beside it.
    struct Hidden {
        size_t first = 0;  // the children before it are hidden, except in `rest`
        IRect rest;
        bool found = false;  // a child covers a part (the first child too, which hides nothing)
    };
    Hidden hiddenChildren(const DisplayObjectContainer& cont, const Matrix& M, const Ctx& ctx);
    // Its answer for a container in this walk of the tree (the way down to
    // a kept run and the drawing ask for the same one); `frame` for the
    // answers' forgetting.
    struct HiddenSeen {
        uint64_t walk = 0, frame = 0;
        IRect cull;
        Matrix M;
        Hidden found;
    };
    std::unordered_map<const DisplayObjectContainer*, HiddenSeen> hiddenSeen_;
    // The walk of the tree under way (a frame's, or a drawing into a
    // bitmap's), and how many there have been.
    uint64_t walk_ = 0, walks_ = 0;
    // Of a container drawn at full alpha, the last child that covers a part
    // of the clip opaquely (a sixteenth of it or more: a centred dialog's
    // window): the children before it are drawn with that part as their
    // occluder. Found when the frame's operations are noted, read when they
    // are drawn.
    struct Occluder {
        size_t before = 0;  // the children before this one are drawn under `rect`
        IRect rect;
    };
    Occluder occluderOf(const DisplayObjectContainer& cont, const Matrix& M, const Ctx& ctx);
    // The same where drawContent looks for one (drawn at `alpha`).
    Occluder occluderFor(const DisplayObjectContainer& cont, const Matrix& M, double alpha, const Ctx& ctx);
    struct OccluderSeen {
        uint64_t frame = 0;
        IRect cull;
        Occluder found;
    };
    std::unordered_map<const DisplayObjectContainer*, OccluderSeen> occluders_;
    bool occlude_ = true;
    // Of two occluders, the one that hides more of the clip.
    static IRect larger(const IRect& a, const IRect& b, const IRect& cull) {
        const IRect ia = intersect(a, cull), ib = intersect(b, cull);
        return pixels(ib) > pixels(ia) ? ib : ia;
    }
    // The children of a container from the one that covers a part of the
    // clip opaquely on (`hidden.first`) draw that part as they drew it in an
    // earlier frame when none of them changed: inside it everything before
    // is painted over. Such a run, once it held still for a frame, is kept
    // as the clip's pixels after it (the raster cache's `Composite`); then
    // the part is copied from them, and the run is drawn again beside it
    // (`hidden.rest`, where what lies under shows: a column of the moving
    // scene beside a board's window). Where a
    // later child changes from frame to frame (something moving on a
    // board), the run is the still children before it, and the children
    // from `end` on are drawn over its pixels as usual. True when the run
    // was copied; otherwise `capture` tells whether to keep the pixels once
    // the children before `end` are drawn, under `key`.
    //
    // The child at `end` may itself be a plain container (no filter, clip,
    // mask, colour transform or alpha) in which only something below
    // changed: then the run goes down into it, level by level (`path`),
    // to the part that moves. The run is then everything drawn before that
    // part (the children before it at every level, and the containers' own
    // drawings); the part and what lies over it are drawn over the run's
    // pixels (resumeRun). A run ends where it ended in the last frame while
    // what changes lies after that place or inside it, until that place has
    // held still for a few frames, so that a part changing now and then
    // does not move it back and forth.
    struct RunStep {
        const DisplayObjectContainer* cont = nullptr;  // a container the run went down into
        Matrix M;                                      // its own matrix to the device
        size_t index = 0;                              // the child the run goes on into (the last: the part that moves)
    };
    struct Run {
        bool capture = false;
        uint64_t key = 0, marks = 0;
        size_t end = 0;
        std::vector<RunStep> path;
        IRect cull;
        // The occluder the run and what follows it below `end` are drawn
        // under (its pixels there are not the frame's: part of its key).
        IRect shut;
    };
    bool keptRun(const DisplayObjectContainer& cont, const Matrix& M, double alpha, const Hidden& hidden,
                 const Occluder& occ, Ctx& ctx, Run& run);
    void keepRun(const DisplayObjectContainer& cont, const Ctx& ctx, const Run& run);
    // Whether the part a run goes down to (the child of the path's last
    // step) covers the whole of what the run would copy opaquely.
    bool paintsOver(const RunStep& last, const IRect& part);
    // A run is kept once: where an outer container keeps its run on the
    // same pixels in this frame (its children before the run's end are
    // being drawn, or it waits for its part that moves), a run an inner
    // container would keep lies within it and would be read only when the
    // outer one is not; it is not kept (`openRun_` and `pendingRun_` tell).
    struct OpenRun {
        const DisplayObjectContainer* cont = nullptr;
        cairo_t* cr = nullptr;
        IRect cull;
    };
    OpenRun openRun_;
    bool withinOpenRun(const DisplayObjectContainer& cont, const Ctx& ctx) const;
    // A kept run not read (copied) in the last kRunUnreadFrames frames drawn
    // is let go of at the end of the frame: what changed in it or over it
    // since, or an outer run copied in its place, keeps it from being read
    // again, and a run is a frame's worth of pixels. Frames left undrawn
    // (nothing changed) do not count.
    static constexpr uint64_t kRunUnreadFrames = 8;
    std::unordered_map<const DisplayObjectContainer*, uint64_t> runsRead_;  // the frame each run was last read or kept
    void retireUnreadRuns();
    // Draws, over a run copied from its kept pixels, what lies after it
    // below the container: from the part that moves on, up its path.
    void resumeRun(const Run& run, Ctx& ctx);
    // Draws a run copied from its kept pixels again in the part of the clip
    // beside the cover (`hidden.rest`), over what shows there from under it.
    void drawRunBeside(const DisplayObjectContainer& cont, const Matrix& M, const Hidden& hidden, const Run& run,
                       Ctx& ctx);
    // A run that goes down into its children is kept when the walk comes to
    // the part that moves (drawContent asks before each child it draws).
    struct PendingRun {
        const DisplayObject* at = nullptr;
        const DisplayObjectContainer* cont = nullptr;
        cairo_t* cr = nullptr;
        Run run;
    };
    PendingRun pendingRun_;
    void keepPendingRun(const DisplayObject& next, const Ctx& ctx) {
        if (pendingRun_.at != &next) return;
        if (ctx.cr == pendingRun_.cr && ctx.cull == pendingRun_.run.cull)
            keepRun(*pendingRun_.cont, ctx, pendingRun_.run);
        pendingRun_ = {};
    }
    // The stamps of the children of a container a run went down into, as
    // they were in the frame `frame` (`own`: its own stamp and its number
    // of children).
    struct LevelSeen {
        uint64_t own = 0, frame = 0;
        std::vector<uint64_t> stamps;
        size_t changed = 0;  // what changedChild answered in that frame
    };
    std::unordered_map<const DisplayObjectContainer*, LevelSeen> levels_;
    // The first child of a container whose stamp moved since the last frame
    // (its number of children when none did, or when the container is new
    // to the runs or changed itself).
    size_t changedChild(const DisplayObjectContainer& cont);
    struct RunSeen {
        uint64_t key = 0, frame = 0;
        size_t first = 0;
        std::vector<uint64_t> stamps;  // of the children from `first` on, in the last frame
        // What the operations noted of this frame decided, for its drawing.
        bool copied = false;
        Run run;
        uint64_t refused = 0;  // the key of the last run that could not be kept
        // Where the last frame's run ended: the child, and down from it the
        // containers and the children it went on into.
        size_t splitEnd = 0;
        uint64_t splitMoved = 0;  // one after the last frame in which something changed there (0: none)
        const DisplayObject* splitChild = nullptr;
        std::vector<std::pair<const DisplayObjectContainer*, size_t>> splitPath;
    };
    // Goes down from `moving` (placed by its parent's matrix `parentM`) to
    // the part below it that changed since the last frame, through plain
    // containers; the steps taken go into `path`.
    void runPath(const DisplayObject& moving, const Matrix& parentM, const Ctx& ctx, std::vector<RunStep>& path);
    // The last frame's split again, while it still stands (the same
    // children, plain containers): false when it does not.
    bool followSplit(const DisplayObjectContainer& cont, const Matrix& M, const Ctx& ctx, const RunSeen& seen,
                     std::vector<RunStep>& path);
    std::unordered_map<const DisplayObjectContainer*, RunSeen> runs_;
    bool keepRuns_ = true;
    // Whether every pixel of a picture is opaque (pictures with an alpha
    // channel looked at once for each version of their pixels: versions are
    // never given twice, so a picture at the address of a dead one is new).
    bool opaquePixels(const BitmapData& d);
    struct OpaqueSeen {
        uint64_t version = 0, frame = 0;
        bool known = false, opaque = false;
    };
    std::unordered_map<const BitmapData*, OpaqueSeen> opaque_;
    // A group drawn straight onto the surface and filtered there, when that
    // gives the pixels its raster would: a layer changing from frame to
    // frame whose content covers its window opaquely, under filters that
    // keep opaque pixels opaque (colour matrices), at full alpha.
    bool drawInPlace(const DisplayObject& o, const Matrix& M, double alpha, const IRect& win, uint64_t sig, Ctx& ctx);
    struct LayerSeen {
        std::weak_ptr<const void> owner;
        uint64_t sig = 0, frame = 0;
        bool changing = false;  // as found when the frame's operations were noted
    };
    std::unordered_map<const DisplayObject*, LayerSeen> layers_;  // filtered layers and what they showed
    // A large group under colour matrices alone (the scene greyed under a
    // board) whose content keeps changing, drawn on the frame by
    // renderUpdate: its content's operations are noted as the frame's own,
    // so that only where they changed is drawn again; there the content is
    // drawn into a scratch raster laid over the same pixels, filtered (each
    // pixel by itself, so a part gives the bytes of the whole) and copied
    // onto the frame. False when the group is drawn as any other.
    bool drawPatched(const DisplayObject& o, const Matrix& M, double alpha, const IRect& full, const IRect& win,
                     uint64_t content, Ctx& ctx);
    struct PatchSeen {
        std::weak_ptr<const void> owner;
        uint64_t content = 0, frame = 0;
        uint64_t changed = 0;  // the last frame its content changed in (0: none in a row)
        bool patched = false;  // as found when the frame's operations were noted
    };
    std::unordered_map<const DisplayObject*, PatchSeen> patched_;
    // The scratch raster of such a group, kept while one is drawn so.
    cairo_surface_t* layerScratch_ = nullptr;
    uint64_t layerScratchFrame_ = 0;
    cairo_surface_t* scratchOver(const IRect& box);
    // Clips a group's content to its scroll rectangle, when it has one (Mg:
    // the group's matrix onto the surface).
    static void clipToScrollRect(const DisplayObject& o, const Matrix& Mg, Ctx& sub);
    void drawGraphics(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha, Ctx& ctx);
    // Its pixels (dev: the device bounds of its paths).
    void drawGraphicsOnto(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                          const IRect& dev, Ctx& ctx);
    // A shape of rectangles of one colour each (a veil over the stage, a
    // board's panel), axis-aligned: the pixels wholly inside a large one
    // get its colour blended straight, and cairo fills only the pixels along
    // its edges, which it covers in part. False to draw it with cairo.
    bool drawSolidRects(const Graphics& g, const Matrix& M, double alpha, Ctx& ctx);
    // A shape drawn from the coverage of its fills and lines kept since an
    // earlier frame (made once it has held still for a frame): the same
    // bytes as cairo's fills, without the paths. False to draw it with
    // cairo. `area` holds every pixel the shape touches. Under a rectangle
    // clip with edges inside pixels, the pixels it cuts are cairo's.
    bool drawShapeFromCoverage(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                               const IRect& area, Ctx& ctx);
    // The shape's fills and lines with cairo, through the clip in force.
    void drawShapeWithCairo(const Graphics& g, const Matrix& M, double alpha, Ctx& ctx);
    // A shape that may be drawn from kept coverage, under a translation and
    // a scale, is placed at the nearest quarter of a device pixel, drawn
    // with cairo or from its coverage alike, so that a shape moving by
    // fractions of a pixel (a field scrolled under a walking camera) comes
    // back to places it has coverage for. Any other shape is drawn where M
    // puts it.
    Matrix shapePlacement(const Graphics& g, const Matrix& M, const Ctx& ctx) const;
    // Whether a shape is drawn from kept coverage at all where it is drawn
    // (solid colours, not boxes alone, onto the pixels of an image).
    bool coverageKind(const Graphics& g, const Matrix& M, const Ctx& ctx) const;
    // Where a shape's coverage would be made and the looks it is kept under.
    struct CoverageLook {
        IRect part;                // the shape's clip as it was noted, before put() cut it
        uint64_t look = 0;         // everything that decides the coverage's bytes (the commands by their signature)
        uint64_t shape = 0;        // the same but the shape's quarter of a pixel
        uint32_t phase = 0;        // that quarter, in x and y (kAnyPhase when not placed on one)
        int baseX = 0, baseY = 0;  // the pixel the shape's origin falls in
        bool crossing = false;     // covered whole across the edge of its clip, from its first frame
    };
    // The places a shape is put at within a device pixel, in x and in y: a
    // shape moving by fractions of a pixel comes back to one of the sixteen
    // within a few frames and finds its coverage there, and a quarter of a pixel
    // off is not seen (the design's units at 1.5 fall on whole and half pixels).
    static constexpr int kPlaces = 4;
    static constexpr uint32_t kAnyPhase = kPlaces * kPlaces;
    // False when the shape is not drawn from kept coverage at all.
    bool coverageLook(const Graphics& g, const Matrix& M, double alpha, const IRect& area, const Ctx& ctx,
                      CoverageLook& at);
    // The key a coverage is kept under: its look, whichever object's shape
    // made it (it stays while that object lives).
    static RasterKey lookKey(const CoverageLook& at);
    // The coverage drawShapeFromCoverage draws from: found, or made once
    // the shape has held still for a frame (a small one across the edge of
    // its clip in the first frame it is drawn in); null when the shape is drawn
    // with cairo. Found by the clip the shape was noted under, so that the
    // drawing of a changed rectangle finds what the frame's first pass did.
    const CachedRaster* shapeCoverage(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                                      const IRect& area, const Ctx& ctx);
    // The coverage of a shape's fills and lines over `part` (device pixels,
    // the shape's origin in the pixel at (baseX, baseY)), kept in the raster cache;
    // null when it is not kept.
    const CachedRaster* keepCoverage(const Graphics& g, const Matrix& M, double alpha, const CoverageLook& at,
                                     const std::weak_ptr<const void>& owner);
    // Puts each colour of a kept coverage placed at `at` through it onto the
    // surface's pixels inside the clip.
    void paintCoverage(const CachedRaster& kept, const IRect& at, Ctx& ctx);
    // The look each shape was last drawn with (but its quarter of a
    // pixel), and the quarters it was drawn at with that look: in frames
    // before the current one, and in it.
    struct ShapeSeen {
        uint64_t shape = 0, frame = 0;
        std::bitset<kAnyPhase + 1> before, now;
    };
    std::unordered_map<const Graphics*, ShapeSeen> shapes_;
    // The coverage of a shape across its clip's edge that the cache had no
    // room for, for the one draw that made it.
    CachedRaster unkeptCoverage_;
    void drawBitmap(const Bitmap& b, const Matrix& M, double alpha, Ctx& ctx);
    void drawText(const TextField& t, const Matrix& M, double alpha, Ctx& ctx);
    void drawGroup(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx);
    // What a group's raster shows: its subtree, its filters' parameters and
    // its colour transform.
    // `content` (when asked for) gets what its content alone shows.
    uint64_t groupSignature(const DisplayObject& o, uint64_t* content = nullptr) const;
    // The raster a group's look is kept under: one for the group, or, for
    // a small group whose filters change from frame to frame while its
    // content holds (a glow swinging), one for each look it shows, so that
    // an animation that comes round again copies its frames.
    uint64_t groupVariant(const DisplayObject& o, uint64_t content, uint64_t sig, const IRect& full);
    struct GroupSeen {
        uint64_t content = 0, sig = 0, frame = 0;
        bool animating = false;
    };
    std::unordered_map<const DisplayObject*, GroupSeen> groupLooks_;
    // Copies a group's raster onto the surface as blitSurface does; one
    // drawn inside the clip in force (`inClip`) through whole pixels alone.
    void blitGroup(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, uint64_t serial,
                   bool inClip);
    // Draws a group's content into its raster `surf` over the device
    // window `win`, and filters it there; inside `clip` (device pixels)
    // when one is given.
    void drawGroupRaster(const DisplayObject& o, const Matrix& M, const IRect& win, cairo_surface_t* surf,
                         const Ctx& ctx, const Rect* clip = nullptr);
    // A filtered group's whole raster and the part the clip needs (empty:
    // nothing shows); false when it covers nothing.
    bool groupWindow(const DisplayObject& o, const Matrix& M, const Ctx& ctx, IRect& full, IRect& win) const;
    // A text field with an outline drawn from its glyph strip, as its group
    // would be drawn; false to draw it as a group.
    bool drawOutlinedText(const TextField& t, const GlowFilter& glow, const Matrix& M, double alpha, Ctx& ctx);
    void drawMaskTree(const DisplayObject& o, const Matrix& M, Ctx& ctx);
    Matrix maskMatrix(const DisplayObject& masked, const DisplayObject& mask, const Matrix& parentM,
                      const Ctx& ctx) const;

    // ---- blits
    // `what` tells the pixels of the surface apart from any other (their
    // version, or a raster's serial), for the frame's record.
    void blitSurface(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, bool opaque,
                     uint64_t what);
    void drawSurfaceTransformed(Ctx& ctx, cairo_surface_t* s, int w, int h, const Matrix& M, double alpha, bool smooth,
                                uint64_t what);
    // Their pixels put on the surface, inside the clip in force.
    void blitOnto(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, bool opaque);
    void drawTransformedOnto(Ctx& ctx, cairo_surface_t* s, int w, int h, const Matrix& M, double alpha, bool smooth);

    // ---- caches
    // The raster of data at (sx, sy), or null to resample this time.
    // `tooLarge` tells that the copy is at rest but too large to keep whole.
    const CachedRaster* scaledRaster(const std::shared_ptr<BitmapData>& data, double sx, double sy, bool smooth,
                                     bool& tooLarge);
    // A bitmap too large to keep pre-scaled whole, as pre-scaled tiles of
    // 512 pixels kept for the parts it is drawn over (positive scales).
    void drawTiles(const std::shared_ptr<BitmapData>& data, double sx, double sy, bool smooth, const Matrix& M,
                   double alpha, Ctx& ctx);
    // Draws data through a pre-scaled transform into a new surface of
    // w x h, whose origin is at (x0, y0) of the whole copy of cw x ch.
    static cairo_surface_t* scaledPart(const BitmapData& data, double sx, double sy, bool smooth, int cw, int ch,
                                       int x0, int y0, int w, int h);
    // Whether data is drawn at a scale it was not drawn at in the last
    // frame while it was drawn at others (a scale tween).
    bool scaleInMotion(const BitmapData* data, uint64_t scale);
    // Level k of data (halved k times), to resample small draws from.
    const CachedRaster* levelRaster(const std::shared_ptr<BitmapData>& data, int k);
    void drawResampled(const std::shared_ptr<BitmapData>& data, const Matrix& M, double alpha, bool smooth, Ctx& ctx);
    // Smooth axis-aligned resampling of pixels without cairo; false when
    // the draw is not of that kind.
    bool drawScaledFast(const uint32_t* px, int w, int h, int stride, bool opaque, const Matrix& M, double alpha,
                        Ctx& ctx, uint64_t what);
    std::vector<uint32_t> scratch_;      // pixels of the last fast resampling
    std::vector<uint8_t> fullCoverage_;  // a row of full coverage, for colours blended straight

    // The scales a bitmap was drawn at in this frame and the one before (a
    // bitmap drawn at more scales than there are slots counts as resting).
    struct Motion {
        static constexpr int kSlots = 4;
        uint64_t frame = 0;
        uint64_t cur[kSlots] = {}, prev[kSlots] = {};
        int nCur = 0, nPrev = 0;
    };
    std::unordered_map<const BitmapData*, Motion> motion_;
    uint64_t signature(const DisplayObject& o, bool root) const;
    void endFrame();

    RasterCache cache_;
    RenderStats stats_;
    glyphstrip::Counts glyphsBefore_;  // the strips' counts at the end of the frame before
    int drawIntoDepth_ = 0;
    uint64_t serials_ = 0;  // numbers of the group rasters drawn

    // ---- what the last frame of renderUpdate depended on
    // A frame may be left undrawn when none of it changed: no object, no
    // pixels anywhere, no filter parameter, nothing of the call, and the
    // last frame drew nothing that a frame drawn now would draw otherwise
    // (a bitmap resampled until its scaled copy is made, a caret blinking).
    struct FrameInputs {
        const DisplayObject* root = nullptr;
        uint32_t* pixels = nullptr;
        int width = 0, height = 0, stride = 0;
        uint32_t background = 0;
        Matrix parentM;
        uint64_t stamp = 0, pixelVersion = 0;
        bool operator==(const FrameInputs&) const = default;
    };
    FrameInputs inputs_;
    bool haveInputs_ = false;
    mutable std::vector<std::pair<const BitmapFilter*, uint64_t>> filtersSeen_;
    bool unsettled_ = false;       // the frame drew something that a later frame may draw otherwise
    uint64_t unsettledMarks_ = 0;  // how often anything was drawn so (a composite drawn meanwhile is not kept)
    void unsettle() {
        unsettled_ = true;
        ++unsettledMarks_;
    }
    FrameDamage damage_;
    // Drawing a frame whose operations were noted first (what they decided
    // stands), and whether one of them asked for the whole frame to be drawn.
    bool replay_ = false, wholeFrame_ = false;
    bool changedAll_ = true;  // the last frame of renderUpdate changed (nearly) all over
    void noteFilter(const BitmapFilter& f, uint64_t hash) const {
        if (recordingFilters_) filtersSeen_.emplace_back(&f, hash);
    }
    bool recordingFilters_ = false;
};

}  // namespace rt::cairorender
