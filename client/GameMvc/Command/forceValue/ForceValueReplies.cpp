/*
 * Keeps the combat power tree in ForceValuePrxoy in step with the server. One reply replaces the
 * whole tree, the other edits values in place; both gather the packet into locals first, then
 * write to the proxy, then flag the board and refresh the HUD total. The proxy must be filled
 * before the views are told, since they draw from it.
 */
#include "GameMvc/Command/forceValue/ForceValueReplies.h"

#include <algorithm>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/forceValue/ForceValueBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "rt/core/Trace.h"
#include "xmlUtils/ForceValueXmlUtild.h"

namespace {

struct Record {
    int32_t type = 0, value = 0, level = 0, upperType = 0;
};

// A count of zero or below gives an empty list and reads nothing.
std::vector<int32_t> readInts(RecvPacket& p, int32_t n) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < n; ++i) out.push_back(p.readInt());
    return out;
}

bool listed(const std::vector<int32_t>& types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

void showTotal(const ForceValuePrxoy& proxy) {
    if (auto hud = rt::find<MainUIMediator>()) hud->setForceValue(proxy.totalValue, proxy.totalLevel);
}

}  // namespace

void ForceValueBoard::changed() {
    auto board = rt::find<ForceValueBoardMediator>();
    if (!board) return;
    // Set even while the board is off the stage, so the mark is there when it is next shown.
    board->needUpdata = true;
    if (board->isStage()) board->updataDisplay();
}

ForceValueVOPtr R_ShowForceValueCmd::readForceValue(RecvPacket& p) {
    Record r;
    r.type = p.readInt();
    r.value = p.readInt();
    r.level = p.readInt();
    r.upperType = p.readInt();
    // All four ints are read before this lookup, so a type without a row still moves the packet on
    // by 16 bytes and the next record starts in the right place.
    auto record = ForceValueXmlUtild::createForceValueVoByType(r.type);
    if (!record) return nullptr;
    record->value = r.value;
    record->level = r.level;
    record->upperType = r.upperType;
    return record;
}

void R_ShowForceValueCmd::read(RecvPacket& p) {
    const bool silent = p.readBoolean();
    // Held here until the whole body is read; a type without a row is null.
    std::vector<ForceValueVOPtr> records;
    for (int i = 0; i < CATEGORIES; ++i) records.push_back(readForceValue(p));
    const int32_t total = p.readInt();
    const int32_t grade = p.readInt();
    // The inner readInt is an argument, so it runs before the function body: the count leaves the
    // packet first, then that many types.
    const std::vector<int32_t> improvable = readInts(p, p.readInt());

    auto proxy = rt::find<ForceValuePrxoy>();
    if (!proxy) {
        rt::trace("R_ShowForceValueCmd: no ForceValuePrxoy registered; the reply is dropped");
        return;
    }
    // Emptied only once the proxy is known and the body is read, so the old tree survives a reply
    // that fails earlier.
    proxy->forceValueList.clear();
    for (const auto& record : records)
        if (record) proxy->addFroceValue(record);  // the table's notice named a missing type
    proxy->totalValue = total;
    proxy->totalLevel = grade;
    // Only sets the flag and never clears it, which is enough because the records were just
    // created.
    for (int32_t type : improvable)
        if (auto record = proxy->getForceValueByType(type)) record->hasOpBtn = true;
    ForceValueBoard::changed();
    if (!silent) showTotal(*proxy);
}

void R_UpdateForceValueCmd::read(RecvPacket& p) {
    const int32_t n = p.readInt();
    std::vector<Record> changes;
    for (int32_t i = 0; i < n; ++i) {
        Record r;
        r.type = p.readInt();
        r.value = p.readInt();
        r.level = p.readInt();
        changes.push_back(r);
    }
    const int32_t total = p.readInt();
    const int32_t grade = p.readInt();
    // Read even if no change matched, as it closes the body: 2 changes and 1 improvable type make
    // 16 + 24 + 4 = 44 bytes.
    const std::vector<int32_t> improvable = readInts(p, p.readInt());

    auto proxy = rt::find<ForceValuePrxoy>();
    if (!proxy) {
        rt::trace("R_UpdateForceValueCmd: no ForceValuePrxoy registered; the reply is dropped");
        return;
    }
    for (const Record& r : changes) {
        if (auto record = proxy->getForceValueByType(r.type)) {
            record->value = r.value;
            record->level = r.level;
        }
    }
    proxy->totalValue = total;
    proxy->totalLevel = grade;
    for (const auto& top : proxy->forceValueList) {
        if (!top) continue;
        // Assigned both ways, unlike in the full reply: these records live on, so a type that has
        // left the list must lose its mark.
        top->hasOpBtn = listed(improvable, top->type);
        for (const auto& child : top->childs)
            if (child) child->hasOpBtn = listed(improvable, child->type);
    }
    ForceValueBoard::changed();
    showTotal(*proxy);
}

GAME_COMMAND(R_ShowForceValueCmd)
GAME_COMMAND(R_UpdateForceValueCmd)
