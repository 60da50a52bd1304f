#pragma once
// What the two report replays ("FIGHT_REPORT_R", op 409, and
// "ARENA_BATTLEREPORT_WATCH_R", op 440) share. Their header (two names and
// an int8 end type) and the script are read whole first; a short body
// changes nothing. Then: the names and isPVP go to FightReportProxy, the end
// type to FightProxy, isPlayAgain true (the playback sends no quit
// request), an active field shows its fight flag and hides its halos, the
// arrow keys stop walking, "FIGHT_POINT" with the seat points centred on the
// stage, and "SHOW_UI" of the fight screen with "FIGHT_INIT".
#include "GameMvc/Command/FightCommand/Net/FightScriptReader.h"

struct ReportReplay {
    static void read(RecvPacket& body, bool pvp, FightScriptReader::Variant variant, const char* reader);
};
