/*
 * Reads the login answer and picks the next screen: a masked alert on refusal, the main HUD for an
 * existing role, role creation otherwise. The role index stored here is what S_EnterGameCmd later
 * sends.
 */
#include "GameMvc/Command/LoginCommand/Net/R_LoginCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Trace.h"
#include "xmlUtils/InfoXmlUtild.h"

void R_LoginCmd::read(RecvPacket& p) {
    if (!p.readBoolean()) {
        rt::trace("R_LoginCmd: the server refused the login time stamp; the client must be started again");
        AlertOptions alert;
        alert.desc = TEXT_REFUSED;
        alert.isMask = true;
        send(EventConst::SHOW_ALERT, alert);
        return;
    }
    const bool hasRole = p.readBoolean();
    // Both texts are read before the record is touched, so a body that ends early leaves it as it
    // was.
    std::string index, name;
    if (hasRole) {
        index = p.readUTF();
        name = p.readUTF();
    }

    if (hasRole) {
        if (auto generals = rt::find<GeneralInfosProxy>()) {
            coreOf(*generals->selfGeneral()).index = index;
            coreOf(*generals->selfGeneral()).name = name;
        } else {
            // The HUD is still asked for in this case.
            rt::trace("R_LoginCmd: no GeneralInfosProxy registered; the role", index, "is not kept");
        }
        // The event carries a pointer to this shared constant, so the text has to be in place
        // before sending.
        GameConst::MAINUI_CONST.desc = InfoXmlUtild::getBeforeClientInfo(MAINUI_TEXT_ID);
        send(EventConst::SHOW_UI, &GameConst::MAINUI_CONST);
    } else {
        GameConst::CREATE_ROLE_CONST.desc = InfoXmlUtild::getBeforeClientInfo(CREATE_ROLE_TEXT_ID);
        send(EventConst::SHOW_UI, &GameConst::CREATE_ROLE_CONST);
    }
    send(EventConst::HIDE_UI, std::string(LOGIN_MEDIATOR));
}

GAME_COMMAND(R_LoginCmd)
