/*
 * Starts the guide the server names, except that the line-up guide is skipped when its seat is
 * already taken.
 */
#include "GameMvc/Command/GuideCommand/Net/R_StartGuideCmd.h"

#include <algorithm>

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/GuideCommand/Net/GuideFollowUps.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"

void R_StartGuideCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    if (id == LINE_UP_GUIDE) {
        auto generals = rt::find<GeneralInfosProxy>();
        // A missing proxy, a missing list or null entries count as not seated, so guide 9 then
        // starts. With a general in seat 1 the method returns before the start below.
        const bool seated = generals && generals->generalArr() &&
                            std::any_of(generals->generalArr()->begin(), generals->generalArr()->end(),
                                        [](const GeneralVOPtr& g) { return g && placeOf(*g).seatID == LINE_UP_SEAT; });
        if (seated) {
            GuideFollowUps::allowFieldMove();
            return;
        }
    }
    if (auto guide = rt::find<TaskGuideProxy>()) guide->startStudyGuide(id);
}

GAME_COMMAND(R_StartGuideCmd)
