/*
 * Turns raw pointer and key input into events on the display tree. A pointer call stores the
 * position and hit-tests the tree from the top down; press and move also bring the over state up
 * to date before their own event, and a release is matched with the remembered press to make a
 * click. Objects remembered between calls are held weakly, so the stage keeps none of them alive,
 * while strong references hold a target as its listeners run. Key input goes to the focused
 * object, or to the stage.
 */
#include "rt/display/Stage.h"

#include <algorithm>

#include "rt/core/Contained.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"

namespace rt {

namespace {

// Input is work the loop runs for the program: a listener that fails is
// written as one diagnostic line ("runtime: click failed: ...") and the
// stage goes on with the rest of the input. A failed dispatch counts as
// prevented.
bool deliver(EventDispatcher& target, Event& e) {
    bool allowed = true;
    if (!contained(e.type().c_str(), [&] { allowed = target.dispatchEvent(e); })) return false;
    return allowed;
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) { setName("stage"); }

Stage::~Stage() = default;

void Stage::resize(int width, int height) {
    // The size is stored before the event, so listeners read the new one.
    width_ = width;
    height_ = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

double Stage::frameRate() const { return Runtime::get().frameRate(); }
void Stage::setFrameRate(double fps) { Runtime::get().setFrameRate(fps); }

InteractiveObject* Stage::focus() const {
    auto f = focus_.lock();
    // The cast holds because setFocus(), the only writer of focus_, takes an InteractiveObject.
    return f ? static_cast<InteractiveObject*>(f.get()) : nullptr;
}

void Stage::setFocus(InteractiveObject* obj) {
    InteractiveObject* old = focus();
    if (old == obj) return;
    auto oldRef = focus_.lock();
    // The focus changes hands before either event is sent, so a FOCUS_OUT listener that asks for
    // focus() gets the new object. oldRef keeps the old one alive until then.
    focus_.reset();
    if (obj) focus_ = obj->self();
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT, obj);
        deliver(*old, out);
    }
    if (obj) {
        FocusEvent in(FocusEvent::FOCUS_IN, old);
        deliver(*obj, in);
    }
}

bool Stage::focusIsTextInput() const {
    auto* f = focus();
    // An input field taken off this stage can still be in focus_, hence the stage check.
    return f && f->isTextInput() && f->stage() == this;
}

std::shared_ptr<InteractiveObject> Stage::strongRef(InteractiveObject* o) const {
    if (!o) return nullptr;
    return std::static_pointer_cast<InteractiveObject>(o->shared_from_this());
}

// Deepest visible object under the point. Shapes and bitmaps report a hit
// without a target; the nearest enabled interactive ancestor takes it.
// A container with mouseChildren off takes every hit inside it; an object
// with mouseEnabled off lets the point through to what lies below.
Stage::Hit Stage::findTarget(const DisplayObject& obj, Point global) const {
    // The result has three forms: {} is a miss, {true, nullptr} means content was hit but nothing
    // here takes it, and {true, target} ends the search.
    if (!obj.visible() || obj.isMask()) return {};
    Point local = obj.globalToLocal(global);
    if (obj.scrollRect() && !obj.scrollRect()->contains(local.x, local.y)) return {};
    if (obj.mask() && !obj.mask()->hitTestPoint(global.x, global.y, true)) return {};

    auto* container = obj.asContainer();
    auto* interactive = obj.isInteractive() ? static_cast<const InteractiveObject*>(&obj) : nullptr;
    auto* sprite = obj.drawKind() == DrawKind::Sprite ? static_cast<const Sprite*>(&obj) : nullptr;
    // A hit area replaces both the sprite's drawing and its children: a point inside it goes to
    // this sprite even where a child button lies, and a point outside it misses them all.
    if (sprite && sprite->hitArea()) {
        bool inArea = sprite->hitArea()->hitTestPoint(global.x, global.y, true);
        if (!inArea) return {};
        if (!interactive->mouseEnabled()) return {};
        return {true, const_cast<InteractiveObject*>(interactive)};
    }
    if (container) {
        if (!container->mouseChildren()) {
            if (!obj.hitTestContent(local, true)) return {};
            return {true, interactive->mouseEnabled() ? const_cast<InteractiveObject*>(interactive) : nullptr};
        }
        const auto& kids = container->children();
        // Backwards, so that of two overlapping children the later one wins.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Hit h = findTarget(**it, global);
            if (h.target) return h;
            if (h.hit) {
                // Non-interactive content of a child: the child's nearest
                // enabled interactive object takes it. If the child is an
                // interactive object that refuses input, keep looking below.
                if ((*it)->isInteractive()) continue;
                if (interactive->mouseEnabled()) return {true, const_cast<InteractiveObject*>(interactive)};
                // The parent's loop sees an interactive child with a hit but no target and looks
                // further below. A Shape inside a Sprite with mouseEnabled off therefore does not
                // block a button behind that Sprite.
                return {true, nullptr};
            }
        }
        // The container's own drawing is tried last, after every child has let the point through.
        if (obj.hitTestOwn(local, true)) {
            if (interactive->mouseEnabled()) return {true, const_cast<InteractiveObject*>(interactive)};
            return {};
        }
        return {};
    }
    if (!obj.hitTestOwn(local, true)) return {};
    if (interactive) {
        if (!interactive->mouseEnabled()) return {};
        return {true, const_cast<InteractiveObject*>(interactive)};
    }
    return {true, nullptr};
}

