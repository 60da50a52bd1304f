/*
 * Keeps at most one child on show, picked from the looks by two flags, pointer over and pressed,
 * that the constructor's mouse listeners maintain. The listeners, the look setters and
 * setEnabled() all go through show(), which turns a state into a look with look() and swaps the
 * child if it differs.
 */
#include "rt/skin/SimpleButton.h"

namespace rt {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::ROLL_OVER, [this](Event&) {
        pointerOver_ = true;
        show(pressed_ ? "down" : "over");
    });
    // pressed_ stays set here, so rolling back in with the button still held shows the down look
    // again.
    addEventListener(MouseEvent::ROLL_OUT, [this](Event&) {
        pointerOver_ = false;
        show("up");
    });
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
        pressed_ = true;
        show("down");
    });
    addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
        pressed_ = false;
        show(pointerOver_ ? "over" : "up");
    });
    addEventListener(MouseEvent::RELEASE_OUTSIDE, [this](Event&) {
        pressed_ = false;
        show("up");
    });
    show("up");
}

std::shared_ptr<DisplayObject> SimpleButton::look(const std::string& state) const {
    if (state == "down") return down_ ? down_ : over_ ? over_ : up_;
    if (state == "over") return over_ ? over_ : up_;
    return up_;
}

void SimpleButton::show(const std::string& state) {
    state_ = enabled_ ? state : "up";
    auto want = look(state_);
    // Two states can share a look, as over does with up when there is no over look; the child then
    // stays in place.
    if (numChildren() == 1 && getChildAt(0) == want) return;
    removeChildren();
    if (want) addChild(want);
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> s) {
    up_ = std::move(s);
    show(state_);
}

void SimpleButton::setOverState(std::shared_ptr<DisplayObject> s) {
    over_ = std::move(s);
    show(state_);
}

void SimpleButton::setDownState(std::shared_ptr<DisplayObject> s) {
    down_ = std::move(s);
    show(state_);
}

void SimpleButton::setEnabled(bool v) {
    // The flags are kept up to date while disabled, so enabling goes straight to the look that
    // fits the pointer.
    enabled_ = v;
    show(v ? (pressed_ ? "down" : pointerOver_ ? "over" : "up") : "up");
}

bool SimpleButton::hitTestContent(Point local, bool shapeFlag) const {
    const auto& area = hit_ ? hit_ : up_;
    if (!area) return false;
    // Undoes the area's own placement: with the area at x = 10, local x = 15 is tested as 5.
    Point p = area->fullMatrix().inverted().apply(local);
    return area->hitTestContent(p, shapeFlag);
}

}  // namespace rt
