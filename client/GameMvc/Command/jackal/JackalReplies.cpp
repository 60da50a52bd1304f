/*
 * Turns the fortress replies into state in JackalProxy and into calls on the boards. The small
 * structs hold decoded values until a whole body is read, and the put overloads then copy them
 * over. Full-state replies replace the map list through applyFullState, while the update and reset
 * replies change one map in the existing list. The entry button and the board are told only after
 * the proxy is written, because the button command reads the hidden flag from there.
 */
#include "GameMvc/Command/jackal/JackalReplies.h"

#include <optional>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/jackal/JackalAwardMediator.h"
#include "GameMvc/Mediator/jackal/JackalMediator.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/JackalCfgUtild.h"

namespace {

struct Counts {
    int32_t used = 0, free = 0, paid = 0;
};

struct MapState {
    int32_t currentProgress = 0, totalProgerss = 0;
    bool isOpenAuto = false;
    int32_t scePassNeedCost = 0;
};

// Each field is read in its own statement, so the reads follow the wire order used, free, paid.
// This triple opens most bodies that carry it, but in the reset reply it comes after the map
// index.
Counts readCounts(RecvPacket& p) {
    Counts c;
    c.used = p.readInt();
    c.free = p.readInt();
    c.paid = p.readInt();
    return c;
}

MapState readMap(RecvPacket& p) {
    MapState m;
    m.currentProgress = p.readInt();
    m.totalProgerss = p.readInt();
    m.isOpenAuto = p.readBoolean();
    m.scePassNeedCost = p.readInt();
    return m;
}

void put(JackalVO& map, const MapState& m) {
    map.currentProgress = m.currentProgress;
    map.totalProgerss = m.totalProgerss;
    map.isOpenAuto = m.isOpenAuto;
    map.scePassNeedCost = m.scePassNeedCost;
}

// Only the three counters change here. The map list, the total progress and the icon flag are left
// to the caller.
void put(JackalProxy& proxy, const Counts& c) {
    proxy.useRechargeCount = c.used;
    proxy.freeCount = c.free;
    proxy.rechageCount = c.paid;
}

struct FullState {
    Counts counts;
    std::vector<MapState> maps;
    int32_t totalProgress = 0;
    bool isHideIcon = false;
};

// Entries are given to the table's maps by position; those past the
// table's rows are read and dropped.
FullState readFullState(RecvPacket& p, size_t maps) {
    FullState s;
    s.counts = readCounts(p);
    const int32_t n = p.readInt();
    for (int32_t i = 0; i < n; ++i) {
        // The id has to be consumed even though it is not used, or each later field of the entry
        // would be read four bytes early.
        p.readInt();  // the map id: the position decides
        const MapState m = readMap(p);
        // With a table of 5 maps and 7 entries, the last two are decoded but not kept, so the
        // progress and icon fields after the loop are still read from the right place.
        if (s.maps.size() < maps) s.maps.push_back(m);
    }
    s.totalProgress = p.readInt();
    s.isHideIcon = p.readBoolean();
    return s;
}

// Reads the full state and gives it to freshly built maps of the table;
// false (one line, nothing applied) when the table gives no map.
bool applyFullState(RecvPacket& p, FullState& s) {
    // The table is loaded first because its size limits how many entries are kept. The body is
    // then read before any early return. On false, s may already be filled, so callers must test
    // the result before using it.
    auto list = JackalCfgUtild::getJackalList();
    s = readFullState(p, list.size());
    auto proxy = rt::find<JackalProxy>();
    if (!proxy) return false;
    if (list.empty()) {
        rt::trace(JackalProxy::TABLE_ERROR, "(config/jackalcfg.txt has no map); the fortress state is not applied");
        return false;
    }
    // The loop stops at the shorter of the two lists. With 5 table maps and 3 entries, the last
    // two maps keep the values the table gave them. The maps must be filled before the list is
    // moved into the proxy, as list is not to be used after that.
    for (size_t i = 0; i < list.size() && i < s.maps.size(); ++i) put(*list[i], s.maps[i]);
    proxy->list = std::move(list);
    put(*proxy, s.counts);
    proxy->totalProgress = s.totalProgress;
    proxy->isHideIcon = s.isHideIcon;
    return true;
}

void refreshBoard() {
    // The board may be registered without a component or may be off the stage, and update is
    // called only when it is really showing.
    auto board = rt::find<JackalMediator>();
    if (board && board->hasComponent() && board->isStage()) board->update();
}

}  // namespace

void R_JackalInitCmd::read(RecvPacket& packet) {
    FullState s;
    if (!applyFullState(packet, s)) return;
    // The notification without a body reaches UpdateJackalBtnStateCmd::runWithoutBody, which runs
    // it with false, so the hall lays its grid out.
    if (s.isHideIcon) sendWithoutBody(EventConst::UPDATE_JACKAL_BTN_STATE);
    else send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::JACKAL_CONST));
}

