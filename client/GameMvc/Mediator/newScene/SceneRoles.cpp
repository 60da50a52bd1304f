#include "GameMvc/Mediator/newScene/SceneRoles.h"

#include "rt/mvc/Facade.h"
#include "view/newScene/Role.h"

namespace {

// In the order the active scene is looked for.
constexpr const char* SCENES[] = {"CityMediator", "FieldMediator", "FbSceneMediator"};

}  // namespace

std::shared_ptr<Role> SceneRoles::activeRole(int32_t generalId) {
    for (const char* name : SCENES) {
        auto scene = rt::find<SceneRoles>(name);
        if (scene && scene->inScene()) return scene->getRoleById(generalId);
    }
    return nullptr;
}

std::shared_ptr<Role> SceneRoleList::getRoleById(int32_t generalId) const {
    for (const auto& role : roles_)
        if (role && role->role() && role->role()->id == generalId) return role;
    return nullptr;
}
