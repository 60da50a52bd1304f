#pragma once
// The free-for-all sign-up protocol (bodies little-endian).
//
// Requests, all empty: "BR_BOARD_LOOK_S" (op 25153, at every showing of the
// sign-up board), "BR_SIGN_UP_S" (op 25155), "BR_SIGN_UP_CANCEL_S" (op 25154).
//
// Replies (read whole first; a short body changes nothing):
// - BR_BOARD_LOOK_R: bool ok; when ok an int, the seconds until the event
//   ends: the end deadline on the run clock.
// - BR_SIGN_UP_R: bool ok: the board's matching state.
// - BR_SIGN_UP_CANCEL_R: bool ok: matching off and the time texts rewritten;
//   a refusal re-arms the board's buttons.
// - BR_IS_START_R (op 695): bool open: the event's flag and the hall button;
//   a close also ends the deadline, cancels the sign-up and stops matching.
// - BR_WAITING_OFFSET_R (op 29457): int seconds, int amount: the waiting
//   award's deadline and line.
// - BATTLEROYA_GAIN_ABOUT_R (op 25160): bool can collect, int seconds, int
//   amount: the point award; a built board redraws it.
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_BrBoardLookCmd : public RequestCommand<PacketConst::BR_BOARD_LOOK_S> {};

class S_BrSignUpCmd : public RequestCommand<PacketConst::BR_SIGN_UP_S> {};

class S_BrSignUpCancelCmd : public RequestCommand<PacketConst::BR_SIGN_UP_CANCEL_S> {};

class R_BrBoardLookCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrSignUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrSignUpCancelCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrIsStartCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrWaitingOffsetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BattleRoyaGainAboutCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
