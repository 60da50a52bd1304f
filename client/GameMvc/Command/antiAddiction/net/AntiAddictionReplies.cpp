/*
 * Passes the play-time and adult-verification replies to AntiAddictionBoardMediator, which keeps
 * both states. The update event follows in either case, even when no mediator is registered.
 */
#include "GameMvc/Command/antiAddiction/net/AntiAddictionReplies.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/antiAddiction/AntiAddictionBoardMediator.h"

void R_FcmNoticeCmd::read(RecvPacket& packet) {
    const int32_t state = packet.readByte();
    const int64_t minutes = packet.readInt();
    if (auto notice = rt::find<AntiAddictionBoardMediator>()) {
        notice->type = state;
        // Multiplied in 64 bits and then clamped: 40,000,000 minutes make 2,400,000,000 seconds,
        // which an int32 cannot hold, so INT32_MAX is stored.
        const int64_t seconds = minutes * AntiAddictionBoardMediator::MINUTE;
        notice->setTime(int32_t(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)));
    }
    send(EventConst::UPDATA_ANTIADDICTION_STATE);
}

void R_FcmIsAdultCmd::read(RecvPacket& packet) {
    const int32_t state = packet.readByte();
    if (auto notice = rt::find<AntiAddictionBoardMediator>()) {
        notice->verState = state;
        if (state == AntiAddictionBoardMediator::ADULT) notice->adultVerified();
    }
    send(EventConst::UPDATA_ANTIADDICTION_STATE);
}

GAME_COMMAND(R_FcmNoticeCmd)
GAME_COMMAND(R_FcmIsAdultCmd)
GAME_COMMAND(UpdataAntiAddictionStateCmd)
