/*
 * Holds the two steps of starting a live fight. readScript() decodes the packet for the own
 * general and stores the result in FightProxy; open() then asks for the fight screen. The script
 * has to be stored before open() is called, because FIGHT_INIT, sent along with the screen
 * request, makes FightInitCmd read it from the proxy.
 */
#include "GameMvc/Command/FightCommand/Net/LiveFight.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/core/Trace.h"
#include "tool/PointTool.h"

bool LiveFight::readScript(RecvPacket& body, FightScriptReader::Variant variant, const char* reader) {
    auto proxy = rt::find<FightProxy>();
    if (!proxy) {
        rt::trace(std::string(reader) + ": no FightProxy; the fight script is dropped");
        return false;
    }
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the generals proxy the script is still read, but no fighter or side is matched to
    // the player.
    const PlayerVO* self = generals ? generals->selfGeneral().get() : nullptr;
    proxy->setScript(FightScriptReader::read(body, variant, self));
    return true;
}

void LiveFight::open(FightProxy& proxy, SeatPoints points) {
    auto& facade = rt::Facade::getInstance();
    proxy.isPlayAgain = false;
    // Goes out before the screen request, so the seat points are known by the time the fighters
    // are placed.
    if (points == SeatPoints::Sent) facade.send(EventConst::FIGHT_POINT, PointTool::centredFightPoints());
    facade.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHT_CONST, EventConst::FIGHT_INIT));
}
