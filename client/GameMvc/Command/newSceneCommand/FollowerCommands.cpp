/*
 * Applies changes to the player's general, its followers and its own actor to the figures of
 * whichever scene is shown. The handlers look the scene up again for each note and keep nothing
 * between calls; what lasts is held by the generals' records and by the scene's own hero list.
 * Adding or removing a follower ends at the first scene that takes it, while the skin, VIP, corps
 * and walking updates go to each scene that qualifies.
 */
#include "GameMvc/Command/newSceneCommand/FollowerCommands.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FbSceneCommand/CreateRoomSceneCmd.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "view/newScene/AiRole.h"

namespace {

std::shared_ptr<GeneralInfosProxy> generals() { return rt::find<GeneralInfosProxy>(); }

// The city, the field, in that order: each that is active.
std::vector<std::shared_ptr<BaseSceneMediator>> activeScenes() {
    // The dungeon room is not part of this list, so a handler that also serves the room has to ask
    // activeRoom() itself.
    std::vector<std::shared_ptr<BaseSceneMediator>> out;
    if (auto city = scenes::activeCity()) out.push_back(city);
    if (auto field = scenes::activeField()) out.push_back(field);
    return out;
}

// The dungeon room when it is the scene shown, else null.
std::shared_ptr<FbSceneMediator> activeRoom() {
    auto room = rt::find<FbSceneMediator>();
    return room && room->inScene() ? room : nullptr;
}

}  // namespace

void CreateHeroCmd::run() {
    std::shared_ptr<BaseSceneMediator> scene = scenes::activeCity();
    if (!scene) scene = scenes::activeField();
    auto infos = generals();
    if (!scene || !infos) return;
    // Cleared only after the scene and the proxy are known, so a note that comes too early leaves
    // the existing list as it was.
    scene->heros.clear();
    for (const auto& general : infos->generalsExeptMe()) {
        if (!general) continue;
        fightOf(*general).isFight = false;
        auto hero = std::dynamic_pointer_cast<AiRole>(scene->createRole(general, true));
        if (!hero) continue;
        // A follower starts on the own actor's spot and takes it as its reference. Without an own
        // actor it still joins the list, at the position createRole gave it.
        if (scene->myRole) {
            hero->setPosition(scene->myRole->x(), scene->myRole->y());
            hero->reference = scene->myRole;
        }
        scene->heros.push_back(hero);
    }
}

void AddHeroCmd::run(const GeneralVOPtr& general) {
    // An active city ends the handler before the field or the room is asked.
    if (!general || scenes::activeCity()) return;
    if (auto field = scenes::activeField()) return field->addMyHero(general);
    auto room = activeRoom();
    if (room && room->roomVo && CreateRoomSceneCmd::hasFollowers(room->roomVo->roomType)) room->addMyHero(general);
}

void RemoveHeroCmd::run(const int32_t& generalId) {
    if (scenes::activeCity()) return;
    if (auto field = scenes::activeField()) return field->removeMyHero(generalId);
    if (auto room = activeRoom()) room->removeMyHero(generalId);
}

void UpdataRoleSkinCmd::run(const GeneralVOPtr& general) {
    if (!general) return;
    auto infos = generals();
    const std::string skin = std::to_string(skinIdOf(*general));
    if (auto city = scenes::activeCity()) {
        if (auto figure = city->getRoleById(coreOf(*general).id)) {
            figure->setRole(general);
            // In the city the same skin has two pictures: skin 12 gives "LF_12" for one of the
            // player's other generals, and "LC_12" for the player's own general or for a general
            // the proxy doesn't hold. The own general is told apart by comparing record pointers,
            // not ids.
            const bool follower =
                infos && general != asGeneral(infos->selfGeneral()) && infos->getGeneralById(coreOf(*general).id);
            figure->setUrl((follower ? "LF_" : "LC_") + skin);
        }
    }
    const auto follower = [&](const std::shared_ptr<Role>& figure) {
        if (!figure) return;
        figure->setRole(general);
        figure->setUrl("LF_" + skin);
    };
    if (auto field = scenes::activeField()) follower(field->getRoleById(coreOf(*general).id));
    if (auto room = activeRoom()) follower(room->getRoleById(coreOf(*general).id));
}

void UpdataSelfVipStateCmd::run() {
    auto infos = generals();
    if (!infos) return;
    for (const auto& scene : activeScenes())
        if (scene->myRole) scene->myRole->setIsVip(coreOf(*infos->selfGeneral()).vipLevel > 0);
}

void UpdataSelfArmyGroupCmd::run() {
    auto infos = generals();
    if (!infos) return;
    // The own corps' name, empty without a corps.
    auto corps = rt::find<CorpsInfoProxy>();
    // The record is written before the scenes are visited, so the name is kept even when neither
    // city nor field is active.
    coreOf(*infos->selfGeneral()).armyGroup = corps && corps->vo ? corps->vo->name : std::string();
    for (const auto& scene : activeScenes())
        if (scene->myRole) scene->myRole->setArmyText(coreOf(*infos->selfGeneral()).armyGroup);
}

void AllowKeyMoveRoleCmd::run(const bool& allow) {
    // Takes the city and the field whether active or not, so the one that isn't shown has the same
    // setting when it comes up.
    if (auto city = scenes::city()) city->setAllowKeyBoard(allow);
    if (auto field = scenes::field()) field->setAllowKeyBoard(allow);
}

void ChatBorderClickCommand::run(const rt::Point& point) {
    for (const auto& scene : activeScenes())
        if (scene->allowMove) scene->myRoleMove(point.x, point.y);
    if (auto room = activeRoom(); room && room->allowMove) room->myRoleMove(point.x, point.y);
}

GAME_COMMAND(CreateHeroCmd)
GAME_COMMAND(AddHeroCmd)
GAME_COMMAND(RemoveHeroCmd)
GAME_COMMAND(UpdataRoleSkinCmd)
GAME_COMMAND(UpdataSelfVipStateCmd)
GAME_COMMAND(UpdataSelfArmyGroupCmd)
GAME_COMMAND(AllowKeyMoveRoleCmd)
GAME_COMMAND(ChatBorderClickCommand)
