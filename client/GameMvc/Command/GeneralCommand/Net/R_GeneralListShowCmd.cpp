/*
 * Rebuilds the fighting list from the ids in the reply, using the general objects the roster
 * already holds. The new list is stored before the HUD and the current general are set from
 * selfGeneral, so neither is set while the old list is still in place.
 */
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralListShowCmd.h"

#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"

void R_GeneralListShowCmd::read(RecvPacket& p) {
    const int32_t exploit = p.readInt();
    const int32_t nextSeatPrice = p.readInt();
    const int32_t bookId = p.readInt();
    const int32_t count = p.readUnsignedByte();
    std::vector<int32_t> ids;
    // The count is one unsigned byte, so there are at most 255 ids; 0 leads to an empty fighting
    // list.
    for (int32_t i = 0; i < count; ++i) ids.push_back(p.readInt());
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) {
        rt::trace("R_GeneralListShowCmd: no GeneralInfosProxy; the fighting generals are dropped");
        return;
    }
    if (auto hometown = rt::find<HometownProxy>()) hometown->nextTrainLableGold = nextSeatPrice;
    generals->intelligenceBookId = bookId;
    GeneralInfosProxy::GeneralList fighting;
    for (size_t i = 0; i < ids.size(); ++i) {
        GeneralVOPtr general = generals->getTeamGeneralById(ids[i]);
        // Order is kept and gaps close: ids 7, 9, 12 with 9 missing from the roster give the list
        // 7, 12.
        if (!general) continue;
        gearOf(*general).containertype = CONTAINER_KIND;
        for (const auto& equip : gearOf(*general).equips)
            if (equip) equip->containerType = CONTAINER_KIND;
        // Only the general of the first id is the player: when that id is
        // not in the roster, no one is.
        if (i == 0) coreOf(*general).exploit = exploit, coreOf(*general).isPlayer = true;
        fighting.push_back(general);
    }
    generals->setGeneralArr(std::move(fighting));
    if (auto hud = rt::find<MainUIMediator>()) hud->setSelfInfo(generals->selfGeneral());
    generals->setCurrentGeneral(asGeneral(generals->selfGeneral()));
    generals->ctype = 1;
}

GAME_COMMAND(R_GeneralListShowCmd)
