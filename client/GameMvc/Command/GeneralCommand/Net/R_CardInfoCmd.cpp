#include "GameMvc/Command/GeneralCommand/Net/R_CardInfoCmd.h"

#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"
#include "GameMvc/Proxy/General/PlayGeneralInfoProxy.h"
#include "VO/EquipVo.h"
#include "VO/GeneralVO.h"
#include "rt/core/Trace.h"

void R_CardInfoCmd::read(RecvPacket& p) {
    const std::string server = p.readUTF();
    const int32_t vip = p.readInt();
    const int32_t count = p.readUnsignedByte();
    std::vector<GeneralVOPtr> card;
    try {
        for (int32_t i = 0; i < count; ++i) {
            GeneralVOPtr general = GeneralVO::read(p);
            if (!general) continue;
            // Only the first record on the wire is the player's own general:
            // when its template is unknown, no one of the card is flagged.
            general->isPlayer = i == 0;
            card.push_back(general);
        }
    } catch (const UnmeasurableRecord&) {
        rt::trace("R_CardInfoCmd: a general of the card wears an unknown item; the card keeps", card.size(),
                  "generals");
    }
    for (const auto& general : card) {
        general->containertype = NO_CONTAINER;
        for (const auto& equip : general->equips) equip->containerType = NO_CONTAINER;
    }
    if (card.empty()) {
        // The board, already opened, keeps the card it showed.
        rt::trace("R_CardInfoCmd: the card holds no general of a known template; the last card stays");
        return;
    }
    card.front()->serverName = server;
    card.front()->vipLevel = vip;
    if (auto proxy = rt::find<PlayGeneralInfoProxy>()) proxy->generalArr = card;
    auto board = rt::find<PlayGeneralListInfoMediator>();
    if (!board) return;
    board->initItems(card, card.front()->id, true);
    board->showItem(card.front(), true);
}

GAME_COMMAND(R_CardInfoCmd)
