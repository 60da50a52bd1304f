// Software renderer over cairo.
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
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/render/FrameDamage.h"
#include "rt/render/PixelCode.h"
#include "rt/render/PixelOps.h"
#include "rt/render/RasterCache.h"
#include "rt/render/Renderer.h"
#include "rt/render/Resample.h"
#include "rt/text/TextField.h"

namespace rt {

Renderer::~Renderer() {
    if (hookInstalled_) BitmapData::setDrawHook(nullptr);
}

void Renderer::installDrawHook() {
    BitmapData::setDrawHook(
        [this](BitmapData& dst, const DisplayObject& src, const Matrix& m) { drawInto(dst, src, m); });
    hookInstalled_ = true;
}

namespace {

constexpr double kEps = 1e-6;
constexpr int kMaxExtent = 256;  // filter reach per side, pixels
// A group up to this size is drawn whole even where the clip cuts it, so
// that it can be reused while it moves across the clip's edge.
constexpr double kWholeGroupPixels = 512.0 * 512.0;
constexpr long long kDefaultCacheMB = 64;
// Pictures with alpha up to this size are composited by the renderer itself
// (cairo's setting up would cost more than the pixels); any size where the
// vector code runs, which also beats pixman's own loops.
constexpr double kOwnOverPixels = 256.0 * 256.0;
// A filtered layer that scrolls with its content unchanged is drawn whole
// up to this many times the clip's area.
constexpr double kWholeLayerScreens = 4.0;

// The exact scale of a pre-scaled raster as a key (scales are multiples of 1/4096).
uint64_t scaleKey(double sx, double sy) {
    auto q = [](double v) { return uint64_t(uint32_t(int32_t(std::lround(v * 4096.0)))); };
    return q(sx) << 32 | q(sy);
}
constexpr double kPi = std::numbers::pi;

// Scales are compared after rounding to 1/4096.
double quantize(double v) { return std::round(v * 4096.0) / 4096.0; }

bool near(double a, double b) { return std::abs(a - b) < kEps; }

cairo_matrix_t toCairo(const Matrix& m) {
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
bool usable(const Matrix& M) {
    double det = M.a * M.d - M.b * M.c;
    return std::isfinite(det) && std::abs(det) >= 1e-12 && std::isfinite(M.tx) && std::isfinite(M.ty);
}

IRect outward(const Rect& r) {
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

IRect intersect(const IRect& a, const IRect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// The whole pixels inside a rectangle of device pixels.
IRect inward(const Rect& r) {
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return {};
    const double l = std::max(std::ceil(r.x - 1e-9), -1e7), t = std::max(std::ceil(r.y - 1e-9), -1e7);
    const double rr = std::min(std::floor(r.right() + 1e-9), 1e7), b = std::min(std::floor(r.bottom() + 1e-9), 1e7);
    if (rr <= l || b <= t) return {};
    return {int(l), int(t), int(rr - l), int(b - t)};
}

double pixels(const IRect& r) { return r.empty() ? 0 : double(r.w) * r.h; }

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

// The parts of `area` around `cover`: the bands above and below it and the
// columns to its left and right between them (empty where it reaches).
std::array<IRect, 4> around(const IRect& area, const IRect& cover) {
    const IRect c = intersect(area, cover);
    if (c.empty()) return {area, IRect{}, IRect{}, IRect{}};
    const int right = area.x + area.w, bottom = area.y + area.h;
    return {IRect{area.x, area.y, area.w, c.y - area.y}, IRect{area.x, c.y + c.h, area.w, bottom - (c.y + c.h)},
            IRect{area.x, c.y, c.x - area.x, c.h}, IRect{c.x + c.w, c.y, right - (c.x + c.w), c.h}};
}

uint64_t mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
uint64_t mixd(uint64_t h, double d) {
    uint64_t v;
    static_assert(sizeof v == sizeof d);
    std::memcpy(&v, &d, sizeof v);
    return mix(h, v);
}

uint64_t mixMatrix(uint64_t h, const Matrix& m) {
    return mixd(mixd(mixd(mixd(mixd(mixd(h, m.a), m.b), m.c), m.d), m.tx), m.ty);
}

cairo_surface_t* wrap(BitmapData& bd) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bd.data()), CAIRO_FORMAT_ARGB32,
                                               bd.width(), bd.height(), bd.stride());
}

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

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

// Whether a rectangle placed by M is a clip of whole pixels.
bool wholePixelRect(const Matrix& M, const Rect& dev) {
    return std::abs(M.b) < kEps && std::abs(M.c) < kEps && dev.x == std::floor(dev.x) && dev.y == std::floor(dev.y) &&
           dev.right() == std::floor(dev.right()) && dev.bottom() == std::floor(dev.bottom());
}

// The object's own vector drawing (a shape's or a sprite's), or null.
const Graphics* ownGraphics(const DisplayObject& o) {
    switch (o.drawKind()) {
    case DrawKind::Shape: return &static_cast<const Shape&>(o).graphics();
    case DrawKind::Sprite: return &static_cast<const Sprite&>(o).graphics();
    default: return nullptr;
    }
}

// A sprite with vector drawing of its own under its children.
bool drawsOwnGraphics(const DisplayObject& o) {
    return o.drawKind() == DrawKind::Sprite && !static_cast<const Sprite&>(o).graphics().empty();
}

// A mask that is one filled vector item can be a clip path.
const GraphicsItem* simpleMaskItem(const DisplayObject& mask) {
    if (auto* cont = mask.asContainer(); cont && cont->numChildren() > 0) return nullptr;
    const Graphics* g = ownGraphics(mask);
    if (!g) return nullptr;
    const GraphicsItem* found = nullptr;
    for (auto& item : g->items()) {
        if (!item.hasFill || item.paths.empty()) continue;
        if (found) return nullptr;
        found = &item;
    }
    return found;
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

// Whether every filter of the object is a colour matrix that leaves alpha
// alone (what was opaque stays opaque).
bool filtersKeepAlpha(const DisplayObject& o) {
    return std::all_of(o.filters().begin(), o.filters().end(), [](const auto& f) {
        auto* m = dynamic_cast<const ColorMatrixFilter*>(f.get());
        return m && m->matrix[15] == 0 && m->matrix[16] == 0 && m->matrix[17] == 0 && m->matrix[18] == 1 &&
               m->matrix[19] == 0;
    });
}

bool isOpaqueImage(const uint32_t* px, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if ((px[i] >> 24) != 0xff) return false;
    return true;
}

class CairoRenderer final : public Renderer {
public:
    CairoRenderer()
        : cache_(size_t(std::clamp<long long>(Settings::get().integer("render.cacheMB", kDefaultCacheMB), 8, 4096))
                 << 20) {
        keepRuns_ = Settings::get().boolean("render.keepComposites", true);
    }
    ~CairoRenderer() override { clearCaches(); }

    void render(const DisplayObject& root, const RenderTarget& target, uint32_t background,
                const Matrix& view) override;
    void renderUpdate(const DisplayObject& root, const RenderTarget& target, std::vector<DamageRect>& changed,
                      uint32_t background, const Matrix& view) override;
    void forgetFrame() override {
        damage_.forget();
        haveInputs_ = false;
    }
    void drawInto(BitmapData& dst, const DisplayObject& source, const Matrix& m) override;
    void clearCaches() override;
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
    };
    // Notes an operation on the frame over the device rectangle r.
    static void note(const Ctx& ctx, const IRect& r, uint64_t what);
    // Whether the clip lets all of r through uncut, as a plain clip would.
    static bool uncut(const Ctx& ctx, const IRect& r) {
        return intersect(r, ctx.plainClip ? ctx.cull : ctx.whole) == r;
    }
    void drawFrame(const DisplayObject& root, const RenderTarget& target, uint32_t background, const Matrix& view,
                   FrameDamage* log);

    // ---- traversal
    void drawObject(const DisplayObject& o, const Matrix& parentM, double alpha, Ctx& ctx);
    void drawClipped(const DisplayObject& o, const Matrix& M, const Matrix& parentM, double alpha, Ctx& ctx,
                     bool asGroup);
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
    // The children of a container from the one that covers a part of the
    // clip opaquely on (`hidden.first`) draw the whole clip as they drew it
    // in an earlier frame when none of them changed and the pixels beside
    // that part (`hidden.rest`, all that shows through them) hold what they
    // held then: inside the part everything before is painted over. Such a
    // run, once it held still for a frame, is kept as the clip's pixels
    // after it (the raster cache's `Composite`) and then copied. Where a
    // later child changes from frame to frame (something moving on a
    // board), the run is the still children before it, and the children
    // from `end` on are drawn over its pixels as usual. True when the run
    // was copied; otherwise `capture` tells whether to keep the pixels once
    // the children before `end` are drawn, under `key`.
    struct Run {
        bool capture = false;
        uint64_t key = 0, marks = 0;
        size_t end = 0;
    };
    bool keptRun(const DisplayObjectContainer& cont, const Matrix& M, double alpha, const Hidden& hidden, Ctx& ctx,
                 Run& run);
    void keepRun(const DisplayObjectContainer& cont, const Ctx& ctx, const Run& run);
    struct RunSeen {
        uint64_t key = 0, frame = 0;
        size_t first = 0;
        std::vector<uint64_t> stamps;  // of the children from `first` on, in the last frame
    };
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
    };
    std::unordered_map<const DisplayObject*, LayerSeen> layers_;  // filtered layers and what they showed
    void drawGraphics(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha, Ctx& ctx);
    // A shape drawn from the coverage of its fills and lines kept since an
    // earlier frame (made once it has held still for a frame): the same
    // bytes as cairo's fills, without the paths. False to draw it with
    // cairo. `area` holds every pixel the shape touches.
    bool drawShapeFromCoverage(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                               const IRect& area, Ctx& ctx);
    struct ShapeSeen {
        uint64_t look = 0, frame = 0;
    };
    std::unordered_map<const Graphics*, ShapeSeen> shapes_;  // the look each shape was last drawn with
    void drawBitmap(const Bitmap& b, const Matrix& M, double alpha, Ctx& ctx);
    void drawText(const TextField& t, const Matrix& M, double alpha, Ctx& ctx);
    void drawGroup(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx);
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
    std::vector<uint32_t> scratch_;  // pixels of the last fast resampling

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
    void noteFilter(const BitmapFilter& f, uint64_t hash) const {
        if (recordingFilters_) filtersSeen_.emplace_back(&f, hash);
    }
    bool recordingFilters_ = false;
};

// ------------------------------------------------------------------ render

void CairoRenderer::note(const Ctx& ctx, const IRect& r, uint64_t what) {
    if (!ctx.log) return;
    const IRect c = intersect(r, ctx.cull);
    if (!c.empty()) ctx.log->add(c.x, c.y, c.w, c.h, mix(what, ctx.clipKey));
}

void CairoRenderer::render(const DisplayObject& root, const RenderTarget& target, uint32_t background,
                           const Matrix& view) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    drawFrame(root, target, background, view, nullptr);
    // The pixels are drawn apart from renderUpdate's frames.
    haveInputs_ = false;
    damage_.forget();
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
          now.stride == inputs_.stride))
        damage_.forget();
    filtersSeen_.clear();
    unsettled_ = false;
    recordingFilters_ = true;
    damage_.begin();
    drawFrame(root, target, background, view, &damage_);
    recordingFilters_ = false;
    damage_.finish(target.width, target.height, changed);
    // What the frame depended on, as it stands after drawing (drawing makes
    // pixels of its own, text rasters among them).
    now.stamp = DisplayObject::latestStamp();
    now.pixelVersion = BitmapData::latestVersion();
    inputs_ = now;
    haveInputs_ = true;
}

