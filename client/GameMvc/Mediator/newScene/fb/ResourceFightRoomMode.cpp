/*
 * Connects the room scene's hooks to the roster and the info panel. Every hook does nothing until
 * the roster exists and its gameStart is set, so figures made earlier get no side line from here.
 */
#include "GameMvc/Mediator/newScene/fb/ResourceFightRoomMode.h"

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/ResouceInfoMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/mvc/Facade.h"
#include "view/newScene/Role.h"

namespace {

// Null means no roster or no start yet, so callers need a single test.
std::shared_ptr<TeamMemberProxy> started() {
    auto roster = rt::find<TeamMemberProxy>();
    return roster && roster->gameStart ? roster : nullptr;
}

}  // namespace

void ResourceFightRoomMode::ownRoleMade(FbSceneMediator&, Role& own) {
    if (auto roster = started()) own.setDescText(roster->myTeamStr());
}

void ResourceFightRoomMode::rosterRoleMade(FbSceneMediator&, Role& role, bool enemy) {
    if (auto roster = started()) role.setDescText(enemy ? roster->enminerTeamStr() : roster->myTeamStr());
}

void ResourceFightRoomMode::countdownRedraw(FbSceneMediator&) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster || !roster->gameStart) return;
    if (auto info = rt::find<ResouceInfoMediator>()) info->updataResource();
}

bool ResourceFightRoomMode::flagCountRedraw(FbSceneMediator& scene) {
    auto info = rt::find<ResouceInfoMediator>();
    auto* view = scene.viewContainer();
    // False also covers an info panel whose view is not bound yet.
    if (!started() || !info || !info->viewComponent() || !view) return false;
    info->updataFlagNum();
    // The resource lines are written only as the panel goes on screen; while it stays there,
    // countdownRedraw refreshes them.
    if (const auto& panel = info->viewComponent(); !panel->parent()) {
        info->updataResource();
        view->addChild(panel);
    }
    return true;
}

GAME_ROOM_MODE(ResourceFightRoomMode)
