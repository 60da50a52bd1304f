/*
 * Rebuilds the day's list from the server's records. An entry already held for an id is updated in
 * place, so holders of its pointer see the new counts. The former list stays in actives until the
 * loop ends, because each record's lookup searches it.
 */
#include "GameMvc/Proxy/wonderfulActivity/ActivePerdayProxy.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "xmlUtils/ActivePerdayXmlUtild.h"

ActivePerdayVoPtr ActivePerdayProxy::getActiveById(int32_t id) const {
    for (const auto& active : actives)
        if (active && active->id == id) return active;
    return nullptr;
}

void ActivePerdayProxy::setList(const std::vector<Record>& records) {
    std::vector<ActivePerdayVoPtr> open, waiting, used;
    size_t kept = 0;
    for (const auto& record : records) {
        auto active = getActiveById(record.id);
        if (!active) active = ActivePerdayXmlUtild::createActiveById(record.id);
        if (!active) {
            rt::trace("ActivePerdayProxy: activity", record.id, "is not in the daily table; skipped");
            continue;
        }
        if (kept >= activeLimit.unsignedValue()) {
            rt::trace("ActivePerdayProxy: the daily list is full; activity", record.id, "is left out");
            continue;
        }
        // Counted only after the table lookup, so unknown ids take no room in the limit.
        ++kept;
        active->currentCount = record.currentCount;
        active->maxCount = record.maxCount;
        active->state = record.joinable ? 1 : 0;
        // Used up wins over joinable: 3 of 3 goes last even when joinable, and so does 0 of 0.
        if (record.currentCount >= record.maxCount) used.push_back(active);
        else if (record.joinable) open.push_back(active);
        else waiting.push_back(active);
    }
    actives = std::move(open);
    actives.insert(actives.end(), waiting.begin(), waiting.end());
    actives.insert(actives.end(), used.begin(), used.end());
}

GAME_PROXY(ActivePerdayProxy)
