#include "GameMvc/Command/R_PreventPlugLockCmd.h"

#include "GameLogic/GameConst/PacketTables.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/ArgsInitVo.h"
#include "tool/PreventPlugTool.h"
#include "view/BuiltInSkins.h"

void R_PreventPlugLockCmd::read(RecvPacket& p) {
    if (p.readBoolean()) PreventPlugTool::lock();
    else PreventPlugTool::unLock();
}

void preventplug::sendSignal() {
    sendRequest(
        PacketConst::PREVENT_PLUG, [](SendPacket&) {}, "PreventPlugTool");
}

std::shared_ptr<rt::DisplayObject> preventplug::messagePlate() {
    return BuiltInSkins::create(BuiltInSkins::SYSTEM_MSG_BOARDER);
}

int32_t preventplug::sessionDelay() { return ArgsInitVo::instance().preventPlug.delay; }

std::vector<int32_t> preventplug::sessionRoomTypes() { return ArgsInitVo::instance().preventPlug.fbPreventPlugTypes; }

GAME_COMMAND(R_PreventPlugLockCmd)
