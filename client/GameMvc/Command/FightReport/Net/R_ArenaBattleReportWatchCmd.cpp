/*
 * Replays an arena report through ReportReplay, with the Players script variant and the flag set
 * to true, where R_FightReportCmd passes false.
 */
#include "GameMvc/Command/FightReport/Net/R_ArenaBattleReportWatchCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FightReport/Net/ReportReplay.h"

void R_ArenaBattleReportWatchCmd::read(RecvPacket& packet) {
    ReportReplay::read(packet, true, FightScriptReader::Variant::Players, "R_ArenaBattleReportWatchCmd");
}

GAME_COMMAND(R_ArenaBattleReportWatchCmd)