InteractiveObject* Stage::hitTarget(double x, double y) {
    // The result is never null: where nothing takes the point, or a bare Shape directly on the
    // stage is hit, the stage itself is the target.
    Point g{x, y};
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = findTarget(**it, g);
        if (h.target) return h.target;
        if (h.hit && !(*it)->isInteractive()) return this;
    }
    return this;
}

void Stage::dispatchMouse(InteractiveObject* target, const char* type, bool bubbles, int delta) {
    if (!target) return;
    MouseEvent e(type, bubbles, pointer_.x, pointer_.y);
    Point local = target->globalToLocal(pointer_);
    e.localX = local.x;
    e.localY = local.y;
    // pointerDown() and pointerUp() set down_ before dispatching, so MOUSE_DOWN carries true and
    // MOUSE_UP false.
    e.buttonDown = down_;
    e.delta = delta;
    deliver(*target, e);
}

void Stage::updateOver(InteractiveObject* target) {
    auto prev = overTarget_.lock();
    InteractiveObject* old = prev ? static_cast<InteractiveObject*>(prev.get()) : nullptr;
    if (old == target) return;
    auto keepNew = strongRef(target);
    overTarget_.reset();
    if (target) overTarget_ = target->self();
    // Ancestor chains, to send rollOut/rollOver only to objects really left
    // or entered.
    auto chain = [](DisplayObject* o) {
        // Strong references, so listeners may rearrange the tree while the chains are walked.
        std::vector<std::shared_ptr<DisplayObject>> c;
        for (; o; o = o->parent()) c.push_back(o->self());
        return c;
    };
    // Moving from button A to button B in the same panel sends MOUSE_OUT and ROLL_OUT to A, then
    // MOUSE_OVER and ROLL_OVER to B. The panel is in both chains and gets no roll event of its
    // own.
    auto oldChain = chain(old), newChain = chain(target);
    auto inChain = [](const std::vector<std::shared_ptr<DisplayObject>>& c, DisplayObject* o) {
        return std::any_of(c.begin(), c.end(), [&](auto& p) { return p.get() == o; });
    };
    if (old) {
        dispatchMouse(old, MouseEvent::MOUSE_OUT, true);
        for (auto& o : oldChain)
            if (!inChain(newChain, o.get()) && o->isInteractive())
                dispatchMouse(static_cast<InteractiveObject*>(o.get()), MouseEvent::ROLL_OUT, false);
    }
    if (target) {
        dispatchMouse(target, MouseEvent::MOUSE_OVER, true);
        // Entered objects are told from the outermost inwards, the reverse of the ROLL_OUT order.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, it->get()) && (*it)->isInteractive())
                dispatchMouse(static_cast<InteractiveObject*>(it->get()), MouseEvent::ROLL_OVER, false);
    }
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    down_ = true;
    auto target = strongRef(hitTarget(x, y));
    // A touch can press without a move before it; this way the over events still come ahead of
    // MOUSE_DOWN.
    updateOver(target.get());
    pressTarget_ = target ? target->self() : std::weak_ptr<DisplayObject>();
    // A press outside an input field takes the focus away from it.
    if (focusIsTextInput() && target.get() != focus()) setFocus(target->isTextInput() ? target.get() : nullptr);
    else if (target && target->isTextInput()) setFocus(target.get());
    // Sent after the focus change, so a listener that sets the focus itself has the last word.
    dispatchMouse(target.get(), MouseEvent::MOUSE_DOWN, true);
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    down_ = false;
    // The dragged sprite is moved first, so the hit test sees it where it is dropped.
    updateDrag();
    auto target = strongRef(hitTarget(x, y));
    auto press = pressTarget_.lock();
    pressTarget_.reset();
    dispatchMouse(target.get(), MouseEvent::MOUSE_UP, true);
    if (press && press.get() == target.get()) {
        const double now = Runtime::get().nowMs();
        const bool twice =
            target->doubleClickEnabled() && lastClick_.lock() == press && now - lastClickMs_ <= DOUBLE_CLICK_MS;
        // Cleared by each click, so a double click leaves nothing to pair with. With double clicks
        // enabled, clicks on one object at 0, 300 and 500 ms give CLICK, DOUBLE_CLICK, CLICK.
        lastClick_.reset();
        if (twice) {
            dispatchMouse(target.get(), MouseEvent::DOUBLE_CLICK, true);
        } else {
            if (target->doubleClickEnabled()) {
                lastClick_ = press;
                lastClickMs_ = now;
            }
            dispatchMouse(target.get(), MouseEvent::CLICK, true);
        }
    } else if (press && press->stage() == this) {
        dispatchMouse(static_cast<InteractiveObject*>(press.get()), MouseEvent::RELEASE_OUTSIDE, false);
    }
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    updateDrag();
    auto target = strongRef(hitTarget(x, y));
    updateOver(target.get());
    dispatchMouse(target.get(), MouseEvent::MOUSE_MOVE, true);
}

