#pragma once
// The display tree. Objects are held by std::shared_ptr: a container owns its
// children, a child knows its parent by a plain back pointer. An object taken
// out of the tree stays usable and can be added again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Exposable.h"
#include "rt/display/Filters.h"
#include "rt/display/Geometry.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// What an object draws as, so that the drawing and the walks over the tree
// ask it once instead of trying each class in turn. Each drawing class's
// constructor names its own; a class derived from one draws as it does (a
// bitmap text is a Bitmap, a movie clip a Sprite). A Sprite is a container
// with its own vector drawing under its children.
enum class DrawKind : uint8_t { None, Bitmap, Text, Shape, Container, Sprite };

class DisplayObject : public EventDispatcher, public Exposable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() : DisplayObject(DrawKind::None) {}
    ~DisplayObject() override;

    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

    DrawKind drawKind() const { return drawKind_; }
    // A DisplayObjectContainer (a Sprite or the stage among them).
    bool isContainer() const { return drawKind_ == DrawKind::Container || drawKind_ == DrawKind::Sprite; }
    // This as a container, or null when it is none.
    const DisplayObjectContainer* asContainer() const;
    DisplayObjectContainer* asContainer();

    // ---- identity and tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    // The topmost ancestor (this when it has no parent).
    const DisplayObject* root() const;
    EventDispatcher* eventParent() const override;

    // ---- placement
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) {
        if (x_ != v) {
            x_ = v;
            invalidateKeepingBounds();
        }
    }
    void setY(double v) {
        if (y_ != v) {
            y_ = v;
            invalidateKeepingBounds();
        }
    }
    void setPosition(double px, double py) {
        setX(px);
        setY(py);
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) {
        if (scaleX_ != v) {
            scaleX_ = v;
            invalidateKeepingBounds();
        }
    }
    void setScaleY(double v) {
        if (scaleY_ != v) {
            scaleY_ = v;
            invalidateKeepingBounds();
        }
    }
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    double rotation() const { return rotation_; }  // degrees
    void setRotation(double deg);
    double alpha() const { return alpha_; }
    void setAlpha(double v) {
        if (alpha_ != v) {
            alpha_ = v;
            invalidateKeepingBounds();
        }
    }
    bool visible() const { return visible_; }
    // Virtual so that a control can tell others when it is shown or hidden.
    virtual void setVisible(bool v) {
        if (visible_ != v) {
            visible_ = v;
            invalidateKeepingBounds();
        }
    }
    // Left out of the drawing: a scene sets it on what lies wholly outside
    // its view, so that it costs no drawing while it goes on as before (its
    // own bounds, hit tests, events, clocks and `visible` are unchanged;
    // the bounds of the containers above it, which the drawing culls by,
    // leave it out).
    bool culled() const { return culled_; }
    void setCulled(bool v) {
        if (culled_ != v) {
            culled_ = v;
            invalidateKeepingBounds();
        }
    }
    // Dormant: so far outside a scene's view that it cannot show within the
    // next frames; the scene sets it (beside the cull) and takes it off
    // before the object can come into view. Everything in it goes on as
    // before, except that the frame clips below it that only loop
    // (LabelClip) stop stepping their frames: each one tells the frame it
    // has reached whenever it is asked, and shows it once the object is no
    // longer dormant. An object is dormant when it or a container above it
    // is set so.
    bool dormant() const { return dormant_; }
    void setDormant(bool v);

    // Bounds-based size in the parent's space; writing scales the object
    // (text fields resize their box instead).
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // ---- transforms
    Matrix matrix() const;            // own placement in the parent
    void setMatrix(const Matrix& m);  // decomposed into x, y, scale, rotation
    // Local (content) space to parent space: the scroll rectangle offset,
    // then the placement.
    Matrix fullMatrix() const;
    // Local space to the root's space (global when the root is the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) {
        colorTransform_ = ct;
        invalidate();
    }

    // ---- bounds
    // Own drawing in local space (shapes, pixels, text), children excluded.
    virtual Rect contentBounds() const { return {}; }
    // Everything in local space; classes may override to report less.
    virtual Rect localBounds() const { return contentBounds(); }
    // Bounds in the parent's space, honouring the scroll rectangle.
    Rect boundsInParent() const;
    // Bounds in the space of target (null: global).
    Rect getBounds(const DisplayObject* targetSpace) const;
    Rect getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }

    // ---- effects
    const std::vector<std::shared_ptr<BitmapFilter>>& filters() const { return filters_; }
    void setFilters(std::vector<std::shared_ptr<BitmapFilter>> f) {
        filters_ = std::move(f);
        invalidate();
    }
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMask() const { return maskUsers_ > 0; }
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r) {
        scrollRect_ = r;
        invalidateKeepingBounds();
    }
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) {
        cacheAsBitmap_ = v;
        invalidate();
    }

    // ---- hit tests (global coordinates)
    bool hitTestPoint(double gx, double gy, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Point in local space; shape tests look at the drawn geometry.
    // hitTestContent covers the object with its children, hitTestOwn only
    // its own drawing.
    virtual bool hitTestContent(Point local, bool shapeFlag) const { return hitTestOwn(local, shapeFlag); }
    virtual bool hitTestOwn(Point local, bool shapeFlag) const;
    // Whether pointer input can land on this object (InteractiveObject).
    virtual bool isInteractive() const { return false; }

    // ---- origin
    // The factory that made this object (a skin class), or null;
    // SkinClass::made compares it.
    const void* classTag() const { return classTag_; }
    void setClassTag(const void* tag) { classTag_ = tag; }

    // ---- change tracking for renderer caches
    uint64_t changeStamp() const { return stamp_; }
    uint64_t subtreeStamp() const { return subtreeStamp_; }
    // Changes since which the local bounds may differ: own content, the
    // children and anything below them, but not the object's own placement.
    uint64_t boundsStamp() const { return boundsChangeStamp_; }
    // The latest stamp given to any object: it moves with every change of
    // any object, on the display list or off it.
    static uint64_t latestStamp();
    void invalidate();
    // A change of the object's own placement or look (position, scale,
    // rotation, scroll rectangle, alpha, visibility): everything above sees
    // it, the object's own local bounds stay as they were.
    void invalidateKeepingBounds();

protected:
    explicit DisplayObject(DrawKind kind);
    friend class DisplayObjectContainer;
    friend void notifyStage(DisplayObject& obj, bool added);
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    // Told when dormant() changes, after the objects below it were told.
    virtual void onDormantChanged() {}

private:
    // dormant() from the own flag and the parent's, told down the subtree.
    void refreshDormant();
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool culled_ = false;
    bool dormantHere_ = false, dormant_ = false;
    bool cacheAsBitmap_ = false;
    ColorTransform colorTransform_;
    std::vector<std::shared_ptr<BitmapFilter>> filters_;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    std::optional<Rect> scrollRect_;
    const void* classTag_ = nullptr;
    uint64_t stamp_ = 0, subtreeStamp_ = 0, boundsChangeStamp_ = 0;
    DrawKind drawKind_;
};

