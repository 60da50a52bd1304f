/*
 * Sends the grenade requests and decides which single prompt the main menu gets. The prompt is
 * worked out anew from the open tabs and the ready states at each checkLogo() call.
 */
#include "GameMvc/Proxy/department/GrenadeProxy.h"

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "tool/ClientTextSeam.h"

// The casts fix the width handed to sendRequest: 16 bits here and in operate(), 32 in getMine(). A
// type above 32767 would turn negative.
void GrenadeProxy::upgrade(uint32_t type) { sendRequest<PacketConst::GRENADE_UPDATE>(int16_t(type), NAME); }

void GrenadeProxy::getMine(uint32_t index) { sendRequest<PacketConst::GRENADE_GET_SOURCE>(int32_t(index), NAME); }

void GrenadeProxy::operate(uint32_t type) { sendRequest<PacketConst::GRENADE_OPERATE>(int16_t(type), NAME); }

void GrenadeProxy::checkLogo() {
    // This value stands when neither branch applies, and is sent all the same, so listeners also
    // learn that nothing is ready.
    MenuPromptChange prompt{MainMenuMsgPromptType::GRENADE, 0, "", nullptr};
    // Powder goes before shells: with both ready, only the powder text is sent. A ready state
    // counts only while its tab is open.
    if (TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB2) && powderReady())
        prompt = {MainMenuMsgPromptType::GRENADE, -1, ClientText::get(POWDER_READY_TEXT), &GameConst::GRENADE_CONST};
    else if (TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB3) && shellReady())
        prompt = {MainMenuMsgPromptType::GRENADE, -1, ClientText::get(SHELL_READY_TEXT), &GameConst::GRENADE_CONST};
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, prompt);
}

GAME_PROXY(GrenadeProxy)
