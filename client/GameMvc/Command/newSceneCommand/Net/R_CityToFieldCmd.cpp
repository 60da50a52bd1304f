/*
 * Prepares the field the server has let the player into. The reply is read in full into plain
 * values first, then the gate is looked up, and only a known gate touches the music, the proxy and
 * the screen. The finished record goes into FieldSceneProxy before the field screen is requested,
 * since the follow-up note carries no gate.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_CityToFieldCmd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Trace.h"
#include "tool/FPSTool.h"
#include "tool/PreventPlugTool.h"
#include "tool/SoundTool.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MasterGroupXmlUtild.h"

namespace {

struct Group {
    int32_t id = 0, index = 0, force = 0;
};

}  // namespace

void R_CityToFieldCmd::read(RecvPacket& p) {
    PreventPlugTool::stop();
    const int32_t gateId = p.readInt();
    const int32_t n = p.readInt();
    // With 20 groups announced and the limit at 8, kept is 8 and the trace reports it. A zero or
    // negative count runs the loop no times and leaves the gate without monsters.
    const int64_t kept = std::min<int64_t>(n, groupLimit.value());
    if (n > kept)
        rt::trace("R_CityToFieldCmd: gate", gateId, "comes with", n, "monster groups; the first", kept,
                  "are kept (setting", std::string(groupLimit.key()) + ")");
    std::vector<Group> groups;
    for (int64_t i = 0; i < kept; ++i) {
        Group g;
        g.id = p.readInt();
        g.index = p.readInt();
        g.force = p.readInt();
        groups.push_back(g);
    }
    // The sign is tested before the cast, as -1 would otherwise become 4294967295.
    FieldVOPtr gate = gateId > 0 ? FieldXmlUtild::createFieldById(uint32_t(gateId)) : nullptr;
    if (!gate) {
        rt::trace("R_CityToFieldCmd: gate", gateId, "is not in the gate table; the player stays where they are");
        AlertOptions alert;
        alert.desc = TEXT_UNKNOWN_GATE;
        alert.isMask = true;
        send(EventConst::SHOW_ALERT, alert);
        return;
    }

    FPSTool::instance().stop();
    send(EventConst::FPS_ALLOW_SHOW_STATE, false);
    auto proxy = rt::find<FieldSceneProxy>();
    auto gates = rt::find<MapGateProxy>();
    // Without a MapGateProxy the gate doesn't count as the newest one.
    if (proxy) proxy->isFirstFight = gates && gateId == gates->maxNote;
    if (gate->musicUrl != SoundTool::currentMusicUrl()) SoundTool::stopMusic(true);
    // The index from the wire picks the group, while indexOrder stays 0 for each of them.
    for (const Group& g : groups) {
        MasterGroupXmlUtild::Options options;
        options.indexOrder = 0;
        options.forceValue = g.force;
        gate->monsters.push_back(MasterGroupXmlUtild::getGroupByID(g.id, g.index, options));
    }
    if (proxy) proxy->currentField = gate;
    else rt::trace("R_CityToFieldCmd: no FieldSceneProxy; gate", gateId, "is shown without its record");
    // Sent last: the build that follows reads currentField and isFirstFight, which must be in
    // place by then.
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIELD_CONST, EventConst::FIELD_INIT));
}

GAME_COMMAND(R_CityToFieldCmd)
