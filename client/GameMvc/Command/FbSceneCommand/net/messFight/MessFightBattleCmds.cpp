/*
 * Feeds MessFightSearchProxy with the counters, the ranking and the battle notices. The counter
 * and ranking readers take their values from the packet before they touch the proxy, while the
 * notice reader checks its targets first and reads only when the sign-up board is on the stage.
 * Only the counter reader asks views to redraw, and it does so after the proxy is filled.
 */
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightBattleCmds.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Battlefield/MessFightInfoMediator.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "VO/fight/FightResultRankVo.h"
#include "rt/core/Limits.h"

namespace {

rt::Limit noticesLimit{"messFight.maxNotices", 200};
rt::LimitNotice noticesNotice;

}  // namespace

void R_BrInfoRefreshCmd::read(RecvPacket& packet) {
    int32_t values[4];
    for (int32_t& v : values) v = packet.readInt();
    auto proxy = rt::find<MessFightSearchProxy>();
    if (!proxy) return;
    proxy->totalPoint = values[0], proxy->winCount = values[1];
    proxy->failCount = values[2], proxy->peopleNum = values[3];
    // The two views are looked up independently; either may be absent without holding back the
    // other.
    if (auto info = rt::find<MessFightInfoMediator>()) info->updateDisplay();
    if (auto board = rt::find<MessFightSearchBoardMediator>()) board->updataPointText();
}

void R_ChartBrCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    std::vector<MessFightRankVo> rows;
    // Stops at the smaller of n and MAX_RANKS. With n at 0 the rows stay empty, and the move below
    // clears the previous ranking.
    for (int32_t i = 0; i < n && rows.size() < MessFightSearchProxy::MAX_RANKS; ++i) {
        MessFightRankVo row;
        // The packet holds no rank, so the position gives it: the first row is 1.
        row.rank = i + 1;
        const int32_t templateId = packet.readInt();
        row.createId = packet.readInt();
        const std::string name = packet.readUTF();
        row.player = FightResultRankVo::playerOf(uint32_t(templateId), name);
        row.point = packet.readInt();
        row.forceValue = packet.readInt();
        rows.push_back(std::move(row));
    }
    if (auto proxy = rt::find<MessFightSearchProxy>()) proxy->ranks = std::move(rows);
}

void R_BrBattleReportCmd::read(RecvPacket& packet) {
    auto board = rt::find<MessFightSearchBoardMediator>();
    auto proxy = rt::find<MessFightSearchProxy>();
    if (!board || !board->isStage() || !proxy) return;
    const int32_t n = packet.readInt();
    // Only the newest that can stay are kept while reading: the older ones
    // of a long list are read past.
    const auto keep = size_t(noticesLimit.value());
    std::deque<std::string> notices;
    bool dropped = false;
    for (int32_t i = 0; i < n; ++i) {
        // Adding first and trimming afterwards means at most one notice above the limit is held.
        // With the limit at 200 and n at 250, the first 50 fall out at the front.
        notices.push_back(packet.readUTF());
        if (notices.size() <= keep) continue;
        notices.pop_front();
        dropped = true;
    }
    for (auto& notice : notices) proxy->notics.push_back(std::move(notice));
    // If anything was dropped above, the proxy has just received `keep` notices, so end minus keep
    // cannot lie before begin. For example, 30 old and 200 new notices make 230, and the 30 oldest
    // are erased.
    if (dropped || proxy->notics.size() > keep) {
        noticesNotice.passed(noticesLimit, "R_BrBattleReportCmd: the battle notices are full; the oldest go");
        proxy->notics.erase(proxy->notics.begin(), proxy->notics.end() - std::ptrdiff_t(keep));
    } else {
        noticesNotice.reset();
    }
}

GAME_COMMAND(R_BrInfoRefreshCmd)
GAME_COMMAND(R_ChartBrCmd)
GAME_COMMAND(R_BrBattleReportCmd)
