/*
 * Places display objects in a tree and answers where they are and what they hit. Each object holds
 * a position, scale and rotation, from which matrices are built and chained up through the
 * parents. A change takes the next number of a shared counter and writes it into the object and
 * its ancestors, which is how a container knows that its cached bounds are old. Adding and
 * removing children sends events whose listeners may change the tree again, so the container
 * methods check parent and position afresh after each dispatch.
 */
#include "rt/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "rt/core/Trace.h"
#include "rt/display/LiveObjects.h"
#include "rt/display/Stage.h"

namespace rt {

namespace {
// Shared by all objects, so stamps from different trees can be compared: the larger one is the
// later change.
uint64_t globalStamp = 0;
// Only counts up, unlike aliveCount, so a default name is not given out again after its object is
// gone.
uint64_t instanceCounter = 0;
size_t aliveCount = 0;
constexpr double kDegToRad = std::numbers::pi / 180.0;
}  // namespace

DisplayObject::DisplayObject(DrawKind kind) : name_("instance" + std::to_string(++instanceCounter)), drawKind_(kind) {
    ++aliveCount;
    invalidate();
}

DisplayObject::~DisplayObject() {
    --aliveCount;
    // The mask is still held through mask_ here; without this step it would go on counting as a
    // mask for an object that is gone.
    if (mask_) mask_->maskUsers_--;
}

size_t displayObjectsAlive() { return aliveCount; }

Stage* DisplayObject::stage() const {
    // The walk starts at the object itself, so a Stage is its own stage; a detached tree gives
    // nullptr.
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (auto* s = dynamic_cast<const Stage*>(o)) return const_cast<Stage*>(s);
    }
    return nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

uint64_t DisplayObject::latestStamp() { return globalStamp; }

void DisplayObject::invalidate() {
    invalidateKeepingBounds();
    boundsChangeStamp_ = stamp_;
}

// For changes of placement: the object's own local bounds still hold, but its box within the
// parent has moved. Ancestors therefore get a new bounds stamp and the object itself does not.
void DisplayObject::invalidateKeepingBounds() {
    stamp_ = ++globalStamp;
    subtreeStamp_ = stamp_;
    for (DisplayObject* p = parent_; p; p = p->parent_) p->subtreeStamp_ = p->boundsChangeStamp_ = stamp_;
}

void DisplayObject::setRotation(double deg) {
    // Rotation is kept in (-180, 180].
    double r = std::fmod(deg, 360.0);
    // fmod keeps the sign of its input, so both ends need folding: 270 becomes -90, and -180
    // becomes 180.
    if (r > 180) r -= 360;
    else if (r <= -180) r += 360;
    if (rotation_ != r) {
        rotation_ = r;
        invalidateKeepingBounds();
    }
}

Matrix DisplayObject::matrix() const {
    // Skips the trigonometry for unrotated objects and keeps their matrix free of rounding.
    if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_, y_};
    double rad = rotation_ * kDegToRad;
    double cs = std::cos(rad), sn = std::sin(rad);
    return {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
}

// Splits the matrix into position, two scales and one angle. The angle comes from the x axis
// alone, so skew is not kept.
void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    double sx = std::sqrt(m.a * m.a + m.b * m.b);
    double sy = std::sqrt(m.c * m.c + m.d * m.d);
    double det = m.a * m.d - m.b * m.c;
    if (det < 0) sy = -sy;  // keep mirroring on the y axis unless x says otherwise
    double rot = (sx != 0) ? std::atan2(m.b, m.a) / kDegToRad : 0;
    // For a = -1, d = 1 the steps above give scales 1 and -1 with 180 degrees; this case turns
    // them into scales -1 and 1 with 0 degrees, the same matrix in plainer terms.
    if (det < 0 && m.a < 0 && m.d > 0) {  // plain horizontal mirror
        sx = -sx;
        sy = -sy;
        rot = std::atan2(-m.b, -m.a) / kDegToRad;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = 0;
    setRotation(rot);
    // setRotation stamps only if the angle differs from 0, but position or scale may have changed
    // without it.
    invalidateKeepingBounds();
}

Matrix DisplayObject::fullMatrix() const {
    Matrix m = matrix();
    // Moves the scroll rectangle's corner to the object's origin before placing it: with scroll x
    // 50 and x_ 100, content at 60 appears at 110.
    if (scrollRect_) return Matrix::translation(-scrollRect_->x, -scrollRect_->y).then(m);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = fullMatrix();
    // Goes from the inside out: the object's own matrix applies first, the root's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->fullMatrix());
    return m;
}

Rect DisplayObject::boundsInParent() const {
    Rect local = localBounds();
    // The scroll rectangle stands in for the content's size. With {50, 0, 100, 80} at x_ 10 and no
    // scaling or rotation, the box runs from 10 to 110, wherever the content is scrolled to.
    if (scrollRect_) local = *scrollRect_;
    return fullMatrix().transformRect(local);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rect local = localBounds();
    if (scrollRect_) local = Rect{scrollRect_->x, scrollRect_->y, scrollRect_->width, scrollRect_->height};
    if (targetSpace == this) return local;
    Matrix toGlobal = concatenatedMatrix();
    // Passes through global space, so the target may lie in any branch of the same tree; nullptr
    // leaves the result global.
    Matrix m = targetSpace ? toGlobal.then(targetSpace->concatenatedMatrix().inverted()) : toGlobal;
    return m.transformRect(local);
}

double DisplayObject::width() const { return boundsInParent().width; }
double DisplayObject::height() const { return boundsInParent().height; }

void DisplayObject::setWidth(double w) {
    Rect local = scrollRect_ ? *scrollRect_ : localBounds();
    // Empty content has no width to scale from, and the division below needs one.
    if (local.width <= 0) return;
    double s = w / local.width;
    // Keeps a mirrored object mirrored: local width 100, scaleX_ -1 and a new width of 50 give
    // -0.5. Rotation plays no part in the scale.
    setScaleX(scaleX_ < 0 ? -s : s);
}

void DisplayObject::setHeight(double h) {
    Rect local = scrollRect_ ? *scrollRect_ : localBounds();
    if (local.height <= 0) return;
    double s = h / local.height;
    setScaleY(scaleY_ < 0 ? -s : s);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // An object that becomes a mask, or stops being one, draws differently
    // wherever it lies: its own stamp tells the drawing so.
    if (mask_) {
        // A count, not a flag, as several objects may share one mask. Setting the same mask again
        // leaves the count as it was.
        mask_->maskUsers_--;
        mask_->invalidate();
    }
    mask_ = std::move(m);
    if (mask_) {
        mask_->maskUsers_++;
        mask_->invalidate();
    }
    invalidate();
}

bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
    // Without shapeFlag the global box alone decides; mask and drawn shape are not asked.
    if (!shapeFlag) return getBounds(nullptr).contains(gx, gy);
    Point local = globalToLocal({gx, gy});
    if (scrollRect_ && !scrollRect_->contains(local.x, local.y)) return false;
    // The mask is asked in global coordinates because it may sit elsewhere in the tree.
    if (mask_ && !mask_->hitTestPoint(gx, gy, true)) return false;
    return hitTestContent(local, true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestOwn(Point local, bool /*shapeFlag*/) const {
    return contentBounds().contains(local.x, local.y);
}

// ---------------------------------------------------------------- container

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held by others outlive the container. The parent pointer goes first, since
    // refreshDormant reads it. No removal events are sent.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->refreshDormant();
    }
}

