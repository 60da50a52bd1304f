/*
 * Supplies the plain value types for placement, bounds and colour that the display tree and the
 * vector drawing calculate with. Operations return new values, except ColorTransform::setColor,
 * which writes in place. Rectangles with no positive width or height count as empty, and the
 * rectangle operations build on that rule. Matrices chain with then() in the order they are
 * applied, and transformRect() carries a rectangle from one space to another.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so of two rectangles side by side only one contains
    // a point on the shared edge.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // Touching edges do not count: x 0 to 10 and x 10 to 20 do not intersect.
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && o.right() > x && o.y < bottom() && o.bottom() > y;
    }
    Rect intersection(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // No overlap gives the default rectangle at 0,0, so the position of an empty result says
        // nothing.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Union that ignores empty rectangles.
    Rect united(const Rect& o) const {
        // Without these two checks an empty rectangle at 0,0 would stretch the result to the
        // origin; they let a union start from a default Rect.
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

// 2D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this followed by m (m applied after this).
    Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        // A matrix that flattens space, such as one with scale 0, has no inverse. This avoids the
        // division and sends every point to (-tx, -ty).
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is the old one run through the inverted linear part and negated: with a = 2
        // and tx = 10, ia is 0.5 and the new tx is -5, so 10 maps back to 0.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    // Gives the upright box around the four moved corners, since rotation or a negative scale can
    // make any corner the leftmost. A quarter turn (a 0, b 1, c -1, d 0) takes a 10 by 20
    // rectangle at 0,0 to x -20, y 0, width 20, height 10.
    Rect transformRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

// Colour multipliers and offsets applied to an object's pixels.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool operator==(const ColorTransform&) const = default;
    bool isIdentity() const { return *this == ColorTransform{}; }
    // Sets the offsets to the colour (0xRRGGBB) and the multipliers to 0.
    void setColor(unsigned rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xff;
        greenOffset = (rgb >> 8) & 0xff;
        blueOffset = rgb & 0xff;
    }
};

}  // namespace rt
