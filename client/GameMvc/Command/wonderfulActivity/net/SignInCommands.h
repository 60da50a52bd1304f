#pragma once
// The sign-in calendar and the online-time gifts on the wire:
//   "SIGN_IN_S" (a day record): op 448 with int year, int month 1 to 12
//     (the record's month + 1), int day of month.
//   "SIGN_IN_R" (op 448): int year, int month 1 to 12, int day: the tab
//     marks that day signed (when built) and refreshes its make-up button;
//     the badge check follows when the day is today.
//   "SIGN_IN_INFO_INIT_R" (op 449): int total, int year, int month 1 to 12,
//     int day (the server's today), int n, n dates (int year, int month,
//     int day) signed, int make-up price. Rebuilds the grid around today,
//     marks the signed dates in it (others are ignored), redraws the tab
//     when built, puts today's card in front of the weekly carousel when
//     that is built, then the badge check.
//   "SIGN_IN_INFO_UPDATE_R" (op 450): int total.
//   "SIGN_ONLINE_GIFT_INIT_R" (op 484): int online seconds, int n, n ints
//     (1 = claimed): the gift list rebuilt from the gift table (gift i has
//     id i + 1), then the online-gift rule with these seconds.
//   "SIGN_ONLINE_GIFT_DRAW_S" (int list position): op 485 with that int.
//   "SIGN_ONLINE_GIFT_DRAW_R" (op 485): int position, int online seconds:
//     that gift claimed, then the rule.
//   "SIGN_ONLINE_GIFT_TIME_UPDATE_R" (op 495): int online seconds: the rule.
// Each online-gift reply then refills the tab's gift list (when built) and
// runs the badge check.
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"
#include "VO/wonderfulActivity/SignInRegisterVO.h"
#include "rt/core/Limits.h"

class S_SignInCmd : public RequestCommand<PacketConst::SIGN_IN_S> {
protected:
    void run(const std::shared_ptr<SignInRegisterVO>& day) override;
};

class R_SignInCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SignInInfoInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SignInInfoUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SignOnlineGiftInitCmd : public ReplyCommand {
public:
    // Gifts of one list; the flags after it are read and left out.
    static inline rt::Limit giftLimit{"activity.maxOnlineGifts", 64};

protected:
    void read(RecvPacket& packet) override;
};

class S_SignOnlineGiftDrawCmd : public RequestCommand<PacketConst::SIGN_ONLINE_GIFT_DRAW_S> {};

class R_SignOnlineGiftDrawCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SignOnlineGiftTimeUpdataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
