/*
 * Loads the rows once and marks which of them are open. refreshOpenStates asks isOpen about each
 * type and writes the answer into every row of that type; isOpen finds the type's rule in a fixed
 * table and asks the guide proxy or the gate progress. The list has to be filled before a refresh,
 * which marks nothing in an empty one.
 */
#include "GameMvc/Proxy/warbible/WarBibleProxy.h"

#include <array>
#include <charconv>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// The open test of each link type, from type 1: an open bit (the row of
// GameConst::OPEN_LV_ARR), the "activityOpenTip" key of a gate to pass, or
// neither (always open).
struct OpenRule {
    // -1 stands for no open bit, since isOpen takes 0 as a usable row.
    int32_t row = -1;
    const char* gateKey = nullptr;
};
constexpr OpenRule ALWAYS{}, KILL_TASK{-1, "killTask"};
constexpr OpenRule bit(int32_t row) { return {row, nullptr}; }

// A type's rule stands at index type - 1, so type 4 reads bit(40). If LAST_TYPE grows past the
// rules written here, the added types default to always open.
constexpr std::array<OpenRule, WarBibleProxy::LAST_TYPE> OPEN_RULES{{
    ALWAYS,  ALWAYS,  KILL_TASK, bit(40), ALWAYS,  bit(37), bit(18), bit(50), bit(34), bit(47),  // 1 to 10
    bit(24), bit(30), ALWAYS,    bit(33), bit(13), bit(37), bit(11), bit(48), ALWAYS,  ALWAYS,   // 11 to 20
    ALWAYS,  bit(39), bit(41),   bit(34), bit(51), bit(44), bit(49), ALWAYS,  ALWAYS,  bit(38),  // 21 to 30
    bit(77),                                                                                     // 31
}};

}  // namespace

void WarBibleProxy::fill() {
    if (filled) return;
    // Set whatever the load returns, so an empty list is not loaded again.
    filled = true;
    list = GameConfigUtild::getWarBibleList();
}

void WarBibleProxy::setOpenState(int32_t type, bool open) {
    for (auto& tab : list)
        for (BibleItemVO& row : tab)
            if (row.type == type) row.isOpen = open;
}

void WarBibleProxy::refreshOpenStates() {
    for (int32_t type = FIRST_TYPE; type <= LAST_TYPE; ++type) setOpenState(type, isOpen(type));
}

bool WarBibleProxy::isOpen(int32_t type) {
    if (type < FIRST_TYPE || type > LAST_TYPE) return false;
    const OpenRule& rule = OPEN_RULES[std::size_t(type - FIRST_TYPE)];
    if (rule.row >= 0) return TaskGuideProxy::rowOpen(std::size_t(rule.row));
    if (rule.gateKey) return gatePassed(rule.gateKey);
    return true;
}

bool WarBibleProxy::gatePassed(const char* key, std::string* gateName) {
    if (!key) return false;
    const auto value = GameConfigUtild::getValue("activityOpenTip", key);
    if (!value) return false;
    uint32_t id = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), end, id);
    // The whole text must be one number: "12a" parses as 12 but stops before the end and fails.
    if (ec != std::errc() || ptr != end) return false;
    auto gate = FieldXmlUtild::createFieldById(id);
    if (!gate) return false;
    // Written before the progress test, so the caller also gets the name of a gate not passed yet;
    // the failures above leave the string untouched.
    if (gateName) *gateName = gate->name;
    auto progress = rt::find<MapGateProxy>();
    // The progress must lie beyond the gate: gate 12 counts as passed from maxNote 13.
    return progress && progress->maxNote > int32_t(gate->id);
}

GAME_PROXY(WarBibleProxy)
