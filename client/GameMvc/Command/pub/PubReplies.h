#pragma once
// The tavern's replies. Each reads its whole body first (a short body
// changes nothing), then moves PubProxy and the tavern board.
//   "PUB_INFO_R" (op 464): the tavern info (PubProxy::read); a built board
//     redraws, and a board not on the stage (or never built) opens
//     ("SHOW_UI" with PUB_CONST); then "ACTIVITY_COUNT_CHANGE", and the built
//     hall's tavern button shows its dot while free + paid pushes are left.
//   "PUB_VIP_UP_R" (op 467): the tavern info; a board on the stage redraws
//     (it is never opened here); "ACTIVITY_COUNT_CHANGE", then
//     "UPDATE_PUB_BTN_STATE" with true.
//   "PUB_NEED_CASH_R" (op 354): int gold price of the pushes asked; a board
//     on the stage shows it; a paid push waiting for it asks its question.
// A push echoed by the server (op 466) has no case in the dispatch.
#include "GameMvc/Command/ReplyCommand.h"

class R_PubInfoCmd : public ReplyCommand {
public:
    static constexpr int COUNT_TEXT = 20122;  // the hall dot's text id

protected:
    void read(RecvPacket& packet) override;
};

class R_PubVipUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_PubNeedCashCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