void CairoRenderer::drawFrame(const DisplayObject& root, const RenderTarget& target, uint32_t background,
                              const Matrix& view, FrameDamage* log) {
    stats_ = {};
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
    for (const IRect& fill : around(whole, cover)) {
        if (fill.empty()) continue;
        for (int y = fill.y; y < fill.y + fill.h; ++y)
            fillPixels(reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(target.pixels) +
                                                   size_t(y) * size_t(target.stride)) +
                           fill.x,
                       fill.w, bg);
        stats_.filled = true;
        stats_.filledPixels += fill.w * fill.h;
        if (log) log->add(fill.x, fill.y, fill.w, fill.h, mix(0xb6c0a9d1e3f50217ull, bg));
    }
    if (stats_.filled) cairo_surface_mark_dirty(surf);
    Ctx ctx;
    ctx.cr = cr;
    ctx.log = log;
    ctx.cull = {0, 0, target.width, target.height};
    ctx.frame = true;
    // Root space to device: the root's own placement is part of the drawing.
    ctx.rootToDevice = parentM;
    drawObject(root, parentM, 1.0, ctx);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    cairo_surface_destroy(surf);
    endFrame();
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
    if (--budget < 0 || depth > 8) return {};
    if (!o.visible() || o.culled() || o.isMask() || o.alpha() < 1.0 || !o.colorTransform().isIdentity() ||
        !filtersKeepAlpha(o) || o.mask())
        return {};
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
    // wholly inside it with that colour.
    if (g && !g->empty()) {
        const GraphicsItem& item = g->items().front();
        if (item.hasFill && !item.bitmapFill && item.fillAlpha >= 1.0 && item.paths.size() == 1 &&
            item.paths.front().kind == GraphicsSubPath::Kind::Rect)
            best = intersect(within, inward(inset(M.transformRect(item.paths.front().rect))));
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
    int budget = 256;
    for (size_t i = children.size(); i-- > 0 && budget > 0;) {
        const IRect c = opaqueCover(*children[i], M, ctx.cull, 0.5 * pixels(ctx.cull), false, 0, budget);
        if (pixels(c) < 0.5 * pixels(ctx.cull)) continue;
        const IRect rest = beside(ctx.cull, c);
        if (rest == ctx.cull) continue;
        return {i, rest, true};
    }
    return {};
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

void CairoRenderer::drawInto(BitmapData& dst, const DisplayObject& source, const Matrix& m) {
    if (dst.width() <= 0 || dst.height() <= 0 || dst.disposed()) return;
    if (drawIntoDepth_ > 4) {
        trace("BitmapData.draw: nested too deep; skipped");
        return;
    }
    ++drawIntoDepth_;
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
            if (intersect(dev, ctx.cull).empty()) {
                ++stats_.culled;
                return;
            }
        }
    }
    drawClipped(o, M, parentM, std::min(a, 1.0), ctx, asGroup);
}

