/*
 * Passes the rest state and the rest experience on to the player's own figure. Both replies look
 * the figure up afresh each time, so no pointer outlives a scene change.
 */
#include "GameMvc/Command/rest/RestCommands.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "view/newScene/Role.h"

namespace {

// The own commander's figure in the active city, or null.
std::shared_ptr<Role> ownFigureInCity() {
    auto city = scenes::activeCity();
    auto generals = rt::find<GeneralInfosProxy>();
    // The own general may be absent, so it is tested before it is dereferenced for the id.
    if (!city || !generals || !generals->selfGeneral()) return nullptr;
    return city->getRoleById(coreOf(*generals->selfGeneral()).id);
}

}  // namespace

void R_ChangeSelfRestCmd::read(RecvPacket& p) {
    const bool resting = p.readBoolean();
    auto own = ownFigureInCity();
    if (!own) return;
    if (resting) own->startRest();
    else own->stoptRest();
}

void R_RestExpCmd::read(RecvPacket& p) {
    // The bits are kept as unsigned, so a value read as -1 becomes 4294967295.
    const auto amount = static_cast<uint32_t>(p.readInt());
    if (auto own = ownFigureInCity()) own->restExp(amount);
}

GAME_COMMAND(R_ChangeSelfRestCmd)
GAME_COMMAND(R_RestExpCmd)
