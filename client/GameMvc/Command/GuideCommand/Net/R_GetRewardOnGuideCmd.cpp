/*
 * Maps the reward code to the next tutorial guide. Only the rewarded case also frees the field and
 * sends a message.
 */
#include "GameMvc/Command/GuideCommand/Net/R_GetRewardOnGuideCmd.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/GuideCommand/Net/GuideFollowUps.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "tool/ClientTextSeam.h"

void R_GetRewardOnGuideCmd::read(RecvPacket& packet) {
    const int32_t code = packet.readInt();
    auto guide = rt::find<TaskGuideProxy>();
    // These two steps do not depend on the guide proxy: without it no guide starts, but movement
    // and the message still follow.
    if (code == REWARDED) {
        if (guide) guide->startStudyGuide(REWARDED_GUIDE);
        GuideFollowUps::allowFieldMove();
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_REWARDED));
    } else if (code == SECOND_ROAD) {
        if (guide) guide->startStudyGuide(SECOND_ROAD_GUIDE);
    }
}

GAME_COMMAND(R_GetRewardOnGuideCmd)