void Stage::pointerLeave() {
    auto over = overTarget_.lock();
    // The chain of the object under the pointer ends at the stage, which
    // then gets its rollOut with the others; otherwise it gets one alone.
    const bool stageInChain = over && (over.get() == this || over->stage() == this);
    // stageInChain must be worked out before this call, which clears overTarget_ and runs
    // listeners that may change the tree.
    updateOver(nullptr);
    if (!stageInChain) dispatchMouse(this, MouseEvent::ROLL_OUT, false);
}

void Stage::wheel(double x, double y, int delta) {
    pointer_ = {x, y};
    auto target = strongRef(hitTarget(x, y));
    dispatchMouse(target.get(), MouseEvent::MOUSE_WHEEL, true, delta);
}

bool Stage::keyDown(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift, bool alt) {
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
    e.ctrlKey = ctrl;
    e.shiftKey = shift;
    e.altKey = alt;
    auto f = focus_.lock();
    // A focused object that is no longer on this stage gets no keys; the stage takes them instead.
    EventDispatcher* target = (f && f->stage() == this) ? static_cast<EventDispatcher*>(f.get()) : this;
    return deliver(*target, e);
}

bool Stage::keyUp(uint32_t keyCode, uint32_t charCode) {
    KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode);
    auto f = focus_.lock();
    EventDispatcher* target = (f && f->stage() == this) ? static_cast<EventDispatcher*>(f.get()) : this;
    return deliver(*target, e);
}

void Stage::beginDrag(Sprite* s, bool lockCenter, std::optional<Rect> bounds) {
    Drag d;
    d.sprite = s->self();
    d.bounds = bounds;
    if (!lockCenter && s->parent()) {
        Point p = s->parent()->globalToLocal(pointer_);
        // The offset keeps the grabbed spot under the pointer: a sprite at x 100 grabbed at 130
        // stores -30, and a pointer at 150 then puts it at 120.
        d.offset = {s->x() - p.x, s->y() - p.y};
    }
    // There is one drag at a time; a new one replaces the last.
    drag_ = d;
    updateDrag();
}

void Stage::endDrag(Sprite* s) {
    // A sprite that is not the one being dragged cannot end the drag.
    if (drag_ && drag_->sprite.lock().get() == s) drag_.reset();
}

void Stage::updateDrag() {
    if (!drag_) return;
    auto s = drag_->sprite.lock();
    // A sprite that was destroyed or has lost its parent ends the drag here.
    if (!s || !s->parent()) {
        drag_.reset();
        return;
    }
    Point p = s->parent()->globalToLocal(pointer_);
    double nx = p.x + drag_->offset.x, ny = p.y + drag_->offset.y;
    if (drag_->bounds) {
        const Rect& b = *drag_->bounds;
        // std::clamp needs its low end not above its high end. If b.x is 50 and right() is 40, the
        // range shrinks to the single point 50.
        nx = std::clamp(nx, b.x, std::max(b.x, b.right()));
        ny = std::clamp(ny, b.y, std::max(b.y, b.bottom()));
    }
    s->setPosition(nx, ny);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    // The stage runs the drag, so off the stage this does nothing.
    if (Stage* st = stage()) st->beginDrag(this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* st = stage()) st->endDrag(this);
}

bool Stage::openURL(const std::string& url) {
    if (urlOpener_) return urlOpener_(url);
    trace("stage: no platform shows this stage; the address is not opened");
    return false;
}

}  // namespace rt
