#pragma once
// The corps base replies: the base state with the statues, the worships and
// the guide girl's line (texts: a 16-bit byte count and UTF-8).
//
// Base state (op 2070): int kind (1 the whole state, 2 statue changes), bool
// isCall, int myAdoreValue only when isCall, int callCount; kind 1 then int
// clareCdCash, int adoreCount; then int n and n statue records: bool empty;
// empty: int slot; else int (unused), int slot, text name, int worship
// count, int model id. A slot outside 0-2 is read and dropped. The statues
// go into CorpsInfoProxy::corpsBaseVos by slot (made with three vacancies at
// the first state, kept otherwise); every empty slot holds a vacancy
// (CorpsBaseCarveVo::vacancy). Kind 1 loads the boss rows 1-3 and ends with
// "CORPS_BOSS_STATUE_INFO_CHANGE" [1, the three statues]; kind 2 sends
// [2, statue] for each statue it names and for each vacancy.
//
// Worships left (op 2073): int, into adoreCount; nothing is redrawn.
// A statue's worship count (op 2081): int slot, int count; once the statues
// exist the statue takes it and the base layer floats the difference.
// The guide girl (op 1060): byte kind; kind 1 text player name: one entry
// of client text 30001 (cut at "|", picked at random) with its first "{p}"
// the name, as "GIRL_SHOW_MSG".
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_CorpsBossEnterInfoCmd : public ReplyCommand {
public:
    static constexpr int32_t WHOLE = 1, CHANGES = 2;

protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossAdoreSelfInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossAdoreInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CropsBaseGirlSayCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_LINES = 30001;

protected:
    void read(RecvPacket& packet) override;
};