Matrix CairoRenderer::maskMatrix(const DisplayObject& masked, const DisplayObject& mask, const Matrix& parentM,
                                 const Ctx& ctx) const {
    // A mask on the display list sits where it is; one outside it is placed
    // in the masked object's parent space.
    if (mask.parent() && mask.root() == masked.root()) return mask.concatenatedMatrix().then(ctx.rootToDevice);
    return mask.fullMatrix().then(parentM);
}

void CairoRenderer::drawClipped(const DisplayObject& o, const Matrix& M, const Matrix& parentM, double alpha, Ctx& ctx,
                                bool asGroup) {
    cairo_t* cr = ctx.cr;
    IRect savedCull = ctx.cull;
    const uint64_t savedClip = ctx.clipKey;
    const bool savedPlain = ctx.plainClip;
    const IRect savedWhole = ctx.whole;
    bool saved = false;
    // Scroll rectangle: a clip in the content space.
    if (o.scrollRect() && !asGroup) {
        const Rect& sr = *o.scrollRect();
        IRect dev = intersect(outward(M.transformRect(sr)), ctx.cull);
        if (dev.empty()) return;
        cairo_save(cr);
        saved = true;
        cairo_matrix_t cm = toCairo(M);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, sr.x, sr.y, sr.width, sr.height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        const Rect devRect = M.transformRect(sr);
        const bool straight = std::abs(M.b) < kEps && std::abs(M.c) < kEps;
        ctx.whole = straight ? intersect(ctx.plainClip ? savedCull : ctx.whole, inward(devRect)) : IRect{};
        ctx.cull = dev;
        ctx.clipKey = mixMatrix(mixd(mixd(mixd(mixd(mix(ctx.clipKey, 0x5c), sr.x), sr.y), sr.width), sr.height), M);
        ctx.plainClip = ctx.plainClip && wholePixelRect(M, devRect);
    }
    const auto& mask = o.mask();
    if (!mask || ctx.maskMode) {
        if (asGroup) drawGroup(o, M, alpha, ctx);
        else drawContent(o, M, alpha, ctx);
    } else {
        Matrix mm = maskMatrix(o, *mask, parentM, ctx);
        if (!usable(mm)) {  // a flattened mask shows nothing
            if (saved) cairo_restore(cr);
            ctx.cull = savedCull;
            ctx.clipKey = savedClip;
            ctx.plainClip = savedPlain;
            ctx.whole = savedWhole;
            return;
        }
        IRect mdev = intersect(outward(mm.transformRect(mask->localBounds())), ctx.cull);
        if (!mdev.empty()) {
            if (!saved) {
                cairo_save(cr);
                saved = true;
            }
            if (const GraphicsItem* item = simpleMaskItem(*mask)) {
                cairo_matrix_t cm = toCairo(mm);
                cairo_set_matrix(cr, &cm);
                cairo_new_path(cr);
                for (auto& p : item->paths) addSubPath(cr, p, true);
                cairo_identity_matrix(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_clip(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                ctx.cull = mdev;
                ctx.clipKey = mixMatrix(mix(mix(ctx.clipKey, 0x3a), signature(*mask, false)), mm);
                ctx.plainClip = false;
                ctx.whole = {};
                if (asGroup) drawGroup(o, M, alpha, ctx);
                else drawContent(o, M, alpha, ctx);
            } else {
                cairo_rectangle(cr, mdev.x, mdev.y, mdev.w, mdev.h);
                cairo_clip(cr);
                ctx.cull = mdev;
                ctx.whole = intersect(ctx.whole, mdev);
                // One operation for the frame: the content through the mask.
                note(ctx, mdev,
                     mixd(mixMatrix(mixMatrix(mix(mix(0x7d, signature(o, false)), signature(*mask, false)), M), mm),
                          alpha));
                FrameDamage* log = ctx.log;
                const bool onFrame = ctx.frame;
                ctx.log = nullptr;
                ctx.frame = false;
                cairo_push_group(cr);
                if (asGroup) drawGroup(o, M, alpha, ctx);
                else drawContent(o, M, alpha, ctx);
                cairo_pattern_t* content = cairo_pop_group(cr);
                cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
                bool wasMask = ctx.maskMode;
                ctx.maskMode = true;
                drawMaskTree(*mask, mm, ctx);
                ctx.maskMode = wasMask;
                cairo_pattern_t* maskPat = cairo_pop_group(cr);
                cairo_set_source(cr, content);
                cairo_mask(cr, maskPat);
                cairo_pattern_destroy(maskPat);
                cairo_pattern_destroy(content);
                ctx.log = log;
                ctx.frame = onFrame;
            }
        }
    }
    if (saved) cairo_restore(cr);
    ctx.cull = savedCull;
    ctx.clipKey = savedClip;
    ctx.plainClip = savedPlain;
    ctx.whole = savedWhole;
}

void CairoRenderer::drawMaskTree(const DisplayObject& o, const Matrix& M, Ctx& ctx) { drawContent(o, M, 1.0, ctx); }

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
                for (size_t i = 0; i < hidden.first; ++i) drawObject(*children[i], M, alpha, ctx);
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
        if (hidden.found && keptRun(*cont, M, alpha, hidden, ctx, run)) {
            if (run.end == children.size()) return;
            from = run.end;  // the moving children over the run's pixels
        }
        for (size_t i = from; i < children.size(); ++i) {
            if (run.capture && i == run.end) keepRun(*cont, ctx, run);
            const auto& child = children[i];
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
        if (run.capture && run.end == children.size()) keepRun(*cont, ctx, run);
    }
}

// A hash of the pixels of a rectangle of a surface (stride in pixels).
uint64_t hashPixels(const uint32_t* first, int stride, int w, int h) {
    uint64_t a = 0x243f6a8885a308d3ull, b = 0x13198a2e03707344ull;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = first + size_t(y) * size_t(stride);
        int x = 0;
        for (; x + 2 <= w; x += 2) {
            uint64_t v;
            std::memcpy(&v, row + x, sizeof v);
            a = (a ^ v) * 0x9e3779b97f4a7c15ull;
            b = (b + v) * 0xc2b2ae3d27d4eb4full;
        }
        if (x < w) a = (a ^ row[x]) * 0x9e3779b97f4a7c15ull;
        a ^= a >> 29;
    }
    return mix(a, b);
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

bool CairoRenderer::keptRun(const DisplayObjectContainer& cont, const Matrix& M, double alpha, const Hidden& hidden,
                            Ctx& ctx, Run& run) {
    if (!keepRuns_ || !ctx.frame || !ctx.plainClip || ctx.maskMode || drawIntoDepth_ != 0 || alpha < 1.0 ||
        ctx.cull.empty() || double(ctx.cull.w) * ctx.cull.h * 4 > double(cache_.budget()) / 4)
        return false;
    const auto& children = cont.children();
    // What changed through invalidation shows in the stamps alone; the
    // pixels of bitmaps and the filters' parameters only in the signature.
    // The run is the children from the cover on whose stamps held since the
    // last frame, up to the first that changed.
    RunSeen& seen = runs_[&cont];
    const uint64_t frame = cache_.frame();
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
    if (still == 0) {
        seen.key = 0;
        return false;
    }
    const size_t end = hidden.first + still;
    uint32_t* first = nullptr;
    int stride = 0;
    if (!surfacePixels(ctx.cr, ctx.cull, first, stride)) return false;
    const IRect& c = ctx.cull;
    uint64_t key =
        mixd(mix(mixMatrix(mix(0xc3, ctx.clipKey), M), uint64_t(uint32_t(c.x)) << 32 | uint32_t(c.y)), alpha);
    key = mix(mix(key, uint64_t(uint32_t(c.w)) << 32 | uint32_t(c.h)), still);
    if (!hidden.rest.empty()) {
        const IRect& r = hidden.rest;
        cairo_surface_flush(cairo_get_group_target(ctx.cr));
        key = mix(key, hashPixels(first + size_t(r.y - c.y) * size_t(stride) + (r.x - c.x), stride, r.w, r.h));
    }
    for (size_t i = hidden.first; i < end; ++i) key = mix(key, signature(*children[i], false));
    const RasterKey rkey{&cont, RasterKind::Composite, 0};
    const std::weak_ptr<const void> owner = cont.weak_from_this();
    if (CachedRaster* kept = cache_.find(rkey, owner); kept && kept->source == key && kept->relX == c.x &&
                                                       kept->relY == c.y && kept->width == c.w && kept->height == c.h) {
        cache_.used(rkey);
        cairo_surface_flush(cairo_get_group_target(ctx.cr));
        const auto* from = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(kept->surface));
        const int fromStride = cairo_image_surface_get_stride(kept->surface) / 4;
        for (int y = 0; y < c.h; ++y)
            std::memcpy(first + size_t(y) * size_t(stride), from + size_t(y) * size_t(fromStride), size_t(c.w) * 4);
        markDirty(ctx.cr, c);
        note(ctx, c, mix(0x5e7c, key));
        ++stats_.compositesKept;
        run.end = end;
        return true;
    }
    // Kept once the run has drawn the same twice.
    run.capture = seen.key == key;
    seen.key = key;
    run.key = key;
    run.marks = unsettledMarks_;
    run.end = end;
    return false;
}

