/*
 * Implements the preventplug functions with parts of the client: a request with an empty body, a
 * built-in skin as the plate, and settings read from ArgsInitVo at each call.
 */
#include "tool/PreventPlugSeam.h"

#include "GameLogic/GameConst/PacketTables.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/ArgsInitVo.h"
#include "view/BuiltInSkins.h"

void preventplug::sendSignal() {
    sendRequest(
        PacketConst::PREVENT_PLUG, [](SendPacket&) {}, "PreventPlugTool");
}

std::shared_ptr<rt::DisplayObject> preventplug::messagePlate() {
    return BuiltInSkins::create(BuiltInSkins::SYSTEM_MSG_BOARDER);
}

int32_t preventplug::sessionDelay() { return ArgsInitVo::instance().preventPlug.delay; }

std::vector<int32_t> preventplug::sessionRoomTypes() { return ArgsInitVo::instance().preventPlug.fbPreventPlugTypes; }
