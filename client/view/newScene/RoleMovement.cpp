// How a scene actor walks: planning a walk to a point of the walk mask, the
// time-scaled step of every scene tick with its wall push and slide,
// arrival, and walking by the arrow keys (see Role.h).
#include <cmath>
#include <limits>

#include "VO/GeneralPlace.h"
#include "rt/core/Event.h"
#include "rt/display/BitmapData.h"
#include "tool/BitmapDataTool.h"
#include "view/newScene/Role.h"

namespace {

double distance(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

int cellOf(double v) { return static_cast<int>(std::trunc(v / Role::GRID_WIDTH)); }

}  // namespace

bool Role::walkable(double px, double py) const {
    if (!hitTestZone || !std::isfinite(px) || !std::isfinite(py)) return false;
    const double tx = std::trunc(px), ty = std::trunc(py);
    if (tx < 0 || ty < 0 || tx >= hitTestZone->width() || ty >= hitTestZone->height()) return false;
    return BitmapDataTool::hitTest(*hitTestZone, static_cast<int>(tx), static_cast<int>(ty));
}

// ---------------------------------------------------------------- planning

bool Role::readyMove(double tx, double ty, bool scroll, ArriveFunction arriveFunction) {
    if (!walkable(tx, ty)) return false;
    const double d = distance(x(), y(), tx, ty);
    if (d < speed) {
        if (arriveFunction) arriveFunction();
        return false;
    }
    if (!(speed > 0)) return false;  // a standing speed could never get there
    const AStar::Cell start{cellOf(x()), cellOf(y())}, end{cellOf(tx), cellOf(ty)};
    AStar::Path path;
    if (hotPointCheck(tx, ty, d)) {
        path = {start, end};
    } else {
        if (!aStar) return false;
        auto found = aStar->find(start.x, start.y, end.x, end.y);
        if (!found) return false;
        path = std::move(*found);
    }
    arriveFuc_ = std::move(arriveFunction);
    return startMove(std::move(path), tx, ty, scroll);
}

// The straight line from the actor to (tx, ty), probed every `speed` px;
// the start point and the last stretch shorter than `speed` are not
// probed (the target itself was).
bool Role::hotPointCheck(double tx, double ty, double d) const {
    const double vx = (tx - x()) * speed / d, vy = (ty - y()) * speed / d;
    double px = x(), py = y();
    while (distance(px, py, tx, ty) >= speed) {
        px += vx;
        py += vy;
        if (!walkable(px, py)) return false;
    }
    return true;
}

bool Role::startMove(AStar::Path path, double tx, double ty, bool scroll) {
    tPoint_ = {tx, ty};
    if (path.empty() || distance(x(), y(), tx, ty) < speed) return false;
    if (role()) {
        placeOf(*role()).tx = tx;
        placeOf(*role()).ty = ty;
    }
    rIndex_ = 0;
    index_ = 1;
    inRowState_ = 0;
    path_ = std::move(path);
    isScroll_ = scroll;
    resetProgress();
    run();
    return true;
}

// ---------------------------------------------------------------- ticks

bool Role::onFrame() {
    switch (state) {
    case -1: return false;
    case 1: return rIndex_ == index_ ? moveToTarget() : lookForTarget();
    case 2: return keyBoardMove();
    default: idleDuties(state == 0); return false;
    }
}

bool Role::lookForTarget() {
    // Each turn either chooses or moves index on; the path bounds it.
    for (;;) {
        if (path_.size() == 1 && index_ == 1) {
            curPoint_ = tPoint_;
            break;
        }
        if (index_ >= path_.size()) {
            stopMove();
            return false;
        }
        if (checkInRow(index_)) {
            ++index_;
            continue;
        }
        const AStar::Cell& cell = path_[index_];
        curPoint_ =
            index_ == path_.size() - 1 ? tPoint_ : rt::Point{double(cell.x * GRID_WIDTH), double(cell.y * GRID_WIDTH)};
        break;
    }
    inRowState_ = 0;
    rIndex_ = index_;
    resetProgress();
    return moveToTarget();
}

// Whether the cell at i is skipped: it continues a run of cells in one
// column (run axis 1) or one row (run axis 2) into the next cell.
bool Role::checkInRow(size_t i) {
    if (i + 1 >= path_.size()) return false;
    const AStar::Cell& a = path_[i];
    const AStar::Cell& b = path_[i + 1];
    if (b.x == a.x && (inRowState_ == 0 || inRowState_ == 1)) {
        inRowState_ = 1;
        return true;
    }
    if (b.y == a.y && (inRowState_ == 0 || inRowState_ == 2)) {
        inRowState_ = 2;
        return true;
    }
    return false;
}

bool Role::inCameraWindow(double nx) const {
    auto camera = screenComp.lock();
    // Without a camera the whole scene counts as in view.
    if (!camera || !camera->scrollRect()) return true;
    const rt::Rect& view = *camera->scrollRect();
    return nx + HALF_WIDTH - view.x < view.width && nx - HALF_WIDTH - view.x > 0;
}

bool Role::moveToTarget() {
    const double now = rt::Runtime::get().nowMs();
    double step = lastTime_ > 0 ? (now - lastTime_) / TICK_MS * speed : speed;
    step = std::min(step, HALF_WIDTH);
    lastTime_ = now;
    const double d = distance(x(), y(), curPoint_.x, curPoint_.y);
    bool blocked = false;
    if (d >= step) {
        const double r = step / d;
        const double hx = curPoint_.x - x();
        if (hx > 1) face(true);
        else if (hx < -1) face(false);
        double nx = x() + hx * r, ny = y() + (curPoint_.y - y()) * r;
        if (inCameraWindow(nx)) {
            const bool right = facingRight();
            const double edge = right ? HALF_WIDTH : -HALF_WIDTH;
            for (int count = 0; count <= MAX_PUSH && !walkable(nx + edge, ny); ++count) {
                nx += right ? -1 : 1;
                blocked = true;
            }
            if (blocked && std::abs(ny - y()) < SLIDE) {
                const double fx = nx + edge;
                if (walkable(fx, ny + SLIDE)) ny += SLIDE;
                else if (walkable(fx, ny - SLIDE)) ny -= SLIDE;
            }
        }
        setPosition(nx, ny);
    }
    if (blocked ? d < HALF_WIDTH : d < step) {
        ++index_;
        return isScroll_;
    }
    if (blocked) {
        // Progress is a new closest distance or sliding on to a new height;
        // pushing in place or sliding to and fro is not.
        const bool closer = d < bestDistance_ - 0.5;
        const bool further = y() < lowY_ - 0.5 || y() > highY_ + 0.5;
        bestDistance_ = std::min(bestDistance_, d);
        lowY_ = std::min(lowY_, y());
        highY_ = std::max(highY_, y());
        if (closer || further) stuckTicks_ = 0;
        else if (++stuckTicks_ >= STUCK_TICKS) {
            giveUpWalk();
            return false;
        }
    } else {
        stuckTicks_ = 0;
    }
    return isScroll_;
}

void Role::resetProgress() {
    bestDistance_ = std::numeric_limits<double>::infinity();
    lowY_ = highY_ = y();
    stuckTicks_ = 0;
}

// A wall the push cannot clear: the walk ends where the actor stands.
void Role::giveUpWalk() {
    arriveFuc_ = nullptr;
    if (isScroll_) {
        rt::Event e(MOVE_OVER);
        dispatchEvent(e);
    }
    stand();
}

void Role::stopMove() {
    setPosition(tPoint_.x, tPoint_.y);
    if (isScroll_) {
        rt::Event e(MOVE_OVER);
        dispatchEvent(e);
    }
    stand();
    if (arriveFuc_) {
        auto arrive = std::move(arriveFuc_);
        arriveFuc_ = nullptr;
        arrive();
    }
}

// ---------------------------------------------------------------- keys

void Role::keyStartMove(int dx, int dy, bool scroll) {
    if ((dx != 0 && dx == speedX_) || (dy != 0 && dy == speedY_)) return;  // key repeat
    isScroll_ = scroll;
    auto axis = [](int current, int pressed) { return current == 0 || pressed == 0 ? current + pressed : pressed; };
    speedX_ = axis(speedX_, dx);
    speedY_ = axis(speedY_, dy);
    if (isScroll_) {
        rt::Event e(MOVE_OVER);
        dispatchEvent(e);
    }
    keyRun();
}

void Role::stopKeyMove(int dx, int dy) {
    if ((dx > 0 && speedX_ > 0) || (dx < 0 && speedX_ < 0)) speedX_ = 0;
    if ((dy > 0 && speedY_ > 0) || (dy < 0 && speedY_ < 0)) speedY_ = 0;
    if (state == 2 && speedX_ == 0 && speedY_ == 0) stand();
}

bool Role::keyBoardMove() {
    if (speedX_ > 0) face(true);
    else if (speedX_ < 0) face(false);
    const double now = rt::Runtime::get().nowMs();
    const double factor = lastTime_ > 0 ? std::min((now - lastTime_) / TICK_MS, MAX_KEY_FACTOR) : 1;
    double mx = factor * speedX_ * speed, my = factor * speedY_ * speed;
    if (mx != 0 && my != 0) {
        mx *= SQRT_2;
        my *= SQRT_2;
    }
    lastTime_ = now;
    const double cx = x() + mx, cy = y() + my;
    auto fits = [this](double px, double py) {
        return walkable(px, py) && walkable(px + HALF_WIDTH, py) && walkable(px - HALF_WIDTH, py);
    };
    if (fits(cx, cy)) {
        setPosition(cx, cy);
        return isScroll_;
    }
    // Across the walking direction: down (right) first, then up (left).
    const bool acrossY = speedX_ != 0;
    for (int sign : {1, -1})
        for (int k = 1; k <= KEY_SEARCH; ++k) {
            const double px = acrossY ? cx : cx + sign * k, py = acrossY ? cy + sign * k : cy;
            if (fits(px, py)) {
                setPosition(px, py);
                return isScroll_;
            }
        }
    return isScroll_;
}
