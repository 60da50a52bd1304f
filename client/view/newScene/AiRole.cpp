/*
 * Walks a hero after its leader: on each frame followStep() first adjusts AiState to whether the
 * leader is walking, then lets states 1, 2 and 5 pick a target for readyMove(). When the figure is
 * told to stand, stand() moves the state on or, in state 0, may set off again. The leader is held
 * weakly, and without it the step does nothing.
 */
#include "view/newScene/AiRole.h"

#include <algorithm>
#include <cmath>

#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "tool/PointTool.h"

namespace {

bool walking(const Role& r) { return r.state == 1 || r.state == 2; }

rt::Point seatOffset(const GeneralVOPtr& vo) {
    // A missing record counts as seat 0, and a seat past the end of the table gets a zero offset.
    const size_t seat = vo ? placeOf(*vo).seatID : 0;
    return seat < PointTool::L_Points.size() ? PointTool::L_Points[seat] : rt::Point{};
}

}  // namespace

bool AiRole::onFrame() {
    followStep();
    return Role::onFrame();
}

void AiRole::followStep() {
    auto leader = reference.lock();
    if (!leader) return;
    if (AiState != -1 && AiState != 5 && AiState != 6 && AiState != 7) {
        if (walking(*leader)) {
            if (AiState != 0) AiState = 1;
        } else if (AiState == 0 || AiState == 1) {
            AiState = 2;
        }
    }
    switch (AiState) {
    case 1: chooseFollowPoint(*leader); break;
    case 2: goToFormationSeat(*leader); break;
    case 5: goToFightSeat(*leader); break;
    default: break;
    }
}

// With the leader at 500 facing right and the follower at 450, the point falls between 450 and
// 600. With the follower at 700 the range runs from 700 back toward 600, which chooseFollowPoint()
// turns down.
double AiRole::followingX(const Role& leader) {
    const double lx = leader.x();
    if (leader.facingRight()) {
        const double low = std::max(lx - HERO_RANGE_X, x());
        return std::trunc(low + (lx + HERO_RANGE_X - low) * random());
    }
    const double high = std::min(lx + HERO_RANGE_X, x());
    return std::trunc(high - (high + HERO_RANGE_X - lx) * random());
}

void AiRole::chooseFollowPoint(const Role& leader) {
    stand();
    const double fx = followingX(leader);
    const double fy = y() + (leader.y() - y()) * random();
    // Only when the follower is more than 100 px ahead of the leader.
    if (leader.facingRight() ? fx < x() : fx > x()) return;
    AiState = 0;
    if (!readyMove(fx, fy)) AiState = 1;
}

bool AiRole::goOnRun(const Role& leader) {
    const double fx = followingX(leader);
    const double r = random();
    const double fy =
        std::max(0.0, std::trunc(leader.y() > y() ? leader.y() + r * HERO_RANGE_Y : leader.y() - r * HERO_RANGE_Y));
    if (readyMove(fx, fy)) return true;
    AiState = 1;
    return false;
}

void AiRole::stand() {
    if (state == 0 || state == 99) return;
    switch (AiState) {
    case 0: {
        auto leader = reference.lock();
        // When goOnRun() finds a new point this returns before Role::stand(), so the hero walks on
        // without standing first.
        if (leader && walking(*leader) && goOnRun(*leader)) return;
        Role::stand();
        AiState = 1;
        return;
    }
    case 3:
        Role::stand();
        AiState = 4;
        return;
    case 6:
        Role::stand();
        AiState = 7;
        return;
    default: Role::stand(); return;
    }
}

rt::Point AiRole::seatTarget(const Role& leader) const {
    const rt::Point own = seatOffset(role()), lead = seatOffset(leader.role());
    rt::Point base = leader.position();
    if (const auto& vo = leader.role(); vo && std::isfinite(placeOf(*vo).tx) && std::isfinite(placeOf(*vo).ty))
        base = {placeOf(*vo).tx, placeOf(*vo).ty};
    // Offsets of (-80, 40) for this hero and (-20, 10) for the leader, with a base of (500, 300),
    // give (440, 330).
    return {std::trunc(own.x - lead.x + base.x), std::trunc(own.y - lead.y + base.y)};
}

rt::Point AiRole::getNearPoint(rt::Point point) const {
    const double d = std::hypot(point.x - x(), point.y - y());
    // A zero distance has no direction and would divide by zero below.
    if (d == 0) return point;
    const double k = HALF_WIDTH / d;
    return {point.x - (point.x - x()) * k, point.y - (point.y - y()) * k};
}

void AiRole::goToFormationSeat(const Role& leader) {
    Role::stand();
    rt::Point target = seatTarget(leader);
    if (std::hypot(target.x - x(), target.y - y()) < speed) {
        setPosition(target.x, target.y);
        AiState = 4;
        return;
    }
    for (int i = 0; i < SEAT_TRIES; ++i) {
        if (readyMove(target.x, target.y)) {
            // Each refused target is moved nearer before the next try; success on the last try
            // leaves state 2, so the seat is sought again on the next tick.
            AiState = i < SEAT_TRIES - 1 ? 3 : 2;
            return;
        }
        target = getNearPoint(target);
    }
    AiState = 2;  // the next tick starts over
}

void AiRole::goToFightSeat(const Role& leader) {
    Role::stand();
    const rt::Point target = seatTarget(leader);
    if (std::hypot(target.x - x(), target.y - y()) < speed) {
        setPosition(target.x, target.y);
        AiState = 7;
        return;
    }
    // Unlike the formation seat, a refused fight seat gets no nearer target; state 5 stays and the
    // next tick asks again.
    AiState = readyMove(target.x, target.y) ? 6 : 5;
}

void AiRole::removeSelf() {
    AiState = -1;
    reference.reset();
    Role::removeSelf();
}
