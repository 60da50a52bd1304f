/*
 * Handles the server's answer to a role creation. A failure at most sends a hint text and returns,
 * so the creation screen stays open. A success reads all its fields first, stores them in the
 * login and general proxies, and then swaps the creation screen for the HUD. A missing proxy costs
 * only its own fields; the screens change all the same.
 */
#include "GameMvc/Command/LoginCommand/Net/R_CreateRoleCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Session.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/login/CreateRoleMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "xmlUtils/InfoXmlUtild.h"

void R_CreateRoleCmd::read(RecvPacket& packet) {
    if (!packet.readBoolean()) {
        const int8_t code = packet.readByte();
        if (code == 1) send(EventConst::CREATE_ROLE_ERROR, ClientText::get(TEXT_NAME_TAKEN));
        else if (code == 2) send(EventConst::CREATE_ROLE_ERROR, ClientText::get(TEXT_NAME_REFUSED));
        return;
    }
    const std::string index = packet.readStr();
    const std::string name = packet.readStr();
    const int32_t generalId = packet.readInt();

    if (auto login = rt::find<LoginProxy>()) {
        login->setFirstLogin(true);
        login->setCreateId(generalId);
    } else {
        rt::trace("R_CreateRoleCmd: no LoginProxy registered; the first login is not marked");
    }
    if (auto generals = rt::find<GeneralInfosProxy>()) {
        coreOf(*generals->selfGeneral()).index = index;
        coreOf(*generals->selfGeneral()).name = name;
    } else {
        rt::trace("R_CreateRoleCmd: no GeneralInfosProxy registered; the new role's index is not kept");
    }
    send(EventConst::HIDE_UI, std::string(CreateRoleMediator::NAME));
    // SHOW_UI carries a pointer to this shared constant, so the text must be in place before the
    // notification goes out. It stays set afterwards.
    GameConst::MAINUI_CONST.desc = InfoXmlUtild::getBeforeClientInfo(TEXT_LOADING_HUD);
    send(EventConst::SHOW_UI, &GameConst::MAINUI_CONST);
}

GAME_COMMAND(R_CreateRoleCmd)
