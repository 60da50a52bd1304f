/*
 * Applies the island replies to LifeIslandMapProxy first and then redraws the parts of the map
 * board they touch, if that board is found shown. The init reply fills the whole state, and the
 * smaller ones each replace one piece of it: the counts, the current island, the deduct flag or
 * one island's holder. Occupants travel as plain Occupant records until the body is read, and only
 * then become generals. Replies that bring new counts also have the hall button updated.
 */
#include "GameMvc/Command/lifeIsland/net/LifeIslandReplies.h"

#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Mediator/lifeIsland/LifeIslandMapMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"
#include "VO/PlayerVO.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace {

// One holder as read from the wire, kept apart from the proxy so that reading has no effect on the
// islands.
struct Occupant {
    int32_t island = 0;
    std::string name;
    int32_t templateId = 0;
};

Occupant readOccupant(RecvPacket& packet, int32_t island) {
    Occupant o;
    o.island = island;
    o.name = packet.readUTF();
    o.templateId = packet.readInt();
    return o;
}

// The occupant's general: the template's look with the occupant's name;
// without a template, the name alone (no figure).
GeneralVOPtr occupantOf(const Occupant& o, const char* reader) {
    // Template ids of 0 or less skip the table and take the name-only path, as does an id the
    // table does not know.
    GeneralVOPtr general = o.templateId > 0 ? GeneralXmlUtild::createGeneralById(uint32_t(o.templateId)) : nullptr;
    if (!general) {
        rt::trace(std::string(reader) + ": island", o.island, "is held by", o.name, "of general template", o.templateId,
                  ", which the general table lacks; the name shows without a figure");
        general = std::make_shared<GeneralVO>();
        general->setSkinId(0);
    }
    general->name = o.name;
    return general;
}

// Empty while the player's own general is not loaded; callers must test for that, or an occupant
// with an empty name would count as the player.
std::string ownName() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? generals->selfGeneral()->name : std::string();
}

// The proxy works out the island states for the id, then currentIsland is set to whatever the
// lookup gives for it, so both follow the same id.
void setCurrent(LifeIslandMapProxy& proxy, int32_t id) {
    proxy.updataIslandState(id);
    proxy.currentIsland = proxy.getIslandById(id);
}

}  // namespace

void R_LifeIslandInitCmd::read(RecvPacket& packet) {
    auto proxy = rt::find<LifeIslandMapProxy>();
    // The islands must exist before the loop below, which looks each one up to decide whether to
    // keep its occupant.
    if (proxy) proxy->initIsland();
    const int32_t current = packet.readInt();
    const int32_t remain = packet.readInt();
    const int32_t vip = packet.readInt();
    const int32_t n = packet.readInt();
    std::vector<Occupant> occupants;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t island = packet.readInt();
        // Name and template are read even for an unknown island, because the next entry starts
        // right behind them.
        Occupant o = readOccupant(packet, island);
        // Only islands of the table are kept, so the list stays within it.
        if (proxy && proxy->getIslandById(island)) occupants.push_back(std::move(o));
    }
    if (!proxy) return;
    proxy->remainTimes = remain;
    proxy->vipTimes = vip;
    // The lookup needs no null check, since only occupants whose island was found were kept.
    // Holders are set before the states are worked out and the board is redrawn.
    for (const Occupant& o : occupants) proxy->getIslandById(o.island)->player = occupantOf(o, "R_LifeIslandInitCmd");
    setCurrent(*proxy, current);
    if (auto b = rt::findShown<LifeIslandMapMediator>()) {
        b->updataIslandState();
        b->updataCountText();
    }
    send(EventConst::UPDATA_LIFE_ISLAND_BTN_STATE);
}

void R_LifeIslandTimeUpdataCmd::read(RecvPacket& packet) {
    const int32_t remain = packet.readInt();
    const int32_t vip = packet.readInt();
    auto proxy = rt::find<LifeIslandMapProxy>();
    if (!proxy) return;
    proxy->remainTimes = remain;
    proxy->vipTimes = vip;
    if (auto b = rt::findShown<LifeIslandMapMediator>()) b->updataCountText();
    send(EventConst::UPDATA_LIFE_ISLAND_BTN_STATE);
}

void R_LifeIslandCurrentIslandCmd::read(RecvPacket& packet) {
    const int32_t current = packet.readInt();
    auto proxy = rt::find<LifeIslandMapProxy>();
    if (!proxy) return;
    setCurrent(*proxy, current);
    if (auto b = rt::findShown<LifeIslandMapMediator>()) b->updataIslandState();
}

void R_LifeIslandDeductNeedCmd::read(RecvPacket& packet) {
    const bool deduct = packet.readBoolean();
    auto proxy = rt::find<LifeIslandMapProxy>();
    if (!proxy) return;
    proxy->deductNeed = deduct;
    if (auto b = rt::findShown<LifeIslandMapMediator>()) b->updataIslandState();
}

// The name and template follow only when the island is occupied; a vacated island's body ends with
// its id.
void R_LifeIslandPlayerUpdataCmd::read(RecvPacket& packet) {
    const bool occupied = packet.readBoolean();
    const int32_t id = packet.readInt();
    Occupant o;
    if (occupied) o = readOccupant(packet, id);
    auto proxy = rt::find<LifeIslandMapProxy>();
    IslandVoPtr island = proxy ? proxy->getIslandById(id) : nullptr;
    if (!island) return;
    const std::string me = ownName();
    bool concernsMe = false;
    if (occupied) {
        island->player = occupantOf(o, "R_LifeIslandPlayerUpdataCmd");
        concernsMe = !me.empty() && o.name == me;
    } else {
        // Whether the player held the island can be told only from the old occupant, so the
        // comparison must come before player is cleared on the next line.
        concernsMe = island->player && !me.empty() && island->player->name == me;
        island->player = nullptr;
    }
    auto b = rt::findShown<LifeIslandMapMediator>();
    if (!b) return;
    if (auto* view = b->getIslandCompById(id)) view->setData(island);
    // The reward panel needs the board on the stage, a stricter condition than the island view
    // above, which is refreshed whenever the board was found and has a view for the id.
    if (concernsMe && b->isStage()) b->updataAwardInfo();
}

GAME_COMMAND(R_LifeIslandInitCmd)
GAME_COMMAND(R_LifeIslandTimeUpdataCmd)
GAME_COMMAND(R_LifeIslandCurrentIslandCmd)
GAME_COMMAND(R_LifeIslandDeductNeedCmd)
GAME_COMMAND(R_LifeIslandPlayerUpdataCmd)
