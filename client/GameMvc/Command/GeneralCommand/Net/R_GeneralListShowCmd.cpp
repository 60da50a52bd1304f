#include "GameMvc/Command/GeneralCommand/Net/R_GeneralListShowCmd.h"

#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/EquipVo.h"
#include "rt/core/Trace.h"

void R_GeneralListShowCmd::read(RecvPacket& p) {
    const int32_t exploit = p.readInt();
    const int32_t nextSeatPrice = p.readInt();
    const int32_t bookId = p.readInt();
    const int32_t count = p.readUnsignedByte();
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) ids.push_back(p.readInt());
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) {
        rt::trace("R_GeneralListShowCmd: no GeneralInfosProxy; the fighting generals are dropped");
        return;
    }
    if (auto hometown = rt::find<HometownProxy>()) hometown->nextTrainLableGold = nextSeatPrice;
    generals->intelligenceBookId = bookId;
    GeneralInfosProxy::GeneralList fighting;
    for (int32_t id : ids) {
        GeneralVOPtr general = generals->getTeamGeneralById(id);
        if (!general) continue;
        general->containertype = CONTAINER_KIND;
        for (const auto& equip : general->equips)
            if (equip) equip->containerType = CONTAINER_KIND;
        fighting.push_back(general);
    }
    if (!fighting.empty()) {
        fighting.front()->exploit = exploit;
        fighting.front()->isPlayer = true;
    }
    generals->setGeneralArr(std::move(fighting));
    generals->setCurrentGeneral(generals->selfGeneral());
    generals->ctype = 1;
}

GAME_COMMAND(R_GeneralListShowCmd)
