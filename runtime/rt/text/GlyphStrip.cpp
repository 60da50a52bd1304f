#include "rt/text/GlyphStrip.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/text/Fonts.h"
#include "rt/text/Utf8.h"

namespace rt::glyphstrip {

namespace {

bool on = true;
Counts counted;

// Latin letters: their advance may change with the next glyph (kerning),
// and a pair may shape into other glyphs; each pair they stand in is laid
// out once to see how it shapes.
bool latin(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Characters whose glyphs never change with their neighbours in the
// bundled font: digits, signs and a few symbols, the space, and the CJK
// ideographs (no kerning, no ligatures, one script run); and the Latin
// letters in the pairs that shape as their glyphs alone.
bool served(char32_t c) {
    if (c >= U'0' && c <= U'9') return true;
    if (latin(c)) return true;
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
    switch (c) {
    case U' ':
    case U'+':
    case U'-':
    case U'.':
    case U',':
    case U':':
    case U'/':
    case U'%':
    case U'(':
    case U')': return true;
    default: return false;
    }
}

constexpr size_t kMaxFaces = 24, kMaxGlyphs = 512, kMaxScales = 4, kMaxLooks = 8, kMaxSeams = 4096, kMaxPairs = 4096;
constexpr int kNoPair = -1;

// A glyph's coverage at one scale, as cairo draws it for an origin on a
// whole pixel: (dx, dy) from the origin, w x h coverages.
struct Coverage {
    bool made = false;
    int dx = 0, dy = 0, w = 0, h = 0;
    std::vector<uint8_t> a;
    // The outline's box from the origin in cairo's fixed point (1/256 of a
    // pixel): whether two glyphs overlap is decided on these.
    int32_t bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
};

// A glyph in colour with its outline: premultiplied pixels from (dx, dy).
struct Outlined {
    bool made = false;
    int dx = 0, dy = 0, w = 0, h = 0;
    std::vector<uint32_t> px;
};

struct Scale {
    double sx, sy;
    std::vector<Coverage> coverage;  // per glyph
};

// A box of device pixels.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Box join(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Box grow(int rx, int ry) const { return {x0 - rx, y0 - ry, x1 + rx, y1 + ry}; }
};

// Where the outlines of two glyphs meet: the pixels there, from the first
// glyph's origin.
struct Seam {
    Box at;
    std::vector<uint32_t> px;
};

// A colour and an outline at a scale: each glyph outlined, and the seams of
// the pairs of glyphs met (by glyphs, distance, and how cairo combined them).
struct Look {
    double sx, sy;
    uint32_t rgb;
    uint64_t glow;
    std::vector<Outlined> glyphs;
    std::unordered_map<uint64_t, Seam> seams;
};

struct Glyph {
    PangoGlyph id;
    int width, xOffset, yOffset;
    PangoRectangle ink;
};

struct Face {
    PangoFont* font = nullptr;
    int height = 0, baseline = 0, logicalY = 0;
    std::unordered_map<char32_t, int> index;  // -1: not one the strip serves
    std::vector<Glyph> glyphs;
    // Of two characters (a Latin letter among them), the first's advance
    // before the second, or kNoPair when they shape otherwise.
    std::unordered_map<uint64_t, int> pairs;
    std::list<Scale> scales;  // most recently used first
    std::list<Look> looks;

    ~Face() {
        if (font) g_object_unref(font);
    }
};

struct Strips {
    std::unordered_map<std::string, std::shared_ptr<Face>> faces;
    // The face last asked for, and its format's font, size and style.
    std::shared_ptr<Face> last;
    std::string lastFont;
    double lastSize = 0;
    bool lastBold = false, lastItalic = false;
};
Strips& strips() {
    static Strips s;
    return s;
}

PangoFontDescription* describe(const ResolvedFormat& f) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, Fonts::get().familyFor(f.font).c_str());
    pango_font_description_set_absolute_size(desc, std::max(1.0, f.size) * PANGO_SCALE);
    pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

// A one-line layout of `utf8` in the face, as a text field lays it out.
PangoLayout* layoutOf(const ResolvedFormat& f, const char* utf8) {
    PangoLayout* layout = pango_layout_new(Fonts::get().context());
    PangoFontDescription* desc = describe(f);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_width(layout, -1);
    pango_layout_set_text(layout, utf8, -1);
    return layout;
}

// The only glyph of a one-line, one-run layout (false for anything else).
bool onlyGlyph(PangoLayout* layout, PangoFont*& font, PangoGlyphInfo& info) {
    if (pango_layout_get_line_count(layout) != 1) return false;
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line || !line->runs || line->runs->next) return false;
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    if (!run->glyphs || run->glyphs->num_glyphs != 1) return false;
    font = run->item->analysis.font;
    info = run->glyphs->glyphs[0];
    return !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && info.glyph != PANGO_GLYPH_EMPTY;
}

