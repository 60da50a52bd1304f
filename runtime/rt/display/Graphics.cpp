/*
 * Records drawing calls into a list of styled items and answers bounds, hit tests and a content
 * hash from that list. Style calls only set the pending fill or line and close the open item; the
 * next path call copies that style into a fresh item, so a style must be set before the paths it
 * is to cover. Path calls finish with changed(), which renews the version and invalidates the
 * owner. The helpers in the unnamed namespace measure one sub-path at a time, and bounds() and
 * hitTest() combine their answers.
 */
#include "rt/display/Graphics.h"

#include <bit>
#include <cmath>
#include <memory>

#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

namespace rt {

namespace {
// Shared by all Graphics objects, so that two different drawings never get the same number from
// changed(). Zero is left to objects that have not changed yet.
uint64_t versions = 0;
}

void Graphics::changed() {
    version_ = ++versions;
    if (owner_) owner_->invalidate();
}

uint64_t Graphics::signature() const {
    // signedVersion_ starts with all bits set while version_ starts at 0, so the first call does
    // the work even for an untouched object.
    if (signedVersion_ == version_) return signature_;
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull + (h >> 29); };
    // Hashes the exact bits of the number, so 0.0 and -0.0 count as different.
    auto mixd = [&mix](double d) { mix(std::bit_cast<uint64_t>(d)); };
    for (const GraphicsItem& item : items_) {
        mix(uint64_t(item.hasFill) | uint64_t(item.hasLine) << 1 | uint64_t(item.bitmapRepeat) << 2);
        mix(uint64_t(item.fillColor) << 32 | item.lineColor);
        mixd(item.fillAlpha);
        mixd(item.lineAlpha);
        mixd(item.lineThickness);
        // The bitmap enters by its address: two fills match only when they share one BitmapData,
        // and a change of its pixels does not show here.
        mix(reinterpret_cast<uintptr_t>(item.bitmapFill.get()));
        if (item.bitmapFill) {
            const Matrix& m = item.bitmapMatrix;
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) mixd(v);
        }
        // The counts go in ahead of the elements, so that the same points split differently, such
        // as 3 and 1 against 2 and 2, feed different sequences.
        mix(item.paths.size());
        for (const GraphicsSubPath& p : item.paths) {
            mix(uint64_t(p.kind) | uint64_t(p.closed) << 8);
            for (double v : {p.rect.x, p.rect.y, p.rect.width, p.rect.height, p.ellipseW, p.ellipseH}) mixd(v);
            mix(p.points.size());
            for (const Point& q : p.points) {
                mixd(q.x);
                mixd(q.y);
            }
        }
    }
    signature_ = h;
    signedVersion_ = version_;
    return h;
}

void Graphics::clear() {
    items_.clear();
    // Only the switches are reset. The old colours and thickness stay stored, but are unused until
    // beginFill or lineStyle sets them anew.
    fillOn_ = lineOn_ = itemOpen_ = false;
    bitmapFill_.reset();
    pen_ = {};
    changed();
}

void Graphics::startItem() {
    GraphicsItem item;
    item.hasFill = fillOn_;
    item.fillColor = fillColor_;
    item.fillAlpha = fillAlpha_;
    item.bitmapFill = bitmapFill_;
    item.bitmapMatrix = bitmapMatrix_;
    item.bitmapRepeat = bitmapRepeat_;
    item.hasLine = lineOn_;
    item.lineThickness = lineThickness_;
    item.lineColor = lineColor_;
    item.lineAlpha = lineAlpha_;
    items_.push_back(std::move(item));
    itemOpen_ = true;
}

// The reference points into items_, so it holds only until the next item is added or the list is
// cleared.
GraphicsItem& Graphics::current() {
    if (!itemOpen_) startItem();
    return items_.back();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    fillOn_ = true;
    fillColor_ = color & 0xffffff;
    fillAlpha_ = std::clamp(alpha, 0.0, 1.0);
    bitmapFill_.reset();
    // No item is made yet: the next path call does that, so a fill begun and never drawn leaves
    // nothing in the list.
    itemOpen_ = false;
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bmp, const Matrix& m, bool repeat) {
    fillOn_ = true;
    fillColor_ = 0;
    fillAlpha_ = 1;
    bitmapFill_ = std::move(bmp);
    bitmapMatrix_ = m;
    bitmapRepeat_ = repeat;
    itemOpen_ = false;
}

