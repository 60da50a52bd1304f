/*
 * Writes the opened talent counts from the server into TalentProxy's grid, one count per vocation.
 * The first reply builds the grid and must come before any update, since an update finding an
 * empty grid is dropped. Updates also refresh the talent board when there is one.
 */
#include "GameMvc/Command/DepartmentCommand/TalentCommand/Net/TalentReplies.h"

#include <array>
#include <utility>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/talent/TalentMediator.h"
#include "GameMvc/Proxy/department/TalentProxy.h"
#include "rt/core/Trace.h"

void R_TalentInitCmd::read(RecvPacket& p) {
    std::array<int32_t, TalentProxy::VOCATIONS> opened{};
    for (auto& count : opened) count = p.readUnsignedByte();
    auto proxy = rt::find<TalentProxy>();
    if (!proxy) {
        rt::trace("R_TalentInitCmd: no TalentProxy registered; the talents are dropped");
        return;
    }
    // The grid has to exist before the statuses are set on it, so building comes first.
    proxy->buildGrid();
    for (uint32_t v = 0; v < TalentProxy::VOCATIONS; ++v) proxy->setTalentStatusByStep(v, opened[v]);
}

void R_TalentUpdateCmd::read(RecvPacket& p) {
    const int32_t count = p.readUnsignedByte();
    // All entries are collected before any is checked, so a bad vocation is skipped without
    // disturbing the reading of those after it.
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t vocation = p.readUnsignedByte();
        entries.emplace_back(vocation, p.readUnsignedByte());
    }
    auto proxy = rt::find<TalentProxy>();
    if (!proxy || proxy->talentArr.empty()) {
        rt::trace("R_TalentUpdateCmd: no talent grid yet; the update is dropped");
        return;
    }
    for (const auto& [vocation, opened] : entries) {
        if (vocation < 1 || vocation > int32_t(TalentProxy::VOCATIONS)) {
            rt::trace("R_TalentUpdateCmd: vocation", vocation, "is not one of 1 to 5; left out");
            continue;
        }
        // The wire counts vocations from 1 and the proxy from 0: vocation 3 goes to index 2. If a
        // vocation comes twice, the later entry is applied last.
        proxy->setTalentStatusByStep(uint32_t(vocation - 1), opened);
    }
    if (auto board = rt::find<TalentMediator>()) {
        board->initCell(proxy->talentArr);
        board->setCanReset(proxy->isUpdate(), TalentMediator::armyVotesEnough());
    }
}

GAME_COMMAND(R_TalentInitCmd)
GAME_COMMAND(R_TalentUpdateCmd)
