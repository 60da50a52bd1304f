#include "GameMvc/Command/GeneralCommand/Net/R_CardInfoCmd.h"

#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"
#include "GameMvc/Proxy/General/PlayGeneralInfoProxy.h"
#include "VO/EquipVo.h"
#include "rt/core/Trace.h"

void R_CardInfoCmd::read(RecvPacket& p) {
    const std::string server = p.readUTF();
    const int32_t vip = p.readInt();
    const int32_t count = p.readUnsignedByte();
    std::vector<GeneralVOPtr> card;
    try {
        for (int32_t i = 0; i < count; ++i)
            if (GeneralVOPtr general = GeneralVO::read(p)) card.push_back(general);
    } catch (const UnmeasurableRecord&) {
        rt::trace("R_CardInfoCmd: a general of the card wears an unknown item; the card keeps", card.size(),
                  "generals");
    }
    for (const auto& general : card) {
        general->containertype = NO_CONTAINER;
        for (const auto& equip : general->equips) equip->containerType = NO_CONTAINER;
    }
    if (!card.empty()) {
        card.front()->isPlayer = true;
        card.front()->serverName = server;
        card.front()->vipLevel = vip;
    }
    auto proxy = rt::find<PlayGeneralInfoProxy>();
    if (proxy) proxy->generalArr = card;
    auto board = rt::find<PlayGeneralListInfoMediator>();
    if (!board || card.empty()) return;
    board->initItems(card, card.front()->id, true);
    board->showItem(card.front(), true);
}

GAME_COMMAND(R_CardInfoCmd)