std::string faceKey(const ResolvedFormat& f) {
    std::string key = f.font;
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&f.size), sizeof f.size);
    key += char(f.bold ? 1 : 0);
    key += char(f.italic ? 1 : 0);
    return key;
}

// A face of its own for the format: its font, and the line its glyphs stand on.
std::shared_ptr<Face> makeFace(const ResolvedFormat& f) {
    auto face = std::make_shared<Face>();
    PangoLayout* layout = layoutOf(f, "0");
    PangoFont* font = nullptr;
    PangoGlyphInfo info{};
    if (onlyGlyph(layout, font, info)) {
        face->font = PANGO_FONT(g_object_ref(font));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        face->height = logical.height;
        face->logicalY = logical.y;
        face->baseline = pango_layout_get_baseline(layout);
    }
    g_object_unref(layout);
    return face;
}

std::shared_ptr<Face> faceFor(const ResolvedFormat& f) {
    Strips& s = strips();
    // Labels rewritten every frame ask for the face they had before.
    if (s.last && s.lastSize == f.size && s.lastBold == f.bold && s.lastItalic == f.italic && s.lastFont == f.font)
        return s.last;
    const std::string key = faceKey(f);
    auto it = s.faces.find(key);
    if (it == s.faces.end()) {
        if (s.faces.size() >= kMaxFaces) s.faces.clear();
        it = s.faces.emplace(key, makeFace(f)).first;
    }
    s.last = it->second;
    s.lastFont = f.font;
    s.lastSize = f.size;
    s.lastBold = f.bold;
    s.lastItalic = f.italic;
    return s.last;
}

// The strip's glyph of a character, or -1.
int glyphOf(Face& face, const ResolvedFormat& f, char32_t c) {
    if (auto it = face.index.find(c); it != face.index.end()) return it->second;
    int slot = -1;
    if (served(c) && face.glyphs.size() < kMaxGlyphs) {
        std::string one;
        utf8::append(one, c);
        PangoLayout* layout = layoutOf(f, one.c_str());
        PangoFont* font = nullptr;
        PangoGlyphInfo info{};
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        if (onlyGlyph(layout, font, info) && font == face.font && logical.height == face.height &&
            logical.y == face.logicalY && logical.width == info.geometry.width &&
            pango_layout_get_baseline(layout) == face.baseline) {
            Glyph g{info.glyph, info.geometry.width, info.geometry.x_offset, info.geometry.y_offset, {}};
            pango_font_get_glyph_extents(font, info.glyph, &g.ink, nullptr);
            slot = int(face.glyphs.size());
            face.glyphs.push_back(g);
        }
        g_object_unref(layout);
    }
    face.index.emplace(c, slot);
    return slot;
}

// How two characters stand side by side in a layout: the advance of the
// first before the second (kerning moves it), when the pair is laid out as
// their glyphs alone, one after the other, on the line of the face.
int pairAdvance(Face& face, const ResolvedFormat& f, char32_t a, int slotA, char32_t b, int slotB) {
    const uint64_t key = uint64_t(a) << 32 | uint64_t(b);
    if (auto it = face.pairs.find(key); it != face.pairs.end()) return it->second;
    if (face.pairs.size() >= kMaxPairs) face.pairs.clear();
    std::string two;
    utf8::append(two, a);
    utf8::append(two, b);
    PangoLayout* layout = layoutOf(f, two.c_str());
    int advance = kNoPair;
    std::vector<PangoGlyphInfo> infos;
    bool oneFont = true;
    if (pango_layout_get_line_count(layout) == 1) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        for (GSList* r = line ? line->runs : nullptr; r; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            if (!run->glyphs || run->item->analysis.font != face.font) oneFont = false;
            for (int i = 0; run->glyphs && i < run->glyphs->num_glyphs; ++i) infos.push_back(run->glyphs->glyphs[i]);
        }
    }
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const Glyph &ga = face.glyphs[size_t(slotA)], &gb = face.glyphs[size_t(slotB)];
    if (oneFont && infos.size() == 2 && infos[0].glyph == ga.id && infos[1].glyph == gb.id &&
        infos[0].geometry.x_offset == ga.xOffset && infos[0].geometry.y_offset == ga.yOffset &&
        infos[1].geometry.width == gb.width && infos[1].geometry.x_offset == gb.xOffset &&
        infos[1].geometry.y_offset == gb.yOffset && logical.height == face.height && logical.y == face.logicalY &&
        logical.width == infos[0].geometry.width + gb.width && pango_layout_get_baseline(layout) == face.baseline)
        advance = infos[0].geometry.width;
    g_object_unref(layout);
    face.pairs.emplace(key, advance);
    return advance;
}

