#pragma once
// The training seat replies. Each reads its whole body before anything
// changes; the seats live in HometownProxy, and the training tab is redrawn
// (updataTrainList, then setFlyOverTip) only once the team board has handed
// it its page. A general named by id comes from the roster; an id the roster
// lacks leaves the seat empty.
#include "GameMvc/Command/ReplyCommand.h"

// "TRAINING_INIT_R" (op 284): int seats allowed, int seats open, then per
// open seat int quality (the seat is built from the training table, seat
// index = position + 1), bool occupied, [int general id], int raise price;
// then the closed seat. No redraw.
class R_TrainingInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "TRAINING_ADD_POSITION_R" (op 285): int the next seat's price; the first
// closed seat opens with int quality, bool occupied, [int general id], int
// raise price; then the closed seat again.
class R_TrainingAddPositionCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "TRAINING_POSITION_INFO_UPDATE_R" (op 362): int seats allowed, int the
// next seat's price. When the last seat is open a closed seat is added,
// else the last seat is unlocked.
class R_TrainingPositionInfoUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "TRAINING_FLY_OVER_NEXT_TIME_INFO_R" (op 399): int quick trainings left
// (below 0 taken as 0), bool priced, when priced int ticket price and int
// gold price, else both 0. Redraws the tips only.
class R_TrainingFlyOverNextTimeInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "TRAINING_IN_OUT_R" (op 396): byte kind, byte seat index; kind 1: int
// general id sits on the seat; other kinds empty it. The occupied seats are
// recounted and the team board's rows get their busy badges again.
class R_TrainInOutCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "TRAINING_LEVEL_UP_R" (op 397): byte seat index, int new quality (the seat
// is refreshed from the table), int new raise price.
class R_TrainLevelUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