class InteractiveObject : public DisplayObject {
public:
    InteractiveObject() = default;
    bool isInteractive() const override { return true; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    // Input text fields answer true; the stage reports it for its focus.
    virtual bool isTextInput() const { return false; }

protected:
    explicit InteractiveObject(DrawKind kind) : DisplayObject(kind) {}

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
};

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer() : InteractiveObject(DrawKind::Container) {}
    ~DisplayObjectContainer() override;

    using Ptr = std::shared_ptr<DisplayObject>;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ptr>& children() const { return children_; }

    // Adding a child that has a parent moves it. Returns the child.
    Ptr addChild(Ptr child);
    Ptr addChildAt(Ptr child, int index);
    Ptr removeChild(const DisplayObject* child);
    Ptr removeChild(const Ptr& child) { return removeChild(child.get()); }
    Ptr removeChildAt(int index);
    // Removes children in [begin, end]; end -1 means the last.
    void removeChildren(int begin = 0, int end = -1);
    Ptr getChildAt(int index) const;
    Ptr getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int i, int j);
    // Puts the children among `first` in front, in that order, and the
    // others behind them in their order (entries that are no child, or come
    // again, are skipped): one pass, whatever the number of children.
    void putFirst(const std::vector<Ptr>& first);
    // True for itself and any descendant.
    bool contains(const DisplayObject* obj) const;

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    // Kept while nothing below changes (every change that moves or resizes
    // a descendant invalidates it), so culling whole containers is cheap.
    Rect localBounds() const override;
    // How deep filtered objects nest below (0: no filter below); renderers
    // widen the bounds by the filters' reach for each level.
    int filterDepthBelow() const;
    // Each child's bounds in this container's space, in child order, kept
    // with the bounds.
    const std::vector<Rect>& childBounds() const;
    bool hitTestContent(Point local, bool shapeFlag) const override;
    // Named children serve as members of property paths.
    Exposable* member(std::string_view name) const override;

protected:
    explicit DisplayObjectContainer(DrawKind kind) : InteractiveObject(kind) {}
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void attach(const Ptr& child);
    void detach(const Ptr& child);
    void refreshBounds() const;
    std::vector<Ptr> children_;
    mutable uint64_t cachedBoundsStamp_ = 0;  // the boundsStamp() the cached bounds belong to
    mutable Rect bounds_;
    mutable std::vector<Rect> childBounds_;
    mutable int filterDepth_ = 0;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

inline const DisplayObjectContainer* DisplayObject::asContainer() const {
    return isContainer() ? static_cast<const DisplayObjectContainer*>(this) : nullptr;
}
inline DisplayObjectContainer* DisplayObject::asContainer() {
    return isContainer() ? static_cast<DisplayObjectContainer*>(this) : nullptr;
}

// Sends addedToStage / removedFromStage through a subtree.
void notifyStage(DisplayObject& obj, bool added);

// The display object a dotted path names from root (walkPath), held: null
// when the path names nothing, names something that is no display object,
// or an object that no shared_ptr holds any more.
std::shared_ptr<DisplayObject> resolveDisplay(const Exposable* root, std::string_view path);

}  // namespace rt
