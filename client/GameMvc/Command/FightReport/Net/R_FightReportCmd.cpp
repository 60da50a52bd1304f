/*
 * Replays a fight report through ReportReplay, with the Monsters script variant and the flag set
 * to false.
 */
#include "GameMvc/Command/FightReport/Net/R_FightReportCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FightReport/Net/ReportReplay.h"

void R_FightReportCmd::read(RecvPacket& packet) {
    ReportReplay::read(packet, false, FightScriptReader::Variant::Monsters, "R_FightReportCmd");
}

GAME_COMMAND(R_FightReportCmd)
