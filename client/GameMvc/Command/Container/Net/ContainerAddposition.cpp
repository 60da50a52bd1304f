/*
 * Forwards a grid purchase unchanged as a request, and on the reply stores the new bag size before
 * any panel work, so the page event goes out with the size in place.
 */
#include "GameMvc/Command/Container/Net/ContainerAddposition.h"

#include <string>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Mediator/Item/OpenGridMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/ContainerType.h"

void S_ContainerAddposition::run(const GridPurchase& purchase) { request(purchase); }

void R_ContainerAddposition::read(RecvPacket& packet) {
    const int32_t container = packet.readByte();
    const int32_t size = packet.readInt();
    // A reply for another container leaves the bag alone but still reaches the dialog's close at
    // the end.
    if (container == ContainerType::BACKPACK) {
        if (auto bag = rt::find<BackpackProxy>()) {
            bag->setBagSize(size);
            bag->isFull();
            auto panel = rt::find<BackpackMediator>();
            // The size is kept even when the panel is not built; only the display steps are
            // skipped.
            if (panel && panel->hasComponent()) {
                if (size == ALL_GRIDS) panel->clearTimeDisplay();
                send(EventConst::BACKPACK_PAGE_ITEMS_GET, int32_t(bag->currentPage));
            }
        }
    }
    send(EventConst::HIDE_UI, std::string(OpenGridMediator::NAME));
}

GAME_COMMAND(S_ContainerAddposition)
GAME_COMMAND(R_ContainerAddposition)