// Records only the object's own wish. With a dormant parent, setDormant(false) leaves the object
// dormant until the parent wakes.
void DisplayObject::setDormant(bool v) {
    if (dormantHere_ == v) return;
    dormantHere_ = v;
    refreshDormant();
}

void DisplayObject::refreshDormant() {
    const bool now = dormantHere_ || (parent_ && parent_->dormant_);
    // Children depend only on this combined state, so if it did not change the subtree need not be
    // visited.
    if (now == dormant_) return;
    dormant_ = now;
    if (DisplayObjectContainer* c = asContainer()) {
        // By index: a child told may change what its own children are.
        const auto& children = c->children();
        for (size_t i = 0; i < children.size(); ++i) {
            // Holding a pointer of its own keeps the child alive if the list changes during the
            // call.
            const std::shared_ptr<DisplayObject> child = children[i];
            child->refreshDormant();
        }
    }
    // Comes after the loop, so children hear of the change before their container does.
    onDormantChanged();
}

void notifyStage(DisplayObject& obj, bool added) {
    // The children are taken before the object hears the event, so a child
    // that a listener adds meanwhile (which gets its own notice from
    // addChild) is not told twice.
    std::vector<DisplayObjectContainer::Ptr> kids;
    auto* container = obj.asContainer();
    if (container) kids = container->children();
    Event e(added ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    // Listeners run before the object's own hook, and the object before its children.
    obj.dispatchEvent(e);
    if (added) obj.onAddedToStage();
    else obj.onRemovedFromStage();
    // A child that a listener has meanwhile moved out of this container is skipped.
    for (auto& c : kids)
        if (c->parent() == container) notifyStage(*c, added);
}

void DisplayObjectContainer::onAddedToStage() {}

void DisplayObjectContainer::onRemovedFromStage() {}

// Expects the child to be in children_ already. The parent is set first because the dormant state,
// the ancestors' stamps and the stage lookup all go through it.
void DisplayObjectContainer::attach(const Ptr& child) {
    child->parent_ = this;
    child->refreshDormant();
    child->invalidate();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener of ADDED may have removed the child or moved it to another parent; then this
    // container has no stage notice to give.
    if (child->parent_ == this && stage()) notifyStage(*child, true);
}

// Runs while the child is still in the list with its parent set, so listeners can still reach the
// container and the stage.
void DisplayObjectContainer::detach(const Ptr& child) {
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->parent_ == this && stage()) notifyStage(*child, false);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
    if (!child) {
        trace("display: addChild with no object ignored");
        return nullptr;
    }
    // A loop of parents would make the walks up the tree endless.
    if (child.get() == this || (child->isContainer() && child->asContainer()->contains(this))) {
        trace("display: cannot add", child->name(), "inside itself");
        return nullptr;
    }
    if (child->parent_ == this) {  // same parent: just move it
        int cur = getChildIndex(child.get());
        // The child is already counted, so the last place is numChildren() - 1. Re-adding the
        // first of three through addChild passes 3, is clamped to 2 and puts it on top, with no
        // events sent.
        index = std::clamp(index, 0, numChildren() - 1);
        if (cur != index) {
            children_.erase(children_.begin() + cur);
            children_.insert(children_.begin() + index, child);
            invalidate();
        }
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, as listeners told of the removal from the old parent may have changed this
    // list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    attach(child);
    invalidate();
    return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive after it leaves the list, and is what the caller gets.
    Ptr child = children_[index];
    detach(child);
    // Listeners may have moved things around: remove wherever it is now.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a listener already took the child out, its parent pointer may name a new container and
    // must be left alone.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->refreshDormant();
        invalidate();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Both ends are included, and a negative end means the last child. Going backwards keeps the
    // lower indexes valid as children leave.
    for (int i = end; i >= begin && i >= 0; --i) removeChildAt(i);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(std::string_view n) const {
    for (auto& c : children_)
        if (c->name() == n) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int cur = getChildIndex(child);
    if (cur < 0) return;
    // The index is the place after the move: in [A, B, C], moving A to 2 gives [B, C, A].
    index = std::clamp(index, 0, numChildren() - 1);
    if (cur == index) return;
    Ptr c = children_[cur];
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, c);
    invalidate();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i >= 0 && j >= 0) swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren() || i == j) return;
    std::swap(children_[i], children_[j]);
    invalidate();
}