void CairoRenderer::keepRun(const DisplayObjectContainer& cont, const Ctx& ctx, const Run& run) {
    // Not what drew something a later frame may draw otherwise.
    if (run.marks != unsettledMarks_) return;
    const IRect& c = ctx.cull;
    uint32_t* first = nullptr;
    int stride = 0;
    if (!surfacePixels(ctx.cr, c, first, stride)) return;
    const RasterKey rkey{&cont, RasterKind::Composite, 0};
    const int toStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, c.w);
    if (!cache_.admit(rkey, size_t(toStride) * size_t(c.h))) return;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.w, c.h);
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
}

// ------------------------------------------------------------------ vectors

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

// A shape kept as coverage is at most this many pixels (each fill and line
// a byte a pixel).
constexpr double kShapeCoveragePixels = 1024.0 * 1024.0;

void CairoRenderer::drawGraphics(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                                 Ctx& ctx) {
    if (g.empty()) return;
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
    if (ctx.log)
        note(
            ctx, area,
            mixd(mixMatrix(mix(mix(0x91, g.version()), reinterpret_cast<uintptr_t>(&g)), M), ctx.maskMode ? 1 : alpha));
    // Every pixel the shape covers: its bounds hold half of every line's
    // width, and a hairline's half pixel reaches at most a pixel beyond.
    if (drawShapeFromCoverage(owner, g, M, alpha, {dev.x - 1, dev.y - 1, dev.w + 2, dev.h + 2}, ctx)) return;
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

bool CairoRenderer::drawShapeFromCoverage(const DisplayObject& owner, const Graphics& g, const Matrix& M, double alpha,
                                          const IRect& area, Ctx& ctx) {
    // Only solid colours, onto the pixels of an image.
    if (ctx.maskMode || drawIntoDepth_ != 0) return false;
    // Rectangles of fill alone are boxes to cairo, as quick as any copy.
    bool boxes = std::abs(M.b) < kEps && std::abs(M.c) < kEps;
    for (const auto& item : g.items()) {
        if (item.hasFill && item.bitmapFill) return false;
        if (item.hasLine) boxes = false;
        for (const auto& p : item.paths)
            if (p.kind != GraphicsSubPath::Kind::Rect) boxes = false;
    }
    if (boxes) return false;
    cairo_surface_t* t = cairo_get_group_target(ctx.cr);
    if (cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32)
        return false;
    double offX = 0, offY = 0;
    cairo_surface_get_device_offset(t, &offX, &offY);
    if (offX != std::floor(offX) || offY != std::floor(offY)) return false;
    const IRect surfaceRect{-int(offX), -int(offY), cairo_image_surface_get_width(t),
                            cairo_image_surface_get_height(t)};
    // Cairo cuts the paths of a shape that crosses the edge of the surface
    // or of a plain clip there, which changes their coverage along the cut:
    // such a shape is covered on a surface whose edges are the cut's. Other
    // clips (paths, a scroll rectangle's part pixels) must hold all of it.
    IRect part = area;
    if (!uncut(ctx, area) || intersect(area, surfaceRect) != area) {
        if (!ctx.plainClip) return false;
        part = intersect(intersect(area, ctx.cull), surfaceRect);
        if (part.empty()) return false;
    }
    if (double(part.w) * part.h > kShapeCoveragePixels) return false;

    // The look: the commands, the linear part, where the origin falls in
    // its pixel, the alpha, and where the coverage is cut.
    const double baseX = std::floor(M.tx), baseY = std::floor(M.ty);
    const uint64_t cut = uint64_t(uint16_t(part.x - int(baseX))) << 48 | uint64_t(uint16_t(part.y - int(baseY))) << 32 |
                         uint64_t(uint16_t(part.w)) << 16 | uint16_t(part.h);
    const uint64_t look = mix(
        mixd(mixd(mixd(mixd(mixd(mixd(mixd(mix(0x5a, g.version()), M.a), M.b), M.c), M.d), M.tx - baseX), M.ty - baseY),
             alpha),
        cut);
    const RasterKey key{&g, RasterKind::Shape, 0};
    const std::weak_ptr<const void> ownerRef = owner.weak_from_this();
    const CachedRaster* kept = cache_.find(key, ownerRef);
    if (!kept || kept->source != look) {
        // Made once the shape has held still for a frame.
        ShapeSeen& seen = shapes_[&g];
        const bool still = seen.look == look && seen.frame != cache_.frame();
        seen = {look, cache_.frame()};
        if (!still) return false;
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
        if (passes.empty()) return false;
        const int rows = part.h * int(passes.size());
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, part.w);
        if (!cache_.admit(key, size_t(stride) * size_t(rows))) return false;
        cairo_surface_t* cov = cairo_image_surface_create(CAIRO_FORMAT_A8, part.w, rows);
        if (cairo_surface_status(cov) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(cov);
            return false;
        }
        cairo_t* cr = cairo_create(cov);
        const double scale = std::sqrt(std::abs(M.a * M.d - M.b * M.c));
        for (size_t i = 0; i < passes.size(); ++i) {
            // Each pass as cairo covers it, white through its coverage.
            cairo_save(cr);
            cairo_rectangle(cr, 0, double(part.h) * double(i), part.w, part.h);
            cairo_clip(cr);
            Matrix at = M;
            at.tx -= part.x;
            at.ty -= part.y - double(part.h) * double(i);
            cairo_matrix_t cm = toCairo(at);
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
        // Where each row is covered at all, so that drawing it skips the rest.
        const unsigned char* coverage = cairo_image_surface_get_data(cov);
        fresh.rowRuns.reserve(size_t(rows) + 1);
        for (int y = 0; y < rows; ++y) {
            fresh.rowRuns.push_back(uint32_t(fresh.runs.size()));
            const unsigned char* line = coverage + size_t(y) * size_t(stride);
            for (int x = 0; x < part.w;) {
                if (line[x] == 0) {
                    ++x;
                    continue;
                }
                int end = x + 1;
                while (end < part.w && line[end] != 0) ++end;
                fresh.runs.push_back(uint32_t(x));
                fresh.runs.push_back(uint32_t(end - x));
                x = end;
            }
        }
        fresh.rowRuns.push_back(uint32_t(fresh.runs.size()));
        fresh.surface = cov;
        fresh.width = part.w;
        fresh.height = part.h;
        fresh.source = look;
        fresh.relX = part.x - int(baseX);
        fresh.relY = part.y - int(baseY);
        fresh.colours = std::move(colours);
        kept = &cache_.put(key, ownerRef, std::move(fresh), RasterUse::Transient);
    } else {
        cache_.used(key);
    }
    // Each fill and line over the surface's pixels inside the clip.
    const IRect at{int(baseX) + kept->relX, int(baseY) + kept->relY, kept->width, kept->height};
    const IRect vis = intersect(intersect(at, ctx.cull), {-int(offX), -int(offY), cairo_image_surface_get_width(t),
                                                          cairo_image_surface_get_height(t)});
    ++stats_.shapesKept;
    if (vis.empty()) return true;
    cairo_surface_flush(t);
    const int ts = cairo_image_surface_get_stride(t), cs = cairo_image_surface_get_stride(kept->surface);
    unsigned char* to =
        cairo_image_surface_get_data(t) + size_t(vis.y + int(offY)) * size_t(ts) + size_t(vis.x + int(offX)) * 4;
    const unsigned char* from =
        cairo_image_surface_get_data(kept->surface) + size_t(vis.y - at.y) * size_t(cs) + size_t(vis.x - at.x);
    for (size_t i = 0; i < kept->colours.size(); ++i) {
        const unsigned char* pass = from + size_t(kept->height) * i * size_t(cs);
        for (int row = 0; row < vis.h; ++row) {
            const unsigned char* line = pass + size_t(row) * size_t(cs);
            auto* dst = reinterpret_cast<uint32_t*>(to + size_t(row) * size_t(ts));
            // The row's covered runs, cut to the part that shows.
            const size_t index = i * size_t(kept->height) + size_t(vis.y - at.y + row);
            const int from0 = vis.x - at.x;
            for (uint32_t k = kept->rowRuns[index]; k < kept->rowRuns[index + 1]; k += 2) {
                const int x0 = std::max(int(kept->runs[k]) - from0, 0);
                const int x1 = std::min(int(kept->runs[k] + kept->runs[k + 1]) - from0, vis.w);
                if (x1 > x0) coverPixels(line + x0, kept->colours[i], dst + x0, x1 - x0);
            }
        }
    }
    cairo_surface_mark_dirty_rectangle(t, vis.x + int(offX), vis.y + int(offY), vis.w, vis.h);
    return true;
}

// ------------------------------------------------------------------ rasters

void CairoRenderer::blitSurface(Ctx& ctx, cairo_surface_t* s, int x, int y, int w, int h, double alpha, bool opaque,
                                uint64_t what) {
    cairo_t* cr = ctx.cr;
    ++stats_.blits;
    note(ctx, {x, y, w, h},
         mixd(mix(mix(mix(what, uint64_t(uint32_t(x)) << 32 | uint32_t(y)), uint64_t(uint32_t(w)) << 32 | uint32_t(h)),
                  opaque && !ctx.maskMode),
              alpha));
    // A picture with alpha (or drawn with an alpha) over the surface, where
    // the clip lets all of it that shows through uncut: composited here,
    // with pixman's arithmetic, without cairo's setting up.
    if ((alpha >= 1.0 ? !opaque : alpha > 0) && uncut(ctx, intersect({x, y, w, h}, ctx.cull)) && !ctx.maskMode &&
        (double(w) * h <= kOwnOverPixels || pixelCodeUsesAvx2()) &&
        cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
        cairo_surface_t* t = cairo_get_group_target(cr);
        double ox = 0, oy = 0;
        cairo_surface_get_device_offset(t, &ox, &oy);
        const IRect vis = intersect({x, y, w, h}, ctx.cull);
        if (cairo_surface_get_type(t) == CAIRO_SURFACE_TYPE_IMAGE &&
            cairo_image_surface_get_format(t) == CAIRO_FORMAT_ARGB32 && ox == std::floor(ox) && oy == std::floor(oy)) {
            const int tx = vis.x + int(ox), ty = vis.y + int(oy);
            if (vis.empty()) return;
            if (tx >= 0 && ty >= 0 && tx + vis.w <= cairo_image_surface_get_width(t) &&
                ty + vis.h <= cairo_image_surface_get_height(t)) {
                cairo_surface_flush(t);
                cairo_surface_flush(s);
                const int ts = cairo_image_surface_get_stride(t), ss = cairo_image_surface_get_stride(s);
                unsigned char* to = cairo_image_surface_get_data(t) + size_t(ty) * size_t(ts) + size_t(tx) * 4;
                const unsigned char* from =
                    cairo_image_surface_get_data(s) + size_t(vis.y - y) * size_t(ss) + size_t(vis.x - x) * 4;
                const uint8_t a8 = alpha >= 1.0 ? 255 : cairoAlpha8(alpha);
                for (int row = 0; row < vis.h; ++row)
                    overPixels(reinterpret_cast<const uint32_t*>(from + size_t(row) * size_t(ss)),
                               reinterpret_cast<uint32_t*>(to + size_t(row) * size_t(ts)), vis.w, a8);
                cairo_surface_mark_dirty_rectangle(t, tx, ty, vis.w, vis.h);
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
    cairo_t* cr = ctx.cr;
    ++stats_.resampled;
    if (ctx.log) {
        const IRect dev = outward(M.transformRect({0, 0, double(w), double(h)}));
        note(ctx, {dev.x - 1, dev.y - 1, dev.w + 2, dev.h + 2},
             mixd(mix(mixMatrix(mix(what, uint64_t(w) << 32 | uint32_t(h)), M), smooth), alpha));
    }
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
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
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
    if (dev.empty()) return true;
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
            bool plain = ox == std::floor(ox) && oy == std::floor(oy) && sx0 >= 0 && sy0 >= 0 &&
                         sx0 + dev.w <= cairo_image_surface_get_width(t) &&
                         sy0 + dev.h <= cairo_image_surface_get_height(t);
            if (plain) {
                cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(ctx.cr);
                plain = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1 &&
                        clips->rectangles[0].x <= dev.x && clips->rectangles[0].y <= dev.y &&
                        clips->rectangles[0].x + clips->rectangles[0].width >= dev.x + dev.w &&
                        clips->rectangles[0].y + clips->rectangles[0].height >= dev.y + dev.h;
                cairo_rectangle_list_destroy(clips);
            }
            if (plain) {
                cairo_surface_flush(t);
                const int tstride = cairo_image_surface_get_stride(t);
                auto* base = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(t) + size_t(sy0) * tstride) + sx0;
                resampleBilinear(src, M.a, M.tx, M.d, M.ty, PixelView{base, dev.w, dev.h, tstride / 4}, dev.x, dev.y);
                cairo_surface_mark_dirty_rectangle(t, sx0, sy0, dev.w, dev.h);
                note(ctx, dev, mixMatrix(mix(mix(0x2f, what), uint64_t(w) << 32 | uint32_t(h)), M));
                ++stats_.resampled;
                return true;
            }
        }
    }
    scratch_.resize(size_t(dev.w) * size_t(dev.h));
    PixelView out{scratch_.data(), dev.w, dev.h, dev.w};
    resampleBilinear(src, M.a, M.tx, M.d, M.ty, out, dev.x, dev.y);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(scratch_.data()),
                                                             CAIRO_FORMAT_ARGB32, dev.w, dev.h, dev.w * 4);
    ++stats_.resampled;
    blitSurface(ctx, s, dev.x, dev.y, dev.w, dev.h, alpha, opaque,
                mixMatrix(mix(mix(0x4b, what), uint64_t(w) << 32 | uint32_t(h)), M));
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
    if (t.isInput()) unsettle();  // its caret blinks
    if (auto caret = t.caretRect(); caret && !ctx.maskMode) {
        cairo_t* cr = ctx.cr;
        cairo_matrix_t cm = toCairo(M);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, caret->x, caret->y, caret->width, caret->height);
        cairo_identity_matrix(cr);
        setColor(cr, t.textColor(), alpha);
        cairo_fill(cr);
        note(ctx, outward(M.transformRect(*caret)), mixd(mixMatrix(mix(0x0c, t.textColor()), M), alpha));
    }
}

