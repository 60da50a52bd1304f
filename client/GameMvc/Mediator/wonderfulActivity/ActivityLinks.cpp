/*
 * Shared ways to open boards and post a notice: each one sends a notification through the facade
 * and holds no state of its own.
 */
#include "GameMvc/Mediator/wonderfulActivity/ActivityLinks.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "rt/mvc/Facade.h"
#include "tool/ClientTextSeam.h"

namespace activity_links {

void openBattlefield() {
    UIConstWrapper show(&GameConst::BATTLEFIELDM_CONST, PacketConst::BATTLEFIELD_LIST_GET_ALL_S);
    show.y = centredOnStage(BATTLEFIELD_HEIGHT);
    rt::Facade::getInstance().send(EventConst::SHOW_UI, show);
}

void openFreeForAll() {
    rt::Facade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MESS_FIGHT_SEARCH_BOARD_CONST));
}

void notice(uint32_t text) { rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(text)); }

// Integer arithmetic keeps y on a whole pixel: a difference of 165 gives 82, not 82.5. A board
// taller than the stage gets a negative y.
double centredOnStage(int32_t height) { return double((int32_t(GameConst::STAGE_HEIGHT) - height) >> 1); }

}  // namespace activity_links
