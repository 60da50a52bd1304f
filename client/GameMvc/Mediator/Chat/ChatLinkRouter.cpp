/*
 * Classifies a tapped link by plain text tests and sends the matching request on, returning which
 * kind it was. The tests run in a fixed order and the first match ends the call; the player name
 * comes last because it accepts whatever is left.
 */
#include "GameMvc/Mediator/Chat/ChatLinkRouter.h"

#include <vector>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "rt/core/Event.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"
#include "rt/platform/Platform.h"
#include "tool/StringTool.h"

ChatLinkRouter::Route ChatLinkRouter::route(const std::string& link, rt::Event* tap) const {
    auto& facade = rt::Facade::getInstance();
    if (link.find(OPEN_UI) != std::string::npos) {
        // "openUI|3|12" goes out as the fields "3" and "12".
        const std::string fields = StringTool::replace(link, std::string(OPEN_UI) + "|", "");
        OpenUiLink body;
        for (auto& field : StringTool::split(fields, "|")) body.emplace_back(std::move(field));
        facade.send(EventConst::OPEN_SECRETARY_OPENUI_CMD, std::move(body));
        return Route::BoardLink;
    }
    if (link.find(WEB_PREFIX) != std::string::npos) {
        rt::Platform::get().openURL(link);
        return Route::WebAddress;
    }
    const size_t comma = link.find(',');
    // Without a comma, npos makes this the whole link.
    const std::string first = link.substr(0, comma);
    if (first == CORPS_ADVERTISEMENT) {
        const std::string corps = comma == std::string::npos ? std::string() : link.substr(comma + 1);
        facade.send(PacketConst::CORPS_LIST_OPERATION_S, CorpsListOperation{CorpsListOperation::JOIN, corps});
        return Route::CorpsAdvertisement;
    }
    PlayerMenuRequest menu;
    menu.Name = first;
    if (comma != std::string::npos) {
        const size_t next = link.find(',', comma + 1);
        // "Ann,S2,x" gives name "Ann" and server "S2", the rest being dropped; with no comma the
        // server stays unset and the menu falls back to the player's own.
        menu.Sever = link.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    }
    menu.type = int32_t(type_);
    menu.skin = skin_.lock();
    facade.send(EventConst::CHAT_PLAYER_MENU_SHOW, std::move(menu));
    if (tap) tap->stopPropagation();
    return Route::PlayerMenu;
}
