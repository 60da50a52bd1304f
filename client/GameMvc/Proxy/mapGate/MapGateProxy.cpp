/*
 * Keeps the campaign's progress and judges gates, pages and features against maxNote. Gate and
 * system pages are read from the tables on first use and cached by area and page, while whatever
 * depends on maxNote is worked out again at each call. The cached gate records are shared
 * pointers, so a state set by getMap is seen by every holder of the record. Copies take a separate
 * path: bandList picks the band, and createCopyArr and addCopy fill and sort it.
 */
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

#include <algorithm>
#include <charconv>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/Trace.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MapPageXmlUtild.h"
#include "xmlUtils/MapSystemXmlUtil.h"

namespace {

constexpr const char* MAIN_LINE = "-1";

// The numeric parts of a father list; a part that is no number is left out.
std::vector<int64_t> fathers(const std::string& list) {
    std::vector<int64_t> ids;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        int64_t id = 0;
        const char* first = list.data() + start;
        const char* last = list.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, id);
        // The whole part must be a number: "101,x,103" gives 101 and 103, and "12a" or an empty
        // part is dropped.
        if (ec == std::errc() && ptr == last && first != last) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

void sortById(std::vector<FieldVOPtr>& band) {
    // Stable, so copies with equal ids keep the order in which they were filed.
    std::stable_sort(band.begin(), band.end(), [](const FieldVOPtr& a, const FieldVOPtr& b) { return a->id < b->id; });
}

}  // namespace

void MapGateProxy::setMaxGate(int32_t area, int32_t page, int32_t gateId) {
    // Taken as it comes, even when lower than before, unlike the area and page below.
    maxNote = gateId;
    if (maxArea == 0) {
        currentArea = maxArea = area;
        maxPage = page;
    } else if (area > maxArea || (area == maxArea && page > maxPage)) {
        maxArea = area;
        maxPage = page;
    }
}

const std::vector<FieldVOPtr>& MapGateProxy::page(int32_t area, int32_t pageNo) {
    static const std::vector<FieldVOPtr> none;
    const Page key{area, pageNo};
    if (auto it = pages_.find(key); it != pages_.end()) return it->second;
    // A page the table does not hold is not kept, so a packet naming made-up
    // pages grows nothing.
    std::vector<FieldVOPtr> gates = FieldXmlUtild::createPage(area, pageNo);
    // Nulls go before caching, because the loops over a page use its records unchecked.
    std::erase(gates, nullptr);
    if (gates.empty()) return none;
    return pages_.emplace(key, std::move(gates)).first->second;
}

std::vector<FieldVOPtr> MapGateProxy::getMap(int area, int pageNo) {
    const std::vector<FieldVOPtr>& gates = page(area, pageNo);
    for (const FieldVOPtr& gate : gates) {
        const int64_t id = gate->id;
        if (gate->fatherNote == MAIN_LINE) {
            gate->state = id < maxNote ? 2 : id == maxNote ? 1 : 0;
        } else if (!gate->isOPen) {
            gate->state = 0;
        } else {
            // With maxNote 105, fathers "101,104" open the gate, while "101,105" block it because
            // 105 itself is not yet passed. A list without any number blocks nothing.
            const auto ids = fathers(gate->fatherNote);
            const bool blocked = std::any_of(ids.begin(), ids.end(), [this](int64_t f) { return f >= maxNote; });
            gate->state = blocked ? 0 : 2;
        }
    }
    return gates;
}

uint32_t MapGateProxy::getProgress(int32_t area, int32_t pageNo) {
    uint32_t total = 0, passed = 0;
    for (const FieldVOPtr& gate : page(area, pageNo)) {
        if (gate->diffcult != 1 && gate->diffcult != 3) continue;
        ++total;
        if (int64_t(gate->id) < maxNote) ++passed;
    }
    // Whole division rounds down: 3 passed of 8 gives 37. A page with no counted gates gives 0
    // instead of dividing by zero.
    return total == 0 ? 0 : passed * 100 / total;
}

FieldVOPtr MapGateProxy::getNote(int32_t area, int32_t pageNo, uint32_t gateId) {
    for (const FieldVOPtr& gate : page(area, pageNo))
        if (gate->id == gateId) return gate;
    return nullptr;
}

FieldVOPtr MapGateProxy::getNoteByID(uint32_t gateId) const {
    // Builds no page, so a gate on a page not yet cached is not found. The search runs in area and
    // page order, not in the order of visits.
    for (const auto& [key, gates] : pages_)
        for (const FieldVOPtr& gate : gates)
            if (gate->id == gateId) return gate;
    return nullptr;
}

bool MapGateProxy::hasNextPage(int32_t area, int32_t pageNo) const {
    // The furthest opened page has no next one, even when the table holds more pages for the area.
    if (area == maxArea && pageNo == maxPage) return false;
    return pageNo < int64_t(MapPageXmlUtild::getMaxPageByArea(area));
}

bool MapGateProxy::getRewardHasGet(int32_t area, int32_t pageNo) const { return rewards_.count({area, pageNo}) != 0; }

