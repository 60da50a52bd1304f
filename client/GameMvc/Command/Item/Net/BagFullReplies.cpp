/*
 * Shows the items of a bag-full packet at once or keeps them until the fight is over, and passes
 * the grid timer to the panel. A held list waits in BackpackProxy between two runs of the command:
 * read stores it and the later call without a body takes it out. Both ways end in showList.
 */
#include "GameMvc/Command/Item/Net/BagFullReplies.h"

#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/Item/Net/BagChange.h"
#include "GameMvc/Mediator/Item/AccessItemMeidator.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "rt/mvc/Facade.h"

namespace {
// Whether a mediator's view lies in the board layer.
bool onBoardLayer(const rt::Mediator* mediator) {
    // A missing mediator, a view not yet built and an absent MainMediator all count as not being
    // on the layer.
    auto layers = rt::find<MainMediator>();
    return layers && mediator && mediator->viewComponent() && layers->hasBoard(mediator->viewComponent().get());
}
}  // namespace

void R_ItemFullCmd::showList(const std::vector<ItemVoPtr>& items) {
    auto& f = rt::Facade::getInstance();
    auto general = rt::find<rt::Mediator>(GameConst::GENERALLISTINFO_CONST.mediatorName);
    if (!onBoardLayer(general.get())) f.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::GENERALLISTINFO_CONST));
    auto dialog = rt::find<AccessItemMeidator>();
    // A dialog already on the layer takes the new list in place. Otherwise the list travels inside
    // SHOW_UI, together with the event that hands it over, because the dialog may not have been
    // built yet.
    if (dialog && onBoardLayer(dialog.get())) {
        if (dialog->hasComponent()) dialog->changeItems(items);
        return;
    }
    f.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ACCESSITEM_CONST, EventConst::ACCESSITEM_CHANGE, items));
}

void R_ItemFullCmd::read(RecvPacket& packet) {
    const bool hold = packet.readBoolean();
    const int32_t n = packet.readByte();
    std::vector<ItemVoPtr> items;
    for (int32_t i = 0; i < n; ++i) {
        ItemVoPtr record;
        // Records have no fixed length, so nothing after an unmeasurable one can be located; the
        // items before it are still used.
        if (!readListedRecord(packet, record)) break;
        if (record) items.push_back(record);
    }
    auto bag = rt::find<BackpackProxy>();
    if (!bag) return;
    bag->fullFlag = hold;
    if (hold) {
        bag->fullArr = std::move(items);
        return;
    }
    showList(items);
}

void R_ItemFullCmd::runWithoutBody(const rt::Notification&) {
    auto bag = rt::find<BackpackProxy>();
    if (!bag || !bag->fullFlag) return;
    // Flag and list are reset before showing, so a second call without a body returns early. The
    // clear is needed because a moved-from vector has no guaranteed content.
    bag->fullFlag = false;
    auto items = std::move(bag->fullArr);
    bag->fullArr.clear();
    showList(items);
}

void R_EmptyGridStateCmd::read(RecvPacket& packet) {
    const bool running = packet.readBoolean();
    const int32_t left = packet.readInt();
    const int32_t total = packet.readInt();
    auto panel = rt::find<BackpackMediator>();
    if (!panel) return;
    // The total goes in first, so both figures belong to the same packet when setLeftTime runs.
    panel->totalTime = total;
    panel->setLeftTime(left, running);
}

GAME_COMMAND(R_ItemFullCmd)
GAME_COMMAND(R_EmptyGridStateCmd)