template <class T, class Same, class Make>
T& recent(std::list<T>& items, size_t most, const Same& same, const Make& make) {
    for (auto it = items.begin(); it != items.end(); ++it)
        if (same(*it)) {
            items.splice(items.begin(), items, it);
            return items.front();
        }
    if (items.size() >= most) items.pop_back();
    items.push_front(make());
    return items.front();
}

Scale& scaleOf(Face& face, double sx, double sy) {
    return recent(
        face.scales, kMaxScales, [&](const Scale& s) { return s.sx == sx && s.sy == sy; },
        [&] {
            return Scale{sx, sy, {}};
        });
}

// Draws the glyph with its origin on a whole pixel, as cairo draws it in a
// layout, and keeps what it covers. cairo keeps a drawing of glyphs within
// the box of their outlines, which a glyph drawn alone would cut to its
// own; two copies far off on either side widen that box.
const Coverage& coverageOf(Face& face, Scale& scale, uint32_t slot) {
    if (scale.coverage.size() < face.glyphs.size()) scale.coverage.resize(face.glyphs.size());
    Coverage& c = scale.coverage[slot];
    if (c.made) return c;
    c.made = true;
    ++counted.glyphsMade;
    const Glyph& g = face.glyphs[slot];
    if (g.ink.width <= 0 || g.ink.height <= 0) return c;
    for (int margin = 3; margin <= 48; margin *= 4) {
        const double l = std::floor(double(g.ink.x) / PANGO_SCALE * scale.sx) - margin;
        const double t = std::floor(double(g.ink.y) / PANGO_SCALE * scale.sy) - margin;
        const double r = std::ceil(double(g.ink.x + g.ink.width) / PANGO_SCALE * scale.sx) + margin;
        const double b = std::ceil(double(g.ink.y + g.ink.height) / PANGO_SCALE * scale.sy) + margin;
        const int w = int(r - l), h = int(b - t);
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return c;
        const int ox = w + int(-l), oy = h + int(-t);  // the middle one of three cells
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 3 * w, 3 * h);
        cairo_t* cr = cairo_create(surf);
        cairo_scale(cr, scale.sx, scale.sy);
        cairo_set_scaled_font(cr, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(face.font)));
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        const cairo_glyph_t three[3] = {{g.id, (ox - w) / scale.sx, (oy - h) / scale.sy},
                                        {g.id, ox / scale.sx, oy / scale.sy},
                                        {g.id, (ox + w) / scale.sx, (oy + h) / scale.sy}};
        cairo_text_extents_t ext;
        cairo_glyph_t atOrigin{g.id, 0, 0};
        cairo_scaled_font_glyph_extents(cairo_get_scaled_font(cr), &atOrigin, 1, &ext);
        auto fixed = [](double v) { return int32_t(std::nearbyint(v * 256.0)); };
        c.bx0 = fixed(ext.x_bearing * scale.sx);
        c.by0 = fixed(ext.y_bearing * scale.sy);
        c.bx1 = fixed((ext.x_bearing + ext.width) * scale.sx);
        c.by1 = fixed((ext.y_bearing + ext.height) * scale.sy);
        cairo_show_glyphs(cr, three, 3);
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        // The middle cell.
        const int stride = cairo_image_surface_get_stride(surf);
        const uint8_t* data = cairo_image_surface_get_data(surf) + size_t(h) * size_t(stride) + size_t(w);
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (data[size_t(y) * size_t(stride) + size_t(x)]) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        const bool touchesEdge = x1 >= 0 && (x0 == 0 || y0 == 0 || x1 == w - 1 || y1 == h - 1);
        if (!touchesEdge) {
            if (x1 >= 0) {
                c.dx = x0 - (ox - w);
                c.dy = y0 - (oy - h);
                c.w = x1 - x0 + 1;
                c.h = y1 - y0 + 1;
                c.a.resize(size_t(c.w) * size_t(c.h));
                for (int y = 0; y < c.h; ++y)
                    std::memcpy(&c.a[size_t(y) * size_t(c.w)], data + size_t(y0 + y) * size_t(stride) + size_t(x0),
                                size_t(c.w));
            }
            cairo_surface_destroy(surf);
            return c;
        }
        cairo_surface_destroy(surf);
    }
    return c;
}