void R_JackalVipLevelUpCmd::read(RecvPacket& packet) {
    FullState s;
    if (!applyFullState(packet, s)) return;
    // The body is the opposite of the hidden flag. A shown icon sends true, which that command
    // takes as callerPlaces, and a hidden one sends false. The proxy already holds the same flag
    // by this point.
    send(EventConst::UPDATE_JACKAL_BTN_STATE, !s.isHideIcon);
    refreshBoard();
}

void R_JackalUpdateCmd::read(RecvPacket& packet) {
    const Counts counts = readCounts(packet);
    const int32_t index = packet.readInt();
    const MapState m = readMap(packet);
    const int32_t totalProgress = packet.readInt();
    const bool hidden = packet.readBoolean();
    auto proxy = rt::find<JackalProxy>();
    if (!proxy) return;
    put(*proxy, counts);
    // A missing map loses only its own four values. The counts, the total progress and the icon
    // flag still apply, and the button and board are still refreshed.
    if (auto map = proxy->map(index)) put(*map, m);
    else rt::trace("R_JackalUpdateCmd: map", index, "is not in the fortress list; its part is ignored");
    proxy->totalProgress = totalProgress;
    proxy->isHideIcon = hidden;
    sendWithoutBody(EventConst::UPDATE_JACKAL_BTN_STATE);
    refreshBoard();
}

void R_JackalRestCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    const Counts counts = readCounts(packet);
    auto proxy = rt::find<JackalProxy>();
    if (!proxy) return;
    put(*proxy, counts);
    // Only the cleared floors go back. A map at -1 and a map stopped at floor 7 both return to 0,
    // while the floor total, the sweep flag and the pass-now cost stay.
    if (auto map = proxy->map(index)) map->currentProgress = 0;
    else rt::trace("R_JackalRestCmd: map", index, "is not in the fortress list; only the counts change");
    refreshBoard();
}

void R_JackalAwardCmd::read(RecvPacket& packet) {
    const int32_t exp = packet.readInt();
    const int32_t books = packet.readInt();
    // These are static fields, so they are kept even when no HUD is registered. A HUD on the stage
    // is redrawn from them at once.
    JackalAwardMediator::exp = exp;
    JackalAwardMediator::book = books;
    auto hud = rt::find<JackalAwardMediator>();
    if (hud && hud->hasComponent() && hud->isStage()) hud->initAfterShow();
}

void R_JackalPassPanelCmd::read(RecvPacket& packet) {
    const bool hasBonus = packet.readBoolean();
    // The bonus int is on the wire only when the flag is set. Reading it regardless would take the
    // item id as the bonus and shift the fields after it.
    const int32_t bonus = hasBonus ? packet.readInt() : 0;
    const int32_t itemId = packet.readInt();
    const int32_t itemCount = packet.readInt();
    const int32_t amount = packet.readInt();
    if (auto board = rt::find<FightPassBoardMediator>()) {
        // The board object is reused between results, so the unused amounts are zeroed and the old
        // awards cleared. For a bonus of 50, item count 3 and amount 200, award4 is 50, award2 is
        // 200 and the item's stack is 3.
        board->award1 = 0;
        board->award2 = amount;
        board->award3 = 0;
        board->award4 = bonus;
        board->awards.clear();
        if (itemId != 0)
            if (auto item = ItemXmlUtil::createItemById(itemId, -1)) {
                item->currentStack = itemCount;
                board->awards.push_back(std::move(item));
            }
    }
    // Sent after the fields are set, so the board opens with this result.
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHTENDBOARDONFIELD_CONST));
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
}

// The server's cost goes to the gold check and into both texts. A cost of 120 replaces "{x}" in
// the shortage text and "{p0}" in the question with 120.
void R_JackalSecPassCostCmd::read(RecvPacket& packet) {
    const int32_t cost = packet.readInt();
    // Yes passes the map chosen on the board by then.
    PaidActionGate::payAndConfirm(
        cost, StringTool::replace(ClientText::get(TEXT_GOLD_SHORT), "{x}", std::to_string(cost)),
        StringTool::replace(ClientText::get(ASK_PASS), "{p0}", std::to_string(cost)), PASS_REMINDER, [] {
            // The callback captures nothing and finds the board and proxy again when it runs,
            // since either may be gone by then. Without a chosen map or a proxy, no pass is
            // requested.
            auto board = rt::find<JackalMediator>();
            auto proxy = rt::find<JackalProxy>();
            const auto map = board ? board->selectedMap() : std::nullopt;
            if (map && proxy) proxy->secondPass(map->index);
        });
}

void R_JackalAutoHangUpCmd::read(RecvPacket& packet) {
    if (packet.readBoolean()) send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST));
    else send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_REFUSED));
}

GAME_COMMAND(R_JackalInitCmd)
GAME_COMMAND(R_JackalVipLevelUpCmd)
GAME_COMMAND(R_JackalUpdateCmd)
GAME_COMMAND(R_JackalRestCmd)
GAME_COMMAND(R_JackalAwardCmd)
GAME_COMMAND(R_JackalPassPanelCmd)
GAME_COMMAND(R_JackalSecPassCostCmd)
GAME_COMMAND(R_JackalAutoHangUpCmd)