void MapGateProxy::addReward(int32_t area, int32_t pageNo) {
    // A full store still lets a reward already recorded through, so a repeat raises no notice.
    if (rewards_.size() >= markLimit.unsignedValue() && !rewards_.count({area, pageNo})) {
        rewardNotice_.passed(markLimit, "MapGateProxy: page rewards taken are full; a page reward is not recorded");
        return;
    }
    rewards_.insert({area, pageNo});
}

void MapGateProxy::getReward(int32_t area, int32_t pageNo) {
    sendRequest<PacketConst::GET_MAPREWARD>(MapRewardRequest{area, pageNo}, NAME);
}

void MapGateProxy::addPassHero(uint32_t heroGateId) {
    // Id 0 is never stored, and hasPassHero answers false for it.
    if (heroGateId == 0) return;
    if (passedHeroes_.size() >= markLimit.unsignedValue() && !passedHeroes_.count(heroGateId)) {
        heroNotice_.passed(markLimit, "MapGateProxy: passed hero gates are full; a hero gate is not recorded");
        return;
    }
    passedHeroes_.insert(heroGateId);
}

bool MapGateProxy::hasPassHero(uint32_t heroGateId) const {
    return heroGateId != 0 && passedHeroes_.count(heroGateId) != 0;
}

const std::vector<CityVOPtr>& MapGateProxy::cities() {
    // A flag rather than an emptiness test, so that an empty table is not read again at every
    // call.
    if (!citiesRead_) {
        cities_ = CityXmlUtild::getAllCity();
        std::erase(cities_, nullptr);
        citiesRead_ = true;
    }
    return cities_;
}

uint32_t MapGateProxy::getOpenCityLength(int32_t area) {
    const auto& all = cities();
    return uint32_t(std::count_if(all.begin(), all.end(), [area](const CityVOPtr& c) { return c->areaID <= area; }));
}

uint32_t MapGateProxy::getCityID(uint32_t index) {
    const auto& all = cities();
    if (index >= all.size()) {
        rt::trace("MapGateProxy: no city at position", index, "of", all.size());
        return 0;
    }
    return uint32_t(all[index]->id);
}

std::vector<MapSystemVoPtr> MapGateProxy::getMapSystem(int area, int pageNo) {
    const Page key{area, pageNo};
    auto it = systems_.find(key);
    if (it == systems_.end()) {
        auto rows = MapSystemXmlUtil::getAreaChapterSystem(area, pageNo);
        std::erase(rows, nullptr);
        // Only pages the table holds are kept.
        if (rows.empty()) return {};
        it = systems_.emplace(key, std::move(rows)).first;
    }
    // The cache holds the page's rows unfiltered; the filter runs at each call because maxNote
    // moves on.
    std::vector<MapSystemVoPtr> open;
    for (const auto& row : it->second)
        if (row->nGate >= maxNote) open.push_back(row);
    return open;
}

MapSystemVoPtr MapGateProxy::getNextSystemIcon() {
    if (!allSystemsRead_) {
        // Null rows may stay in this list, as nextSystemIcon skips them.
        allSystems_ = MapSystemXmlUtil::getAllSystem();
        allSystemsRead_ = true;
    }
    return nextSystemIcon(allSystems_, maxNote);
}

MapSystemVoPtr MapGateProxy::nextSystemIcon(const std::vector<MapSystemVoPtr>& rows, int32_t maxNote) {
    MapSystemVoPtr kept;
    for (const auto& row : rows) {
        if (!row || row->nGate < maxNote) continue;
        // The first row at or above maxNote is kept even if it may not be shown. With maxNote 10,
        // a hidden row at 20 followed by a shown one at 15 gives 15; followed by a shown one at 30
        // it gives null.
        if (!kept || (row->isShow && row->nGate < kept->nGate)) kept = row;
    }
    return kept && kept->isShow ? kept : nullptr;
}

std::vector<FieldVOPtr>* MapGateProxy::bandList(const FieldVO& copy) {
    const int32_t band = bandOf(copy);
    // Output level 30 is band 1, stored at index 0; level 20 is band 0 and has no list.
    if (band < 1) return nullptr;
    if (band > bandLimit.value()) {
        bandNotice_.passed(bandLimit, "MapGateProxy: a copy of output level " + std::to_string(copy.outputLv) +
                                          " is beyond the copy bands and listed nowhere");
        return nullptr;
    }
    auto& bands = copy.diffcult == 2 ? eliteArr : multiArr;
    // Growing may move the lists, so a pointer returned earlier must not be used after another
    // call. The limit check above bounds this growth.
    if (bands.size() < size_t(band)) bands.resize(size_t(band));
    return &bands[size_t(band) - 1];
}

void MapGateProxy::createCopyArr() {
    // Unlike addCopy, this does not look for copies already filed, so a second run would list each
    // one twice.
    for (const FieldVOPtr& copy : copyArr)
        if (auto* list = copy ? bandList(*copy) : nullptr) list->push_back(copy);
    for (auto* bands : {&eliteArr, &multiArr})
        for (auto& band : *bands) sortById(band);
}

void MapGateProxy::addCopy(const FieldVOPtr& copy) {
    auto* list = copy ? bandList(*copy) : nullptr;
    // Duplicates are recognised by pointer, not by id: two records with the same id are both
    // listed.
    if (!list || std::find(list->begin(), list->end(), copy) != list->end()) return;
    list->push_back(copy);
    sortById(*list);
}

GAME_PROXY(MapGateProxy)