// cairo's whole-pixel rounding of glyph origins.
int roundOrigin(double v) { return int(std::floor(v + 0.5)); }

// The device origin of each glyph, worked out as pango hands the glyphs to
// cairo (from cairo's own current point) and as cairo places them.
void origins(const Face& face, const Line& line, const Placement& at, std::vector<int>& xs, std::vector<int>& ys) {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_scale(cr, at.scaleX, at.scaleY);
    cairo_translate(cr, -at.originX, -at.originY);
    cairo_move_to(cr, at.penX, at.penY);
    double ox = 0, oy = 0;
    cairo_get_current_point(cr, &ox, &oy);
    cairo_new_path(cr);
    const double baseX = ox + double(0) / PANGO_SCALE, baseY = oy + double(line.baseline) / PANGO_SCALE;
    xs.resize(line.glyphs.size());
    ys.resize(line.glyphs.size());
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
        const Glyph& g = face.glyphs[line.glyphs[i]];
        double cx = baseX + double(line.x[i] + g.xOffset) / PANGO_SCALE;
        double cy = g.yOffset == 0 ? baseY : baseY + double(g.yOffset) / PANGO_SCALE;
        cairo_user_to_device(cr, &cx, &cy);
        xs[i] = roundOrigin(cx);
        ys[i] = roundOrigin(cy);
    }
}

// pixman's rounded product of two 8-bit values.
inline uint32_t mul8(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 0x80;
    return (t + (t >> 8)) >> 8;
}

// A solid colour through a coverage, over transparent pixels.
inline uint32_t colourThrough(uint32_t rgb, uint32_t m) {
    if (m == 0) return 0;
    return m << 24 | mul8((rgb >> 16) & 0xff, m) << 16 | mul8((rgb >> 8) & 0xff, m) << 8 | mul8(rgb & 0xff, m);
}

std::vector<uint8_t>& scratchPlane() {
    static std::vector<uint8_t> plane;
    return plane;
}

// Whether cairo draws the glyphs through one mask (their coverages added)
// rather than one after the other: when a glyph's outline box reaches into
// the box of those before it.
// `extents` gets the pixels a drawing through one mask is kept within (the
// mask's size): the box of all the outlines, rounded out.
bool overlapping(Face& face, Scale& scale, const Line& line, const std::vector<int>& xs, const std::vector<int>& ys,
                 Box& extents) {
    int64_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    bool overlap = false;
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
        const Coverage& c = coverageOf(face, scale, line.glyphs[i]);
        const int64_t x = int64_t(xs[i]) * 256, y = int64_t(ys[i]) * 256;
        const int64_t l = x + c.bx0, r = x + c.bx1, t = y + c.by0, b = y + c.by1;
        if (!overlap && l != r && t != b) overlap = r > x0 && l < x1 && b > y0 && t < y1;
        x0 = std::min(x0, l);
        x1 = std::max(x1, r);
        y0 = std::min(y0, t);
        y1 = std::max(y1, b);
    }
    extents = {int(x0 >> 8), int(y0 >> 8), int((x1 + 255) >> 8), int((y1 + 255) >> 8)};
    return overlap && line.glyphs.size() > 1;
}

