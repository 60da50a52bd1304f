/*
 * Builds the talent grid, derives each talent's status from the opened count and the player's
 * points, and sends the talent requests. The grid must be built first: until then a status step is
 * only traced and openTalent finds nothing. setTalentStatusByStep sets a whole vocation anew,
 * while setTalentStatusByTalentNum keeps the opened talents and judges the others again. The
 * requests leave grid and statuses as they are.
 */
#include "GameMvc/Proxy/department/TalentProxy.h"

#include <algorithm>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/TalentXmlUtild.h"

void TalentProxy::buildGrid() {
    talentArr.clear();
    for (uint32_t v = 1; v <= VOCATIONS; ++v) {
        // Five places per vocation: rows past the fifth are left out; a
        // vocation with fewer rows leaves its last places empty, and the
        // status rules and the requests see only the talents it has.
        auto list = TalentXmlUtild::createAreaByVocationID(v);
        if (list.size() > PLACES) {
            rt::trace("TalentProxy: vocation", v, "has", list.size(), "talents; the grid keeps the first", PLACES);
            list.resize(PLACES);
        }
        talentArr.push_back(std::move(list));
    }
}

int32_t TalentProxy::playerPoints() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).talentNum : 0;
}

int32_t TalentProxy::resetPrice() { return GameConfigUtild::resetPrice(); }

// Walks the list in order, as each talent looks at the one before it. With two opened, 10 points
// and needs of 3, 5, 8, 9 and 12, the third becomes CAN_OPEN; the fourth stays LOCKED although 9
// is within the points, because the third is not yet OPENED. A talent that could be opened falls
// back to LOCKED when the points no longer reach its need.
void TalentProxy::applyRule(std::vector<TalentVOPtr>& list, int32_t points) {
    for (size_t i = 0; i < list.size(); ++i) {
        TalentVO& talent = *list[i];
        if (talent.status == OPENED) continue;
        const bool inTurn = i == 0 || list[i - 1]->status == OPENED;
        talent.status = inTurn && int64_t(talent.needGift) <= int64_t(points) ? CAN_OPEN : LOCKED;
    }
}

void TalentProxy::setTalentStatusByStep(uint32_t vocationPosition, int32_t opened) {
    setTalentStatusByStep(vocationPosition, opened, playerPoints());
}

void TalentProxy::setTalentStatusByStep(uint32_t vocationPosition, int32_t opened, int32_t points) {
    if (vocationPosition >= talentArr.size()) {
        rt::trace("TalentProxy: vocation position", vocationPosition, "is outside the talent grid");
        return;
    }
    auto& list = talentArr[vocationPosition];
    // Every status is overwritten first because applyRule skips opened talents: after a reset to
    // 0, old OPENED marks would otherwise remain. A negative count opens none, and one above the
    // list size opens them all.
    for (size_t i = 0; i < list.size(); ++i) list[i]->status = int64_t(i) < int64_t(opened) ? OPENED : LOCKED;
    applyRule(list, points);
}

void TalentProxy::setTalentStatusByTalentNum(int32_t points) {
    for (auto& list : talentArr) applyRule(list, points);
}

bool TalentProxy::isUpdate() const {
    return std::any_of(talentArr.begin(), talentArr.end(), [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const TalentVOPtr& t) { return t->status == OPENED; });
    });
}

bool TalentProxy::openTalent(const TalentVO& talent) {
    for (size_t v = 0; v < talentArr.size(); ++v) {
        const auto& list = talentArr[v];
        for (size_t i = 0; i < list.size(); ++i) {
            // Matches the object itself, not its id, so a talent kept from before a buildGrid call
            // is no longer found.
            if (list[i].get() != &talent) continue;
            const auto vocation = int8_t(v + 1);
            const auto position = int8_t(i + 1);
            sendRequest<PacketConst::TALENT_OPEN>(TalentOpenRequest{vocation, position}, NAME);
            return true;
        }
    }
    rt::trace("TalentProxy: talent", talent.id, "is not in the talent grid; it is not opened");
    return false;
}

void TalentProxy::resetTalent() { sendRequest<PacketConst::TALENT_RESET>(NAME); }

void TalentProxy::buyTalentNum() { sendRequest<PacketConst::TALENT_BUY>(NAME); }

GAME_PROXY(TalentProxy)