void Graphics::endFill() {
    if (itemOpen_ && !items_.empty()) {
        // Only point lists need the mark; the other kinds are recorded as closed when drawn.
        for (auto& p : items_.back().paths)
            if (p.kind == GraphicsSubPath::Kind::Poly) p.closed = true;
    }
    fillOn_ = false;
    bitmapFill_.reset();
    itemOpen_ = false;
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    // Thickness 0 keeps lines on; bounds() and hitTest() then treat the line as 1 wide.
    lineOn_ = !(std::isnan(thickness) || thickness < 0);
    lineThickness_ = lineOn_ ? thickness : 0;
    lineColor_ = color & 0xffffff;
    lineAlpha_ = std::clamp(alpha, 0.0, 1.0);
    // A fill in progress carries on into the next item with the same settings, but paths on either
    // side of this call no longer cut holes in each other.
    itemOpen_ = false;
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    auto& item = current();
    GraphicsSubPath p;
    p.kind = GraphicsSubPath::Kind::Poly;
    p.points.push_back(pen_);
    item.paths.push_back(std::move(p));
    changed();
}

void Graphics::lineTo(double x, double y) {
    auto& item = current();
    // The line can only extend an open point list. After a rectangle, or in a new item, a new
    // sub-path starts at the pen: lineTo(10, 0) right after clear() records (0,0) and (10,0).
    if (item.paths.empty() || item.paths.back().kind != GraphicsSubPath::Kind::Poly || item.paths.back().closed) {
        GraphicsSubPath p;
        p.points.push_back(pen_);
        item.paths.push_back(std::move(p));
    }
    // The pen moves only after the start point above has been taken from its old place.
    pen_ = {x, y};
    item.paths.back().points.push_back(pen_);
    changed();
}

// The pen is not moved by this or the other closed shapes, so a following lineTo() starts where
// the last moveTo() or lineTo() left it.
void Graphics::drawRect(double x, double y, double w, double h) {
    GraphicsSubPath p;
    p.kind = GraphicsSubPath::Kind::Rect;
    p.rect = {x, y, w, h};
    p.closed = true;
    current().paths.push_back(std::move(p));
    changed();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    GraphicsSubPath p;
    p.kind = GraphicsSubPath::Kind::RoundRect;
    p.rect = {x, y, w, h};
    p.ellipseW = ew;
    // A negative height, the default, means round corners as high as they are wide.
    p.ellipseH = eh < 0 ? ew : eh;
    p.closed = true;
    current().paths.push_back(std::move(p));
    changed();
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    GraphicsSubPath p;
    p.kind = GraphicsSubPath::Kind::Ellipse;
    p.rect = {x, y, w, h};
    p.closed = true;
    current().paths.push_back(std::move(p));
    changed();
}