// The coverages of the line over `area` (device pixels of the placement),
// glyph pixels outside `limit` cut off, as cairo combines them: added with
// saturation when drawn through one mask, else each glyph over the ones
// before (`plane` then holds the alpha of the colour drawn, `colours` the
// premultiplied pixels). Answers each glyph's box.
void addCoverage(Face& face, Scale& scale, const Line& line, const std::vector<int>& xs, const std::vector<int>& ys,
                 const Box& area, const Box& within, uint32_t rgb, std::vector<uint32_t>& pixels,
                 std::vector<Box>& boxes) {
    const int w = area.x1 - area.x0;
    pixels.assign(size_t(w) * size_t(area.y1 - area.y0), 0);
    boxes.assign(line.glyphs.size(), Box{});
    Box extents;
    const bool mask = overlapping(face, scale, line, xs, ys, extents);
    const Box limit = mask ? within.meet(extents) : within;
    std::vector<uint8_t>& plane = scratchPlane();
    if (mask) plane.assign(pixels.size(), 0);
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
        const Coverage& c = coverageOf(face, scale, line.glyphs[i]);
        if (c.a.empty()) continue;
        const Box glyph{xs[i] + c.dx, ys[i] + c.dy, xs[i] + c.dx + c.w, ys[i] + c.dy + c.h};
        boxes[i] = glyph;
        const Box in = glyph.meet(limit).meet(area);
        for (int y = in.y0; y < in.y1; ++y) {
            const uint8_t* from = &c.a[size_t(y - glyph.y0) * size_t(c.w) + size_t(in.x0 - glyph.x0)];
            const size_t at = size_t(y - area.y0) * size_t(w) + size_t(in.x0 - area.x0);
            if (mask) {
                uint8_t* to = &plane[at];
                for (int x = 0; x < in.x1 - in.x0; ++x) to[x] = uint8_t(std::min(255, to[x] + from[x]));
                continue;
            }
            uint32_t* to = &pixels[at];
            for (int x = 0; x < in.x1 - in.x0; ++x) {
                const uint32_t m = from[x];
                if (!m) continue;
                const uint32_t src = colourThrough(rgb, m);
                if (!to[x] || m == 255) {
                    to[x] = src;
                    continue;
                }
                // The glyph over what is there: src + dst (255 - alpha) / 255.
                uint32_t out = 0;
                for (int k = 0; k < 32; k += 8)
                    out |= std::min(255u, ((src >> k) & 0xff) + mul8((to[x] >> k) & 0xff, 255 - m)) << k;
                to[x] = out;
            }
        }
    }
    if (mask)
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = colourThrough(rgb, plane[i]);
}

// The box of pixels the placement's clip (the field's box) covers whole.
Box clipOf(const Placement& at, double boxWidth, double boxHeight) {
    auto edge = [](double userEdge, double origin, double scale) { return (userEdge - origin) * scale; };
    return {int(std::ceil(edge(0, at.originX, at.scaleX))), int(std::ceil(edge(0, at.originY, at.scaleY))),
            int(std::floor(edge(boxWidth, at.originX, at.scaleX))),
            int(std::floor(edge(boxHeight, at.originY, at.scaleY)))};
}

// Whether every glyph at its origin lies on pixels the placement's clip (the
// field's box) covers whole: only there does a clipped layout draw what a
// copy of the glyph does.
bool fits(Face& face, Scale& scale, const Line& line, const std::vector<int>& xs, const std::vector<int>& ys,
          const Placement& at, double boxWidth, double boxHeight) {
    const Box clip = clipOf(at, boxWidth, boxHeight);
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
        const Coverage& c = coverageOf(face, scale, line.glyphs[i]);
        if (c.a.empty()) continue;
        const Box b{xs[i] + c.dx, ys[i] + c.dy, xs[i] + c.dx + c.w, ys[i] + c.dy + c.h};
        if (b.x0 < clip.x0 || b.y0 < clip.y0 || b.x1 > clip.x1 || b.y1 > clip.y1) return false;
    }
    return true;
}

// What a drawing works in, kept from one to the next so that a text
// rewritten every frame allocates nothing.
struct Work {
    std::vector<int> xs, ys;
    std::vector<Box> boxes, reaches, glyphBoxes;
    std::vector<uint8_t> cut;
    std::vector<uint32_t> text, window;
};
Work& work() {
    static Work w;
    return w;
}