// ------------------------------------------------------------------ groups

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

void CairoRenderer::drawGroup(const DisplayObject& o, const Matrix& M, double alpha, Ctx& ctx) {
    IRect full, win;
    if (!groupWindow(o, M, ctx, full, win)) return;
    if (win.empty()) {
        ++stats_.culled;
        return;
    }
    bool cacheable = drawIntoDepth_ == 0 && !ctx.maskMode;
    uint64_t sig = signature(o, true);
    for (const auto& f : o.filters())
        if (f) {
            const uint64_t fh = filterHash(*f);
            noteFilter(*f, fh);
            sig = mix(sig, fh);
        }
    sig = mix(sig, colorTransformHash(o.colorTransform()));
    const RasterKey key{&o, RasterKind::Group, 0};
    const std::weak_ptr<const void> owner = o.weak_from_this();
    const CachedRaster* e = cacheable ? cache_.find(key, owner) : nullptr;
    const bool sameLook =
        e && e->source == sig && near(e->a, M.a) && near(e->b, M.b) && near(e->c, M.c) && near(e->d, M.d);
    const int ox = int(std::lround(M.tx)), oy = int(std::lround(M.ty));
    if (cacheable && !(win == full)) {
        const double area = double(full.w) * full.h;
        // A small group is drawn whole, so that moving across the clip's
        // edge only moves it; so is a larger one (a layer up to a few
        // screens) found to move while its content holds: it is drawn whole
        // once and then only copied as it scrolls.
        const bool small = area <= std::max(kWholeGroupPixels, 1.25 * double(win.w) * win.h);
        const bool scrolling = sameLook && (!e->clipped || e->relX != win.x - ox || e->relY != win.y - oy) &&
                               area <= kWholeLayerScreens * double(ctx.cull.w) * ctx.cull.h;
        if (small || scrolling) win = full;
    }
    const bool clipped = !(win == full);
    IRect rel{win.x - ox, win.y - oy, win.w, win.h};
    if (cacheable) {
        if (sameLook && e->width == rel.w && e->height == rel.h && e->clipped == clipped &&
            (!clipped || (e->relX == rel.x && e->relY == rel.y))) {
            cache_.used(key);
            ++stats_.groupsReused;
            blitSurface(ctx, e->surface, ox + e->relX, oy + e->relY, e->width, e->height, alpha, false, e->serial);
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
    Ctx sub;
    sub.cr = cairo_create(surf);
    sub.cull = {0, 0, win.w, win.h};
    Matrix shift = Matrix::translation(-win.x, -win.y);
    sub.rootToDevice = ctx.rootToDevice.then(shift);
    sub.maskMode = ctx.maskMode;
    Matrix Mg = M.then(shift);
    if (o.scrollRect()) {
        const Rect& sr = *o.scrollRect();
        cairo_matrix_t cm = toCairo(Mg);
        cairo_set_matrix(sub.cr, &cm);
        cairo_rectangle(sub.cr, sr.x, sr.y, sr.width, sr.height);
        cairo_identity_matrix(sub.cr);
        cairo_clip(sub.cr);
        // What draws by itself (not through cairo) keeps to the clip too.
        const Rect devClip = Mg.transformRect(sr);
        sub.cull = intersect(sub.cull, outward(devClip));
        sub.plainClip = wholePixelRect(Mg, devClip);
    }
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
    double a = alpha;
    if (!o.colorTransform().isIdentity()) a *= std::clamp(o.colorTransform().alphaMultiplier, 0.0, 1.0);
    if (a > 0) blitSurface(ctx, surf, win.x, win.y, win.w, win.h, a, false, serial);

    if (!cacheable) {
        cairo_surface_destroy(surf);
        return;
    }
    if (!cache_.admit(key, size_t(cairo_image_surface_get_stride(surf)) * size_t(win.h))) {
        cairo_surface_destroy(surf);
        return;
    }
    CachedRaster fresh;
    fresh.surface = surf;
    fresh.width = win.w;
    fresh.height = win.h;
    fresh.source = sig;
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

bool CairoRenderer::drawInPlace(const DisplayObject& o, const Matrix& M, double alpha, const IRect& win, uint64_t sig,
                                Ctx& ctx) {
    if (alpha < 1.0 || !o.colorTransform().isIdentity() || o.mask() || o.scrollRect() || o.cacheAsBitmap() ||
        o.filters().empty() || !filtersKeepAlpha(o))
        return false;
    // Only a layer whose content changed since the last frame: one that
    // holds still is drawn into its raster once and then copied.
    LayerSeen& seen = layers_[&o];
    const bool changing = !seen.owner.expired() && seen.frame + 1 == cache_.frame() && seen.sig != sig;
    seen = {o.weak_from_this(), sig, cache_.frame()};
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
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(ctx.cr);
    const bool plain = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1 &&
                       clips->rectangles[0].x <= vis.x && clips->rectangles[0].y <= vis.y &&
                       clips->rectangles[0].x + clips->rectangles[0].width >= vis.x + vis.w &&
                       clips->rectangles[0].y + clips->rectangles[0].height >= vis.y + vis.h;
    cairo_rectangle_list_destroy(clips);
    if (!plain) return false;
    // The content must start with an opaque picture over all of it.
    auto* cont = o.asContainer();
    if (!cont || cont->numChildren() == 0 || drawsOwnGraphics(o) ||
        !coveredByBackdrop(*cont->children().front(), M, vis))
        return false;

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
    uint64_t what = mixMatrix(mix(mix(0x33, sig), uint64_t(uint32_t(win.x)) << 32 | uint32_t(win.y)), M);
    for (const auto& f : o.filters()) {
        applyFilter(view, *f);
        what = mix(what, filterHash(*f));
    }
    cairo_surface_mark_dirty_rectangle(t, vis.x + int(ox), vis.y + int(oy), vis.w, vis.h);
    note(ctx, vis, what);
    return true;
}

// ------------------------------------------------------------------ caches

void CairoRenderer::endFrame() {
    if (cache_.frame() % 128 == 0) {
        std::erase_if(motion_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(layers_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(shapes_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(runs_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
        std::erase_if(opaque_, [&](const auto& kv) { return kv.second.frame + 2 < cache_.frame(); });
    }
    cache_.endFrame();
    const RasterCache::Stats& c = cache_.lastFrame();
    stats_.cacheBytes = c.bytes;
    stats_.cacheRasters = c.rasters;
    stats_.cacheHits = c.hits;
    stats_.rastersMade = c.made;
    stats_.rastersRebuilt = c.rebuilt;
    stats_.rastersRefused = c.refused;
}

void CairoRenderer::clearCaches() {
    cache_.clear();
    motion_.clear();
    layers_.clear();
    shapes_.clear();
    runs_.clear();
    opaque_.clear();
    stats_.cacheBytes = 0;
    stats_.cacheRasters = 0;
}

}  // namespace

std::unique_ptr<Renderer> createCairoRenderer() { return std::make_unique<CairoRenderer>(); }

}  // namespace rt
