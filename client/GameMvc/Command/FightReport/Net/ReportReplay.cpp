/*
 * Turns a recorded fight from a reply into a playback on the fight screen. The header and script
 * are parsed first, then the two proxies take the result, and the messages go out last, so a
 * handler that runs on one of them finds the new values in place.
 */
#include "GameMvc/Command/FightReport/Net/ReportReplay.h"

#include <string>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/FightCommand/Net/LiveFight.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "tool/PointTool.h"

void ReportReplay::read(RecvPacket& body, bool pvp, FightScriptReader::Variant variant, const char* reader) {
    const std::string playerName = body.readStr();
    const std::string otherName = body.readStr();
    const int8_t endType = body.readByte();
    auto fights = rt::find<FightProxy>();
    auto reports = rt::find<FightReportProxy>();
    // Checked before readScript, which stores a script once it has read it: with a proxy missing,
    // the script held so far stays.
    if (!fights || !reports) return;
    // The script is stored only once it has been read to its end.
    if (!LiveFight::readScript(body, variant, reader)) return;
    reports->isPVP = pvp;
    reports->playerName = playerName;
    // Just one of the two fields is written and the other keeps its former value, so isPVP tells
    // which one belongs to this replay.
    if (pvp) reports->vsPlayerName = otherName;
    else reports->sereverName = otherName;
    fights->endType = endType;
    fights->isPlayAgain = true;
    if (auto field = scenes::activeField()) {
        field->setSceneInFight(true);
        field->setHaloVisible(false);
    }
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::ALLOW_KEY_MOVE_ROLE, false);
    facade.send(EventConst::FIGHT_POINT, PointTool::centredFightPoints());
    facade.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHT_CONST, EventConst::FIGHT_INIT));
}