// A transparent picture of w x h pixels: the old one when it has the size,
// else one of the same size let go before. A number that changes every
// frame changes its width now and then (a 1 is narrower than an 8), and
// goes back and forth between a few sizes: the small pictures nobody else
// holds are kept for the next that needs their size.
std::shared_ptr<BitmapData> pictureOf(std::shared_ptr<BitmapData> old, int w, int h) {
    static std::vector<std::shared_ptr<BitmapData>> spare;  // the oldest first
    constexpr size_t kSpares = 8;
    constexpr int kSparePixels = 16384;
    auto sized = [&](const std::shared_ptr<BitmapData>& p) {
        return p && p.use_count() == 1 && p->width() == w && p->height() == h;
    };
    std::shared_ptr<BitmapData> out;
    if (sized(old)) {
        out = std::move(old);
    } else {
        if (auto it = std::find_if(spare.begin(), spare.end(), sized); it != spare.end()) {
            out = std::move(*it);
            spare.erase(it);
        }
        if (old && old.use_count() == 1 && old->width() * old->height() <= kSparePixels) {
            if (spare.size() >= kSpares) spare.erase(spare.begin());
            spare.push_back(std::move(old));
        }
    }
    if (!out) return std::make_shared<BitmapData>(w, h, true, 0);
    std::memset(out->data(), 0, size_t(out->stride()) * size_t(h));
    return out;
}

}  // namespace

bool enabled() { return on; }
const Counts& counts() { return counted; }
void setEnabled(bool v) { on = v; }

void clear() {
    strips().faces.clear();
    strips().last.reset();
}

bool layOut(const std::u32string& text, const ResolvedFormat& f, Line& line) {
    // The line's vectors keep their room: a label rewritten every frame
    // lays out without allocating.
    std::vector<uint32_t> glyphs = std::move(line.glyphs);
    std::vector<int> xs = std::move(line.x);
    glyphs.clear();
    xs.clear();
    line = Line{};
    auto fail = [&] {
        line.glyphs = std::move(glyphs);
        line.x = std::move(xs);
        line.glyphs.clear();
        line.x.clear();
        return false;
    };
    if (!on || text.empty() || text.size() > 64 || f.underline || f.letterSpacing != 0 || f.indent != 0) return fail();
    // Latin letters and ideographs are runs of two scripts, which cairo
    // draws apart: one script a text.
    if (std::any_of(text.begin(), text.end(), latin) &&
        std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }))
        return fail();
    const std::shared_ptr<Face> face = faceFor(f);
    if (!face->font) return fail();
    glyphs.reserve(text.size());
    xs.reserve(text.size());
    int pen = 0;
    PangoRectangle ink{0, 0, 0, 0};
    int next = glyphOf(*face, f, text[0]);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const int slot = next;
        if (slot < 0) return fail();
        const Glyph g = face->glyphs[size_t(slot)];  // a copy: the next glyph may grow the strip
        int advance = g.width;
        if (i + 1 < text.size()) {
            next = glyphOf(*face, f, text[i + 1]);
            if (next < 0) return fail();
            if (latin(c) || latin(text[i + 1])) advance = pairAdvance(*face, f, c, slot, text[i + 1], next);
            if (advance == kNoPair) return fail();
        }
        glyphs.push_back(uint32_t(slot));
        xs.push_back(pen);
        // The union of the inked glyphs, as pango takes it.
        if (g.ink.width != 0 && g.ink.height != 0) {
            const int gx = pen + g.ink.x + g.xOffset, gy = g.ink.y + g.yOffset;
            if (ink.width == 0 || ink.height == 0) {
                ink = {gx, gy, g.ink.width, g.ink.height};
            } else {
                const int nx = std::min(ink.x, gx), ny = std::min(ink.y, gy);
                ink.width = std::max(ink.x + ink.width, gx + g.ink.width) - nx;
                ink.height = std::max(ink.y + ink.height, gy + g.ink.height) - ny;
                ink.x = nx;
                ink.y = ny;
            }
        }
        pen += advance;
    }
    line.face = face;
    line.glyphs = std::move(glyphs);
    line.x = std::move(xs);
    line.width = pen;
    line.height = face->height;
    line.baseline = face->baseline;
    line.inkX = ink.x;
    line.inkY = face->baseline + ink.y;
    line.inkWidth = ink.width;
    line.inkHeight = ink.height;
    if (ink.width == 0 || ink.height == 0) line.inkX = line.inkY = line.inkWidth = line.inkHeight = 0;
    return true;
}

