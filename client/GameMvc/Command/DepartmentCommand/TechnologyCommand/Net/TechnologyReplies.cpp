/*
 * Loads the technology steps and their award from the server into TechnologyProxy and refreshes
 * the energy tab if it is shown. Wire rows become table entries through step(), and setFlags()
 * then adds the row's cost and progress and works out the flags against a Standing snapshot of the
 * player. Packets are read to the end of their fields before the proxy is touched, because
 * optional parts sit between required ones.
 */
#include "GameMvc/Command/DepartmentCommand/TechnologyCommand/Net/TechnologyReplies.h"

#include <optional>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "xmlUtils/EnergyTransformCfgUtild.h"

namespace {

struct Row {
    int32_t id = 0, level = 0, progress = 0, cost = 0;
};

Row readRow(RecvPacket& p) {
    Row r;
    r.id = p.readInt();
    r.level = p.readInt();
    r.progress = p.readInt();
    r.cost = p.readInt();
    return r;
}

std::vector<Row> readRows(RecvPacket& p) {
    // The cast keeps the count within 0 to 255: the byte 0xC8 means 200 rows, not a negative
    // number.
    const int n = uint8_t(p.readByte());
    std::vector<Row> rows;
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) rows.push_back(readRow(p));
    return rows;
}

// What the derived flags compare with: the player's army votes and the
// furthest gate.
struct Standing {
    int64_t votes = 0;
    int32_t maxNote = 0;
    // Anything not available yet counts as 0, so without the player's record a step with a cost
    // above 0 is not affordable, and without the gate proxy the furthest gate is 0.
    static Standing now() {
        Standing s;
        if (auto generals = rt::find<GeneralInfosProxy>(); generals && generals->selfGeneral())
            s.votes = valuesOf(*generals->selfGeneral()).armyVotes;
        if (auto gates = rt::find<MapGateProxy>()) s.maxNote = gates->maxNote;
        return s;
    }
};

// Returns null, after a trace, when the table has no such id and level. Level -1 asks for an
// award's entry.
TechnologyVOPtr step(int32_t id, int32_t level, const char* reply) {
    auto vo = EnergyTransformCfgUtild::createTechnologyVO(id, level);
    if (!vo)
        rt::trace(std::string(reply) + ":", "technology", id, "level", level,
                  "is not in config/energytransform.txt; skipped");
    return vo;
}

void setFlags(TechnologyVO& vo, const Row& r, const Standing& s) {
    // Cost and progress are stored first because the flags below compare them.
    vo.cost = uint32_t(r.cost);
    vo.currentProgress = uint32_t(r.progress);
    // The gate must be passed, not just reached: gateID 5 is closed at maxNote 5 and open at 6.
    // The other two limits are inclusive, so progress 10 of 10 is full and 100 votes pay a cost of
    // 100.
    vo.isOpen = vo.gateID < s.maxNote;
    vo.isMax = vo.currentProgress >= vo.maxProgress;
    vo.moneyIsEnough = s.votes >= int64_t(vo.cost);
}

struct Award {
    int32_t id = 0, cost = 0;
};

Award readAward(RecvPacket& p) {
    Award a;
    a.id = p.readInt();
    a.cost = p.readInt();
    return a;
}

}  // namespace

void R_TechInitCmd::read(RecvPacket& p) {
    const uint32_t state = uint8_t(p.readByte());
    const std::vector<Row> rows = readRows(p);
    const int32_t power = p.readInt();
    std::optional<Award> award;
    // The flag after this block is read from wherever the award ends, so this condition must match
    // what the server sends. It differs from the study reply, where only a claimable award carries
    // its two ints.
    if (state != TechnologyProxy::AWARD_NONE) award = readAward(p);
    const bool autoFlag = p.readBoolean();

    auto proxy = rt::find<TechnologyProxy>();
    if (!proxy) return;
    // One snapshot serves all the rows, so they are judged by the same votes and gate.
    const Standing s = Standing::now();
    std::vector<TechnologyVOPtr> list;
    for (const Row& r : rows)
        if (auto vo = step(r.id, r.level, "TECH_INFO_R")) {
            setFlags(*vo, r, s);
            list.push_back(vo);
        }
    proxy->technologyList.clear();
    for (auto& vo : list) proxy->addTechnologyVO(std::move(vo));
    proxy->isTotalLv = state;
    proxy->battlePower = power;
    if (award) {
        // The price is kept on the proxy; the award's entry does not go through setFlags.
        proxy->awardFinalCost = award->cost;
        proxy->addTechnologyVO(step(award->id, -1, "TECH_INFO_R"));
    }
    proxy->isOpenAuto = autoFlag;
    if (auto tab = rt::findShown<EnergyTransformMediator>()) tab->update();
}

void R_TechLevelUpCmd::read(RecvPacket& p) {
    const int kind = uint8_t(p.readByte());
    auto tab = rt::findShown<EnergyTransformMediator>();
    if (kind == 1) {
        // A failed study ends the body here, so nothing more is read and the proxy stays as it
        // was.
        if (!p.readBoolean()) {
            if (tab) tab->fail();
            return;
        }
        const Row r = readRow(p);
        const int32_t power = p.readInt();
        const uint32_t state = uint8_t(p.readByte());
        std::optional<Award> award;
        if (state == TechnologyProxy::AWARD_CLAIMABLE) award = readAward(p);

        auto proxy = rt::find<TechnologyProxy>();
        if (!proxy) return;
        // If the table lacks the new step, the old entry stays in place, but battle power and
        // award state below are still taken.
        if (auto vo = step(r.id, r.level, "TECH_LEVEL_R")) {
            setFlags(*vo, r, Standing::now());
            proxy->replaceVO(uint32_t(r.id), vo);
        }
        proxy->battlePower = power;
        proxy->isTotalLv = state;
        if (award) {
            proxy->awardFinalCost = award->cost;
            // Asking finalAward() first keeps an award already held from being added again; its
            // cost above is refreshed either way.
            if (!proxy->finalAward()) proxy->addTechnologyVO(step(award->id, -1, "TECH_LEVEL_R"));
        }
        if (tab) {
            // The redraw comes before the success effect, so the tab already shows the new step
            // when it plays.
            tab->update();
            tab->success();
        }
        return;
    }
    const std::vector<Row> rows = readRows(p);
    const int32_t power = p.readInt();

    auto proxy = rt::find<TechnologyProxy>();
    if (!proxy) return;
    const Standing s = Standing::now();
    for (const Row& r : rows) {
        // A held technology is updated in place, without a table lookup. isOpen and isMax are not
        // worked out again on this path; only moneyIsEnough is.
        TechnologyVOPtr vo = proxy->getTechById(uint32_t(r.id));
        if (!vo) {
            vo = step(r.id, r.level, "TECH_LEVEL_R");
            if (!vo) continue;
            proxy->addTechnologyVO(vo);
        }
        vo->cost = uint32_t(r.cost);
        vo->currentProgress = uint32_t(r.progress);
        vo->moneyIsEnough = s.votes >= int64_t(vo->cost);
    }
    proxy->battlePower = power;
    // This reply carries no state byte, so the claimed state is set from the constant.
    proxy->isTotalLv = TechnologyProxy::AWARD_CLAIMED;
    if (tab) tab->update();
}

GAME_COMMAND(R_TechInitCmd)
GAME_COMMAND(R_TechLevelUpCmd)
GAME_COMMAND(R_TechVipUpCmd)
