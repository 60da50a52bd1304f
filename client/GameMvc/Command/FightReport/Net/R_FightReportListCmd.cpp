/*
 * Reads a gate's list of fight reports, keeps it up to a limit in FightReportProxy and refreshes
 * the report board if it has its skin.
 */
#include "GameMvc/Command/FightReport/Net/R_FightReportListCmd.h"

#include <string>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightReportMediator.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "rt/core/Trace.h"

void R_FightReportListCmd::read(RecvPacket& packet) {
    const int32_t gate = packet.readInt();
    // A count of 0 or below reads no rows, and the stored list is replaced by an empty one.
    const int16_t n = packet.readShort();
    std::vector<FightReportProxy::Row> rows;
    const int64_t keep = FightReportProxy::rowLimit.value();
    for (int16_t i = 0; i < n; ++i) {
        FightReportProxy::Row row;
        row.name = packet.readStr();
        row.lv = uint32_t(packet.readInt());
        row.vocation = packet.readUnsignedByte();
        // Rows past the limit are still read, which keeps the packet position right, but not
        // stored: with a limit of 20, a count of 25 keeps the first 20 and traces one line.
        if (int64_t(rows.size()) < keep) rows.push_back(std::move(row));
    }
    if (n > keep)
        rt::trace("R_FightReportListCmd: gate", gate, "comes with", n, "report rows; the first", keep,
                  "are kept (setting", std::string(FightReportProxy::rowLimit.key()) + ")");
    auto proxy = rt::find<FightReportProxy>();
    if (!proxy) return;
    // Gate and rows are replaced together, so the stored list belongs to the stored gate.
    proxy->senceID = uint32_t(gate);
    proxy->fightReportData = std::move(rows);
    if (auto board = rt::find<FightReportMediator>(); board && board->hasComponent())
        board->setData(proxy->fightReportData);
}

GAME_COMMAND(R_FightReportListCmd)