bool draw(const Line& line, uint32_t rgb, const Placement& at, double boxWidth, double boxHeight, uint32_t* pixels,
          int width, int height, int stride) {
    if (!line.valid()) return false;
    Face& face = *static_cast<Face*>(const_cast<void*>(line.face.get()));
    Scale& scale = scaleOf(face, at.scaleX, at.scaleY);
    Work& wk = work();
    origins(face, line, at, wk.xs, wk.ys);
    if (!fits(face, scale, line, wk.xs, wk.ys, at, boxWidth, boxHeight)) return false;
    if (width <= 0 || height <= 0) return true;
    const Box area{0, 0, width, height};
    addCoverage(face, scale, line, wk.xs, wk.ys, area, area, rgb, wk.text, wk.boxes);
    counted.glyphsCopied += line.glyphs.size();
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = &wk.text[size_t(y) * size_t(width)];
        uint32_t* row = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x)
            if (from[x]) row[x] = from[x];
    }
    return true;
}

bool drawOutlined(const Line& line, uint32_t rgb, const Outline& outline, const Placement& at, double boxWidth,
                  double boxHeight, int rasterWidth, int rasterHeight, std::shared_ptr<BitmapData>& picture,
                  int& offsetX, int& offsetY) {
    if (!line.valid()) return false;
    Face& face = *static_cast<Face*>(const_cast<void*>(line.face.get()));
    Scale& scale = scaleOf(face, at.scaleX, at.scaleY);
    const int rx = outline.reachX, ry = outline.reachY;
    Work& wk = work();
    origins(face, line, at, wk.xs, wk.ys);
    if (!fits(face, scale, line, wk.xs, wk.ys, at, boxWidth, boxHeight)) return false;
    std::shared_ptr<BitmapData> old = std::move(picture);
    offsetX = offsetY = 0;
    // Every glyph's box, and whether the drawn text cuts it (its pixels end,
    // or cairo's mask does).
    Box extents;
    const bool mask = overlapping(face, scale, line, wk.xs, wk.ys, extents);
    const Box raster = mask ? Box{0, 0, rasterWidth, rasterHeight}.meet(extents) : Box{0, 0, rasterWidth, rasterHeight};
    const size_t n = line.glyphs.size();
    std::vector<Box>& boxes = wk.boxes;
    boxes.assign(n, Box{});
    std::vector<uint8_t>& cut = wk.cut;
    cut.assign(n, 0);
    Box all;
    for (size_t i = 0; i < n; ++i) {
        const Coverage& c = coverageOf(face, scale, line.glyphs[i]);
        if (c.a.empty()) continue;
        const Box full{wk.xs[i] + c.dx, wk.ys[i] + c.dy, wk.xs[i] + c.dx + c.w, wk.ys[i] + c.dy + c.h};
        boxes[i] = full.meet(raster);
        cut[i] =
            !(boxes[i].x0 == full.x0 && boxes[i].y0 == full.y0 && boxes[i].x1 == full.x1 && boxes[i].y1 == full.y1);
        all = all.join(boxes[i]);
    }
    if (all.empty()) return true;
    const Box canvas = all.grow(rx, ry);
    const int cw = canvas.x1 - canvas.x0, ch = canvas.y1 - canvas.y0;
    picture = pictureOf(std::move(old), cw, ch);
    uint32_t* out = picture->data();
    auto put = [&](const Box& b, const uint32_t* from, int fromStride) {
        for (int y = b.y0; y < b.y1; ++y)
            std::memcpy(out + size_t(y - canvas.y0) * size_t(cw) + size_t(b.x0 - canvas.x0),
                        from + size_t(y - b.y0) * size_t(fromStride), size_t(b.x1 - b.x0) * 4);
    };

    // Each glyph with its outline, where no other glyph's outline reaches.
    const uint64_t glowKey = outline.key;
    Look& look = recent(
        face.looks, kMaxLooks,
        [&](const Look& l) { return l.sx == at.scaleX && l.sy == at.scaleY && l.rgb == rgb && l.glow == glowKey; },
        [&] { return Look{at.scaleX, at.scaleY, rgb, glowKey, {}, {}}; });
    if (look.glyphs.size() < face.glyphs.size()) look.glyphs.resize(face.glyphs.size());
    std::vector<Box>& reaches = wk.reaches;
    reaches.assign(n, Box{});
    for (size_t i = 0; i < n; ++i) {
        if (boxes[i].empty()) continue;
        reaches[i] = boxes[i].grow(rx, ry);
        if (cut[i]) continue;  // worked out from the drawn text below
        const Coverage& c = coverageOf(face, scale, line.glyphs[i]);
        Outlined& o = look.glyphs[line.glyphs[i]];
        if (!o.made) {
            o.made = true;
            ++counted.glyphsMade;
            o.dx = c.dx - rx;
            o.dy = c.dy - ry;
            o.w = c.w + 2 * rx;
            o.h = c.h + 2 * ry;
            o.px.assign(size_t(o.w) * size_t(o.h), 0);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    o.px[size_t(y + ry) * size_t(o.w) + size_t(x + rx)] =
                        colourThrough(rgb, c.a[size_t(y) * size_t(c.w) + size_t(x)]);
            outline.apply(o.px.data(), o.w, o.h, o.w);
        }
        put(reaches[i], o.px.data(), o.w);
        ++counted.glyphsCopied;
    }
    // Where two outlines meet (or a glyph is cut), the glow of the drawn
    // text around it: kept per pair of glyphs at their distance, when no
    // other glyph reaches that far.
    bool textMade = false;
    auto rework = [&](const Box& x) {
        if (!textMade) {
            addCoverage(face, scale, line, wk.xs, wk.ys, canvas, raster, rgb, wk.text, wk.boxes);
            textMade = true;
        }
        const Box win = x.grow(rx, ry).meet(canvas);
        const int ww = win.x1 - win.x0, wh = win.y1 - win.y0;
        wk.window.resize(size_t(ww) * size_t(wh));
        for (int y = 0; y < wh; ++y)
            std::memcpy(&wk.window[size_t(y) * size_t(ww)],
                        &wk.text[size_t(win.y0 - canvas.y0 + y) * size_t(cw) + size_t(win.x0 - canvas.x0)],
                        size_t(ww) * 4);
        outline.apply(wk.window.data(), ww, wh, ww);
        put(x, &wk.window[size_t(x.y0 - win.y0) * size_t(ww) + size_t(x.x0 - win.x0)], ww);
    };
    std::vector<Box>& glyphBoxes = wk.glyphBoxes;  // addCoverage answers the boxes again
    glyphBoxes = boxes;
    for (size_t i = 0; i < n; ++i) {
        if (reaches[i].empty()) continue;
        if (cut[i]) rework(reaches[i].meet(canvas));
        for (size_t j = i + 1; j < n; ++j) {
            const Box both = reaches[i].meet(reaches[j]).meet(canvas);
            if (both.empty()) continue;
            bool alone = !cut[i] && !cut[j];
            const Box around = both.grow(rx, ry);
            for (size_t k = 0; k < n && alone; ++k) alone = k == i || k == j || glyphBoxes[k].meet(around).empty();
            const int dx = wk.xs[j] - wk.xs[i], dy = wk.ys[j] - wk.ys[i];
            if (!alone || std::abs(dx) > 2047 || std::abs(dy) > 127) {
                rework(both);
                continue;
            }
            const uint64_t key = uint64_t(line.glyphs[i]) << 44 | uint64_t(line.glyphs[j]) << 24 |
                                 uint64_t(uint32_t(dx + 2048) & 0xfff) << 12 |
                                 uint64_t(uint32_t(dy + 128) & 0xff) << 4 | (mask ? 1u : 0u);
            const Box rel = {both.x0 - wk.xs[i], both.y0 - wk.ys[i], both.x1 - wk.xs[i], both.y1 - wk.ys[i]};
            auto kept = look.seams.find(key);
            if (kept != look.seams.end() && kept->second.at.x0 == rel.x0 && kept->second.at.y0 == rel.y0 &&
                kept->second.at.x1 == rel.x1 && kept->second.at.y1 == rel.y1) {
                put(both, kept->second.px.data(), rel.x1 - rel.x0);
                ++counted.seamsCopied;
                continue;
            }
            rework(both);
            ++counted.seamsMade;
            if (look.seams.size() >= kMaxSeams) look.seams.clear();
            Seam& seam = look.seams[key];
            seam.at = rel;
            seam.px.resize(size_t(rel.x1 - rel.x0) * size_t(rel.y1 - rel.y0));
            for (int y = both.y0; y < both.y1; ++y)
                std::memcpy(&seam.px[size_t(y - both.y0) * size_t(rel.x1 - rel.x0)],
                            out + size_t(y - canvas.y0) * size_t(cw) + size_t(both.x0 - canvas.x0),
                            size_t(rel.x1 - rel.x0) * 4);
        }
    }
    picture->touch();
    offsetX = canvas.x0;
    offsetY = canvas.y0;
    return true;
}

}  // namespace rt::glyphstrip