namespace {

// Turns a rectangle drawn leftwards or upwards into the same area with positive size: x 20, width
// -10 becomes x 10, width 10. The stored path keeps the values as given.
Rect normalized(Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

Rect pathBounds(const GraphicsSubPath& p) {
    if (p.kind != GraphicsSubPath::Kind::Poly) return normalized(p.rect);
    if (p.points.empty()) return {};
    double l = p.points[0].x, t = p.points[0].y, r = l, b = t;
    for (auto& q : p.points) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        r = std::max(r, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

bool insideEllipse(const Rect& r, double px, double py) {
    double rx = r.width / 2, ry = r.height / 2;
    if (rx <= 0 || ry <= 0) return false;
    // Scales the offset from the centre by the radii, so the ellipse becomes a unit circle. In a
    // 20 by 10 box at 0,0 the point (15, 5) gives 0.5 and 0, which is inside.
    double dx = (px - (r.x + rx)) / rx, dy = (py - (r.y + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool insidePath(const GraphicsSubPath& p, Point q) {
    switch (p.kind) {
    case GraphicsSubPath::Kind::Rect: {
        Rect r = normalized(p.rect);
        return q.x >= r.x && q.x < r.right() && q.y >= r.y && q.y < r.bottom();
    }
    case GraphicsSubPath::Kind::Ellipse: return insideEllipse(normalized(p.rect), q.x, q.y);
    case GraphicsSubPath::Kind::RoundRect: {
        Rect r = normalized(p.rect);
        if (!(q.x >= r.x && q.x < r.right() && q.y >= r.y && q.y < r.bottom())) return false;
        // Corner radii are half the ellipse size, held to half the box so that opposite corners
        // cannot overlap.
        double rx = std::min(p.ellipseW / 2, r.width / 2), ry = std::min(p.ellipseH / 2, r.height / 2);
        if (rx <= 0 || ry <= 0) return true;
        // Moves the point to the nearest place in the box shrunk by the radii. If either
        // coordinate stays put, the point lies outside the corner squares and is inside the shape;
        // otherwise it is tested against that corner's ellipse. With radii of 10 at 0,0 the point
        // (1, 1) gets centre (10, 10), offsets of -0.9 and a sum of 1.62, so it is outside.
        double cx = q.x < r.x + rx ? r.x + rx : (q.x > r.right() - rx ? r.right() - rx : q.x);
        double cy = q.y < r.y + ry ? r.y + ry : (q.y > r.bottom() - ry ? r.bottom() - ry : q.y);
        if (cx == q.x || cy == q.y) return true;
        double dx = (q.x - cx) / rx, dy = (q.y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    case GraphicsSubPath::Kind::Poly: {
        // Crossing count; an open path is closed implicitly for filling.
        bool in = false;
        size_t n = p.points.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = p.points[i];
            const Point& b = p.points[j];
            // The first test passes only for an edge whose ends lie on different sides of the
            // point's height, which also keeps b.y - a.y from being zero in the division.
            if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return n >= 3 && in;
    }
    }
    return false;
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Position of the nearest point along the segment, held to its ends. A segment of no length
    // falls back to the distance from a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

bool nearOutline(const GraphicsSubPath& p, Point q, double halfWidth) {
    std::vector<Point> pts;
    if (p.kind == GraphicsSubPath::Kind::Poly) {
        pts = p.points;
    } else {
        Rect r = normalized(p.rect);
        if (p.kind == GraphicsSubPath::Kind::Ellipse) {
            double rx = r.width / 2, ry = r.height / 2;
            if (rx <= 0 || ry <= 0) return false;
            double dx = (q.x - (r.x + rx)), dy = (q.y - (r.y + ry));
            // Distance from the centre in units of the radius, 1 being on the outline. Multiplying
            // by the smaller radius turns it back into a length, exact for a circle: with radius
            // 10 and a point 12 from the centre, 0.2 * 10 gives 2.
            double d = std::sqrt((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry));
            return std::abs(d - 1.0) * std::min(rx, ry) <= halfWidth;
        }
        // The first corner is repeated so that the loop below also covers the left side.
        pts = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}, {r.x, r.y}};
    }
    for (size_t i = 1; i < pts.size(); ++i)
        if (segmentDistance(q, pts[i - 1], pts[i]) <= halfWidth) return true;
    return false;
}

}  // namespace

Rect Graphics::bounds() const {
    Rect r;
    for (auto& item : items_) {
        for (auto& p : item.paths) {
            Rect b = pathBounds(p);
            if (item.hasLine) {
                // Half the line lies on each side of the path, and a line counts as at least 1
                // wide, as in hitTest().
                double h = std::max(item.lineThickness, 1.0) / 2;
                b = {b.x - h, b.y - h, b.width + 2 * h, b.height + 2 * h};
            }
            if (b.width <= 0 && b.height <= 0) continue;
            // united() ignores empty rectangles, so a straight unstroked path from (0,0) to (10,0)
            // would be lost without this sliver of height. A path with no extent either way is
            // skipped above.
            if (b.width <= 0) b.width = 1e-9;
            if (b.height <= 0) b.height = 1e-9;
            r = r.united(b);
        }
    }
    return r;
}

bool Graphics::hitTest(Point q, bool shapeFlag) const {
    if (!shapeFlag) return bounds().contains(q.x, q.y);
    for (auto& item : items_) {
        if (item.hasFill) {
            int count = 0;
            for (auto& p : item.paths)
                if (insidePath(p, q)) ++count;
            // An odd count means filled: a point in an inner rectangle drawn within an outer one
            // counts 2 and falls in the hole. Items are tested apart, so a later item can still
            // take the hit there.
            if (count % 2 == 1) return true;
        }
        if (item.hasLine) {
            double h = std::max(item.lineThickness, 1.0) / 2;
            for (auto& p : item.paths)
                if (nearOutline(p, q, h)) return true;
        }
    }
    return false;
}

}  // namespace rt
