/*
 * Reads which holder and which piece a workshop reply means, then resolves that to the client's
 * live record, so a caller's writes through find() change the held piece itself.
 */
#include "GameMvc/Command/equipment/OwnedPiece.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/GeneralGear.h"

OwnedPiece OwnedPiece::read(RecvPacket& packet) {
    OwnedPiece o;
    o.owner = packet.readInt();
    if (o.owner == GENERAL) o.generalId = packet.readInt();
    o.number = packet.readInt();
    return o;
}

EquipVoPtr OwnedPiece::find() const {
    if (owner == GENERAL) {
        auto generals = rt::find<GeneralInfosProxy>();
        auto general = generals ? generals->getGeneralById(generalId) : nullptr;
        if (!general) return nullptr;
        for (const auto& piece : gearOf(*general).equips)
            if (piece && piece->number == number) return piece;
        return nullptr;
    }
    if (owner == BAG) {
        auto bag = rt::find<BackpackProxy>();
        // The cast gives null when the number belongs to a bag item that is not equipment, so
        // callers need only one null test.
        return bag ? std::dynamic_pointer_cast<EquipVo>(bag->findItemByNumber(number)) : nullptr;
    }
    return nullptr;
}
