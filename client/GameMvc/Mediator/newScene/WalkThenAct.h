#pragma once
// "Walk to it, then act", the treasure walk of the field and the room: the
// own role walks to a scene object and the action runs on arrival, or at
// once when the role stands within one step of it already. The action gets
// the object only while it still exists (a box opened or removed meanwhile
// is not acted on).
#include <cmath>
#include <memory>
#include <utility>

#include "view/newScene/Role.h"

namespace walkthenact {

// walk(screenX, y, arrive) is the scene's walk order (myRoleMove); cameraX
// the camera's x, which turns the object's scene x into a screen x.
template <class T, class Walk, class Act>
void reach(const Role& own, const std::shared_ptr<T>& target, double cameraX, Walk&& walk, Act act) {
    std::weak_ptr<T> weak = target;
    Role::ArriveFunction arrive = [weak, act = std::move(act)] {
        if (auto t = weak.lock()) act(t);
    };
    if (std::hypot(target->x() - own.x(), target->y() - own.y()) < own.speed) {
        arrive();
        return;
    }
    walk(target->x() - cameraX, target->y(), std::move(arrive));
}

}  // namespace walkthenact
