#pragma once
// The world buff packets (little-endian; int 32 bits signed, bool one byte):
//
// - "GLOBAL_BUFF_INIT_R" (op 418): signed byte n, then n times int buff id,
//   int seconds left, int value. The strip's icons are replaced by the
//   known buffs in packet order; unknown ids are skipped.
// - "GLOBAL_BUFF_ADD_R" (op 419): int id, int seconds left, int value, bool
//   announce. A known buff gets an icon at the end; the announcement (the
//   effect text, "[" and "]" read as "<" and ">") also goes out while the
//   strip has no view.
// - "GLOBAL_BUFF_REMOVE_R" (op 420): int id; the last icon of that id goes.
// - "GLOBAL_BUFF_UPDATE_R" (op 421): int old id, int new id, int seconds
//   left, int value, bool announce. The same id restarts that icon's
//   countdown; another id replaces the old icon in its place (or is
//   appended when no icon had the old id). The announcement is the buff's
//   `desc`.
//
// Before the HUD has handed the strip its view, init, remove and change do
// nothing. A short body changes nothing (ReplyCommand says so).
#include "GameMvc/Command/ReplyCommand.h"

class R_WorldBuffInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBuffAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBuffRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBuffUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
