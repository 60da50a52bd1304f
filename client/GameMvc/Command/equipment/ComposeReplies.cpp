/*
 * Carries the server's compose and resolve answers to the workshop tabs. The first handler shows
 * what an action needs or why it is refused; the second follows a finished compose by moving the
 * shared selection in EquipmentProxy to the new piece and refreshing the tabs around it.
 */
#include "GameMvc/Command/equipment/ComposeReplies.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentBackpackMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentResolveMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentSharePanelMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "rt/core/Trace.h"

void R_EquipmentComposeNeedInfoCmd::read(RecvPacket& p) {
    const int32_t action = p.readByte();
    auto compose = rt::find<EquipmentComposeMediator>();
    if (action == EquipmentProxy::DO_COMPOSE) {
        if (!p.readBoolean()) {
            const int32_t reason = p.readByte();
            if (compose) compose->composeDisEnabled(reason);
            return;
        }
        // Each declarator is initialised in full before the next, so the ints leave the packet
        // left to right; updateInfo below takes them in another order.
        const int32_t aim = p.readInt(), need = p.readInt(), material = p.readInt(), count = p.readInt();
        const int32_t money = p.readInt();
        if (!compose || !compose->hasComponent()) return;
        const bool levelTooLow = p.readBoolean();
        compose->updateInfo(need, material, count, money, aim, levelTooLow);
    } else if (action == EquipmentProxy::DO_RESOLVE) {
        const bool allowed = p.readBoolean();
        auto resolve = rt::find<EquipmentResolveMediator>();
        if (!resolve || !resolve->hasComponent()) return;
        if (allowed) resolve->updateInfo();
        else resolve->resolveDisabled();
    }
}

void R_EquipmentComposeCmd::read(RecvPacket& p) {
    if (!p.readBoolean()) return;
    const int32_t number = p.readInt();
    auto proxy = rt::find<EquipmentProxy>();
    auto compose = rt::find<EquipmentComposeMediator>();
    // Without the selection or the tab there is nothing to follow up, and the success effect is
    // skipped too.
    if (!proxy || !compose) return;
    // A reference into the proxy: assigning s.item below changes the selection that everything
    // using the proxy sees.
    EquipmentSelectedVO& s = proxy->selectedVO;
    if (s.type == EquipmentSelectedVO::SLOT) {
        compose->updateView();
        // The general and the slot are chosen again: the slot's new piece.
        if (auto panel = rt::find<EquipmentSharePanelMediator>()) panel->refreshInfo();
    } else if (s.type == EquipmentSelectedVO::BAG_PIECE) {
        auto bag = rt::find<BackpackProxy>();
        auto piece = bag ? bag->findItemByNumber(number) : nullptr;
        if (piece) {
            // The selection moves before updateView runs, so whatever the tab reads from it is
            // already the new piece, not the one that was used up.
            s.item = piece;
            compose->updateView();
            if (auto grid = rt::find<EquipmentBackpackMediator>()) grid->selectItemview(number);
        } else {
            // The bag does not hold the new piece (yet): nothing is chosen to ask about.
            rt::trace("R_EquipmentComposeCmd: the bag holds no piece", number, "; the compose tab is emptied");
            compose->reset();
        }
    } else {
        compose->reset();
    }
    // Reached from all three branches, so the effect also plays after a reset.
    compose->success();
}

GAME_COMMAND(R_EquipmentComposeNeedInfoCmd)
GAME_COMMAND(R_EquipmentComposeCmd)
