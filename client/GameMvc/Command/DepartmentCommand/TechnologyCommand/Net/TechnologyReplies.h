#pragma once
// The energy transform's replies. Each reads its whole body first (a short
// body changes nothing), then moves TechnologyProxy and redraws the energy
// tab when it has been built. A row (int id, int level, int progress, int
// cost) names a step of "config/energytransform.txt"; a row the table
// lacks is read, skipped and named in one diagnostic line.
//   "TECH_INFO_R" (op 258, pushed): byte award state, byte n, n rows, int
//     battle power; when the state is not 0, int award id and int award
//     cost; bool auto-study flag. The list is replaced: the technologies in
//     row order, then the award's entry (its row of level -1).
//   "TECH_LEVEL_R" (op 259): byte kind. Kind 1, a study: bool success;
//     when true, one row (the studied technology's new step, put in its
//     place), int battle power, byte award state and, when that state is
//     1, int award id and int award cost; the tab then redraws and plays
//     its success; when false nothing follows and the tab plays its
//     failure. Any other kind, the claim: byte n, n rows (a held id keeps
//     its level and flags and takes the cost and progress; an id not held
//     is appended), int battle power; the award is claimed.
//   "TECH_VIP_UP_R" (op 303): the body is not read.
#include "GameMvc/Command/ReplyCommand.h"

class R_TechInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TechLevelUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TechVipUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket&) override {}
};
