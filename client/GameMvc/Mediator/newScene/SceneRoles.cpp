/*
 * Finds figures by general id or player key, and blackens the players near a mount's take-off. The
 * static look-ups walk the scene names in order and put the question to the first scene that is
 * active, through the virtual methods each scene implements. SceneRoleList answers them by
 * searching a plain list.
 */
#include "GameMvc/Mediator/newScene/SceneRoles.h"

#include <cmath>

#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "rt/mvc/Facade.h"
#include "view/newScene/Role.h"

namespace {

// In the order the active scene is looked for.
constexpr const char* SCENES[] = {"CityMediator", "FieldMediator", "FbSceneMediator"};

}  // namespace

std::shared_ptr<Role> SceneRoles::activeRole(int32_t generalId) {
    for (const char* name : SCENES) {
        auto scene = rt::find<SceneRoles>(name);
        // A scene that is not registered is passed over like an inactive one.
        if (scene && scene->inScene()) return scene->getRoleById(generalId);
    }
    return nullptr;
}

std::shared_ptr<Role> SceneRoles::activeRoleByIndex(const std::string& key) {
    for (const char* name : SCENES) {
        auto scene = rt::find<SceneRoles>(name);
        if (scene && scene->inScene()) return scene->getRoleByIndex(key);
    }
    return nullptr;
}

bool SceneRoles::blackenAround(const Role& moving, const std::vector<std::shared_ptr<Role>>& players, const Role* own) {
    if (!moving.role()) return false;
    // Cutting goes towards zero: for x = 100.5 the box runs from -136 to 337, and a figure
    // standing exactly at 337 is outside.
    const double left = std::trunc(moving.x() - Role::BLACK_DISTANCE_X),
                 right = std::trunc(moving.x() + Role::BLACK_DISTANCE_X);
    const double top = std::trunc(moving.y() - Role::BLACK_DISTANCE_Y),
                 bottom = std::trunc(moving.y() + Role::BLACK_DISTANCE_Y);
    bool ownBlackened = false;
    for (const auto& r : players) {
        // Players with an equal mount id are spared, as are figures without a record, which have
        // no mount to compare.
        if (!r || r.get() == &moving || !r->role() || gearOf(*r->role()).mountId >= gearOf(*moving.role()).mountId)
            continue;
        if (r->x() <= left || r->x() >= right || r->y() <= top || r->y() >= bottom) continue;
        r->setBlack();
        if (r.get() == own) ownBlackened = true;
    }
    return ownBlackened;
}

std::shared_ptr<Role> SceneRoleList::getRoleByIndex(const std::string& key) const {
    // If two figures share a key, the one added first is returned.
    for (const auto& role : roles_)
        if (role && role->role() && coreOf(*role->role()).index2 == key) return role;
    return nullptr;
}

std::shared_ptr<Role> SceneRoleList::getRoleById(int32_t generalId) const {
    for (const auto& role : roles_)
        if (role && role->role() && coreOf(*role->role()).id == generalId) return role;
    return nullptr;
}
