/*
 * Rebuilds the whole roster from the packet and hands it to GeneralInfosProxy, with the first
 * entry treated as the player.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/R_GeneralListInitCmd.h"

#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/PlayerVO.h"
#include "rt/core/Trace.h"

void R_GeneralListInitCmd::read(RecvPacket& p) {
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) {
        rt::trace("R_GeneralListInitCmd: no GeneralInfosProxy; the roster is dropped");
        return;
    }
    const int32_t places = p.readInt();
    const int32_t count = p.readInt();
    // The player's record is read into a copy, taken over at the end.
    auto self = std::make_shared<PlayerVO>(*generals->selfGeneral());
    std::vector<GeneralVOPtr> roster;
    for (int32_t i = 0; i < count; ++i) {
        GeneralVOPtr general = GeneralVO::read(p, i == 0 ? self : nullptr);
        if (!general) continue;
        // The index is the place in the packet, so a skipped entry leaves a gap: without entry 1,
        // entry 2 keeps index 2.
        general->teamIndex = i;
        if (i == 0) general->isPlayer = true;
        roster.push_back(general);
    }
    PlayerVO& player = *generals->selfGeneral();
    const bool hadSelf = !roster.empty() && roster.front() == self;
    if (count > 0) {
        // Assigning the contents keeps the player object itself in place, so pointers to it stay
        // valid.
        player = *self;
        // The copy gives way to the proxy's own player object, so roster and selfGeneral share one
        // record.
        if (hadSelf) roster.front() = generals->selfGeneral();
    }
    generals->setTeamGeneralArr(std::move(roster));
    generals->teamTotalNum = places;
}

GAME_COMMAND(R_GeneralListInitCmd)