// Puts the listed children at the bottom in the given order and the rest above them in their old
// order. Nulls, objects of other parents and duplicates are passed over: [A, B, C, D] with [C, A,
// C] becomes [C, A, B, D].
void DisplayObjectContainer::putFirst(const std::vector<Ptr>& first) {
    std::unordered_set<const DisplayObject*> placed;
    std::vector<Ptr> order;
    order.reserve(children_.size());
    for (const Ptr& c : first)
        if (c && c->parent() == this && placed.insert(c.get()).second) order.push_back(c);
    for (const Ptr& c : children_)
        if (!placed.contains(c.get())) order.push_back(c);
    if (order == children_) return;
    children_ = std::move(order);
    invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    // Walking up from the object costs only its depth, not a search of the subtree. A container
    // contains itself.
    for (const DisplayObject* o = obj; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void DisplayObjectContainer::refreshBounds() const {
    // A stamp of 0 means nothing has been cached yet.
    if (cachedBoundsStamp_ == boundsStamp() && cachedBoundsStamp_ != 0) return;
    Rect r = contentBounds();
    int depth = 0;
    childBounds_.clear();
    for (auto& c : children_) {
        // A culled child draws nothing: the drawing's bounds leave it out,
        // without asking for its own.
        if (c->culled()) {
            // The empty entry keeps childBounds_ in step with the indexes of children_.
            childBounds_.push_back({});
            continue;
        }
        childBounds_.push_back(c->boundsInParent());
        r = r.united(childBounds_.back());
        // Counts filtered objects along the deepest path: a filtered child holding a filtered
        // grandchild gives 2, and a sibling with 1 does not add to it.
        int d = c->filters().empty() ? 0 : 1;
        if (auto* cc = c->asContainer()) d += cc->filterDepthBelow();
        depth = std::max(depth, d);
    }
    bounds_ = r;
    filterDepth_ = depth;
    cachedBoundsStamp_ = boundsStamp();
}

Rect DisplayObjectContainer::localBounds() const {
    refreshBounds();
    return bounds_;
}

// The reference shows the cached list itself, whose contents are replaced at the next refresh
// after a change.
const std::vector<Rect>& DisplayObjectContainer::childBounds() const {
    refreshBounds();
    return childBounds_;
}

int DisplayObjectContainer::filterDepthBelow() const {
    refreshBounds();
    return filterDepth_;
}

bool DisplayObjectContainer::hitTestContent(Point local, bool shapeFlag) const {
    // Later children are drawn on top, so the search runs from the back and stops at the first
    // hit.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& c = *it;
        if (!c->visible() || c->isMask()) continue;
        // Takes the point into the child's content coordinates, scrolling included, so it can be
        // compared with the scroll rectangle directly.
        Point p = c->fullMatrix().inverted().apply(local);
        if (c->scrollRect() && !c->scrollRect()->contains(p.x, p.y)) continue;
        if (c->mask()) {
            Point g = localToGlobal(local);
            if (!c->mask()->hitTestPoint(g.x, g.y, true)) continue;
        }
        if (c->hitTestContent(p, shapeFlag)) return true;
    }
    // The container's own content lies below its children and is asked last.
    return hitTestOwn(local, shapeFlag);
}

Exposable* DisplayObjectContainer::member(std::string_view n) const {
    // A member of the object itself hides a child of the same name.
    if (Exposable* e = Exposable::member(n)) return e;
    return getChildByName(n).get();
}

std::shared_ptr<DisplayObject> resolveDisplay(const Exposable* root, std::string_view path) {
    auto* object = dynamic_cast<DisplayObject*>(resolvePath(root, path));
    // Gives nullptr if the path ends at something that is no display object, or at one not owned
    // by a shared_ptr.
    return object ? object->weak_from_this().lock() : nullptr;
}

}  // namespace rt
