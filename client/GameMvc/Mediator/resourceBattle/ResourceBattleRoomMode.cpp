/*
 * Supplies the room scene with the rules of the resource battle: who counts as an enemy, when the
 * info panel is on screen and whether leaving needs a question. It works through proxy lookups and
 * facade notifications.
 */
#include "GameMvc/Mediator/resourceBattle/ResourceBattleRoomMode.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

RoomMode::Side ResourceBattleRoomMode::sides(FbSceneMediator&, Role& role, const GeneralVO& general) {
    auto generals = rt::find<GeneralInfosProxy>();
    const std::string own = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).armyGroup : "";
    // Sides follow the corps name alone. A mate's text colour is left as it is; only an enemy's is
    // changed.
    if (coreOf(general).armyGroup == own) return Side::Mate;
    role.setArmyTextColor(FbSceneMediator::OTHER_CORPS_COLOUR);
    return Side::Enemy;
}

void ResourceBattleRoomMode::inFight(FbSceneMediator&, bool fighting) {
    auto& facade = rt::Facade::getInstance();
    // The panel gives way to the fight and is requested again when the fight ends.
    if (fighting) facade.send(EventConst::HIDE_UI, std::string(PANEL));
    else facade.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::RESOURCE_BATTLE_INFO_CONST));
}

bool ResourceBattleRoomMode::asksToLeave(const FbSceneMediator&) const {
    // While the end board is on stage the battle is over, so leaving needs no confirmation.
    auto end = rt::find<BaseUIMediator>(END_BOARD);
    return !(end && end->isStage());
}

void ResourceBattleRoomMode::beforeLeaving(FbSceneMediator&) {
    rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string(PANEL));
}

GAME_ROOM_MODE(ResourceBattleRoomMode)
