#include "GameMvc/Proxy/equipment/EquipmentProxy.h"

#include <initializer_list>

#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/ArgsInitVo.h"
#include "VO/ContainerType.h"

namespace {

int32_t arg(const std::vector<int32_t>& args, size_t i) { return i < args.size() ? args[i] : 0; }

// The piece of ops 331, 336 and 348 after their leading fields.
void writePiece(SendPacket& p, int32_t type, const std::vector<int32_t>& args) {
    p.writeByte(type);
    if (type == 1) {
        p.writeInt(arg(args, 0));
    } else if (type == 2) {
        p.writeInt(arg(args, 0));
        p.writeInt(arg(args, 1));
    }
}

// The chip hole requests (ops 319, 349, 351): the owner kind, the piece, their
// own fields, and the general's id only for a general's piece.
void writeChipRequest(SendPacket& p, int32_t containerType, int32_t eNumber, std::initializer_list<int32_t> fields,
                      int32_t generalID) {
    p.writeInt(containerType);
    p.writeInt(eNumber);
    for (int32_t f : fields) p.writeInt(f);
    if (containerType == ContainerType::GENERAL) p.writeInt(generalID);
}

}  // namespace

const std::vector<int32_t>& EquipmentProxy::openHoleItemsMoney() const {
    return ArgsInitVo::instance().equipment.openHoleItemsMoney;
}

void EquipmentProxy::sendComposeItemInfo(int32_t doType, int32_t type, const std::vector<int32_t>& args) {
    sendRequest(
        PacketConst::COMPOSE_EQUIPMENT_NEED_INFO,
        [&](SendPacket& p) {
            p.writeByte(doType);
            p.writeByte(type);
            if (type == BY_PIECE) {
                p.writeInt(arg(args, 0));
                if (doType == DO_COMPOSE) p.writeInt(arg(args, 1));
            } else if (type == BY_SLOT) {
                p.writeInt(arg(args, 0));
                p.writeInt(arg(args, 1));
            }
        },
        NAME);
}

void EquipmentProxy::compose(int32_t id, bool bol, int32_t type, const std::vector<int32_t>& args) {
    sendRequest(
        PacketConst::COMPOSE_EQUIPMENT,
        [&](SendPacket& p) {
            p.writeInt(id);
            p.writeBoolean(bol);
            p.writeByte(type);
            p.writeInt(arg(args, 0));
            p.writeInt(arg(args, 1));
        },
        NAME);
}

void EquipmentProxy::resolve(int32_t type, const std::vector<int32_t>& args) {
    sendRequest(
        PacketConst::RESOLVE_EQUIPMENT, [&](SendPacket& p) { writePiece(p, type, args); }, NAME);
}

void EquipmentProxy::getStrengthNeed(int32_t type, const std::vector<int32_t>& args) {
    sendRequest(
        PacketConst::STRENTHEN_EQUIPMENT_NEED, [&](SendPacket& p) { writePiece(p, type, args); }, NAME);
}

void EquipmentProxy::strength(int32_t type, const std::vector<int32_t>& args, bool isVip) {
    sendRequest(
        PacketConst::STRENTHEN_EQUIPMENT,
        [&](SendPacket& p) {
            p.writeBoolean(isVip);
            writePiece(p, type, args);
        },
        NAME);
}

void EquipmentProxy::addHole(int32_t containerType, int32_t eNumber, int32_t chipPos, int32_t gereralID) {
    sendRequest(
        PacketConst::CHIP_HOLE_ADD,
        [&](SendPacket& p) { writeChipRequest(p, containerType, eNumber, {chipPos}, gereralID); }, NAME);
}

void EquipmentProxy::insertChip(int32_t containerType, int32_t eNumber, int32_t chipNumber, int32_t chipsPos,
                                int32_t generalID) {
    sendRequest(
        PacketConst::INSET_CHIP_EQUIPMENT,
        [&](SendPacket& p) {
            writeChipRequest(p, containerType, eNumber, {chipNumber, chipsPos}, generalID);
        },
        NAME);
}

void EquipmentProxy::pickChip(int32_t containerType, int32_t eNumber, int32_t chipsPos, int32_t generalID) {
    sendRequest(
        PacketConst::PICK_CHIP_EQUIPMENT,
        [&](SendPacket& p) { writeChipRequest(p, containerType, eNumber, {chipsPos}, generalID); }, NAME);
}

GAME_PROXY(EquipmentProxy)
