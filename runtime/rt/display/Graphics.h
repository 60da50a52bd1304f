#pragma once
// Vector drawing commands recorded for the renderer and for shape hit tests.
// Each fill or line style change starts a new item; the sub-paths of one
// item are filled together with the even-odd rule, so a rectangle drawn
// inside another cuts a hole.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/display/Geometry.h"

namespace rt {

class BitmapData;

struct GraphicsSubPath {
    enum class Kind : uint8_t { Rect, RoundRect, Ellipse, Poly };
    Kind kind = Kind::Poly;
    Rect rect;                          // Rect, RoundRect, Ellipse
    double ellipseW = 0, ellipseH = 0;  // RoundRect corner size
    std::vector<Point> points;          // Poly
    bool closed = false;
};

struct GraphicsItem {
    bool hasFill = false;
    uint32_t fillColor = 0;
    double fillAlpha = 1;
    std::shared_ptr<BitmapData> bitmapFill;  // optional bitmap fill
    Matrix bitmapMatrix;
    bool bitmapRepeat = true;
    bool hasLine = false;
    double lineThickness = 0;
    uint32_t lineColor = 0;
    double lineAlpha = 1;
    std::vector<GraphicsSubPath> paths;
};

class Graphics {
public:
    explicit Graphics(class DisplayObject* owner = nullptr) : owner_(owner) {}

    void clear();
    void beginFill(uint32_t color, double alpha = 1.0);
    void beginBitmapFill(std::shared_ptr<BitmapData> bmp, const Matrix& m = {}, bool repeat = true);
    void endFill();
    // Negative or NaN thickness switches lines off.
    void lineStyle(double thickness = -1, uint32_t color = 0, double alpha = 1.0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);

    const std::vector<GraphicsItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    Rect bounds() const;
    // Filled areas take hits at any alpha; lines within half their width.
    bool hitTest(Point p, bool shapeFlag) const;
    // Changes with every change, to a number no drawing had before.
    uint64_t version() const { return version_; }
    // A hash of what the commands draw (paths, fills, lines): the same for
    // two objects' shapes drawn by the same commands, as the ring under
    // every monster of a field is. Worked out once for each version.
    uint64_t signature() const;

private:
    GraphicsItem& current();
    void startItem();
    void changed();
    class DisplayObject* owner_;
    std::vector<GraphicsItem> items_;
    bool fillOn_ = false;
    uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    std::shared_ptr<BitmapData> bitmapFill_;
    Matrix bitmapMatrix_;
    bool bitmapRepeat_ = true;
    bool lineOn_ = false;
    double lineThickness_ = 0;
    uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
    bool itemOpen_ = false;
    Point pen_;
    uint64_t version_ = 0;
    mutable uint64_t signature_ = 0, signedVersion_ = ~uint64_t(0);
};

}  // namespace rt
