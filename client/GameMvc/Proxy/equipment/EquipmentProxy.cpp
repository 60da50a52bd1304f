/*
 * Turns each workshop action into a request body and sends it. The piece requests take their
 * values by position from an args list, whose meaning depends on the type; the chip requests take
 * named values and share chipRequest. The selection record is neither read nor changed here, so
 * callers pass everything a request needs.
 */
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"

#include <optional>
#include <utility>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/ArgsInitVo.h"
#include "VO/ContainerType.h"

namespace {

// Lets callers pass a short list: with args {7}, index 0 gives 7 and index 1 gives 0.
int32_t arg(const std::vector<int32_t>& args, size_t i) { return i < args.size() ? args[i] : 0; }

// The piece of ops 331, 336 and 348 after their leading fields.
EquipPiece piece(int32_t type, const std::vector<int32_t>& args) { return {type, arg(args, 0), arg(args, 1)}; }

// The chip hole requests (ops 319, 349, 351): the owner kind, the piece, their
// own fields, and the general's id only for a general's piece.
ChipRequest chipRequest(int32_t containerType, int32_t eNumber, std::vector<int32_t> fields, int32_t generalID) {
    // The fields keep the order the caller lists them in. For a general's piece with hole 3 and
    // general 9, the body holds {3} and then 9; for another owner the general stays unset,
    // whatever id was passed.
    ChipRequest body{containerType, eNumber, std::move(fields), std::nullopt};
    if (containerType == ContainerType::GENERAL) body.generalId = generalID;
    return body;
}

}  // namespace

const std::vector<int32_t>& EquipmentProxy::openHoleItemsMoney() const {
    // Hands out a reference to the shared session list, not a copy, so callers should read it
    // afresh after a parameter packet.
    return ArgsInitVo::instance().equipment.openHoleItemsMoney;
}

void EquipmentProxy::sendComposeItemInfo(int32_t doType, int32_t type, const std::vector<int32_t>& args) {
    static_assert(ComposeInfoRequest::COMPOSE == DO_COMPOSE && ComposeInfoRequest::BY_PIECE == BY_PIECE &&
                  ComposeInfoRequest::BY_SLOT == BY_SLOT);
    sendRequest<PacketConst::COMPOSE_EQUIPMENT_NEED_INFO>(ComposeInfoRequest{doType, type, arg(args, 0), arg(args, 1)},
                                                          NAME);
}

void EquipmentProxy::compose(int32_t id, bool bol, int32_t type, const std::vector<int32_t>& args) {
    // A missing value becomes 0, not -1, so a caller that means no general or no source instance
    // must pass -1 itself.
    sendRequest<PacketConst::COMPOSE_EQUIPMENT>(EquipCompose{id, bol, type, arg(args, 0), arg(args, 1)}, NAME);
}

void EquipmentProxy::resolve(int32_t type, const std::vector<int32_t>& args) {
    sendRequest<PacketConst::RESOLVE_EQUIPMENT>(piece(type, args), NAME);
}

void EquipmentProxy::getStrengthNeed(int32_t type, const std::vector<int32_t>& args) {
    sendRequest<PacketConst::STRENTHEN_EQUIPMENT_NEED>(piece(type, args), NAME);
}

void EquipmentProxy::strength(int32_t type, const std::vector<int32_t>& args, bool isVip) {
    sendRequest<PacketConst::STRENTHEN_EQUIPMENT>(EquipStrengthen{isVip, piece(type, args)}, NAME);
}

void EquipmentProxy::addHole(int32_t containerType, int32_t eNumber, int32_t chipPos, int32_t gereralID) {
    sendRequest<PacketConst::CHIP_HOLE_ADD>(chipRequest(containerType, eNumber, {chipPos}, gereralID), NAME);
}

void EquipmentProxy::insertChip(int32_t containerType, int32_t eNumber, int32_t chipNumber, int32_t chipsPos,
                                int32_t generalID) {
    sendRequest<PacketConst::INSET_CHIP_EQUIPMENT>(
        chipRequest(containerType, eNumber, {chipNumber, chipsPos}, generalID), NAME);
}

void EquipmentProxy::pickChip(int32_t containerType, int32_t eNumber, int32_t chipsPos, int32_t generalID) {
    sendRequest<PacketConst::PICK_CHIP_EQUIPMENT>(chipRequest(containerType, eNumber, {chipsPos}, generalID), NAME);
}

GAME_PROXY(EquipmentProxy)
