#pragma once
// The equipment workshop's model: the one selection record and every
// workshop request. Each sender writes its body little-endian, frames it
// with its op and sends it; nothing is stored and nothing waits (the reply
// comes under the same op). Kind and owner fields are bytes in ops 329 to
// 348 and ints in the chip ops 319, 349 and 351; the chip ops name the
// general last, and only for owner 2 (a general).
#include <cstdint>
#include <string>
#include <vector>

#include "VO/equipment/EquipmentSelectedVO.h"
#include "rt/mvc/Facade.h"

class EquipmentProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "EquipmentProxy";
    // Actions of op 329, and its piece kinds.
    static constexpr int32_t DO_COMPOSE = 1, DO_RESOLVE = 2;
    static constexpr int32_t BY_PIECE = 1, BY_SLOT = 2;

    explicit EquipmentProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    EquipmentSelectedVO selectedVO;

    // The cost of opening one more chip hole, by holes already open: the
    // session parameters' list, which each parameter packet replaces.
    const std::vector<int32_t>& openHoleItemsMoney() const;

    // Op 329: byte doType, byte type; type 1: int config id, then for
    // action 1 only the general's id (or -1); type 2: int general's id, int
    // slot kind; any other type: nothing more. Missing args write 0.
    void sendComposeItemInfo(int32_t doType, int32_t type, const std::vector<int32_t>& args);
    // Op 330: int aim config id, bool gold, byte type (1 bag, 2 a slot),
    // int general's id (or -1), int source instance number (or -1).
    void compose(int32_t id, bool bol, int32_t type, const std::vector<int32_t>& args);
    // Op 331: byte type; type 1: int bag instance number; type 2: int
    // general's id, int worn instance number; other types: nothing more.
    void resolve(int32_t type, const std::vector<int32_t>& args);
    // Op 336: as op 331.
    void getStrengthNeed(int32_t type, const std::vector<int32_t>& args);
    // Op 348: bool isVip (the automatic repeat), then as op 331.
    void strength(int32_t type, const std::vector<int32_t>& args, bool isVip = false);
    // Op 319: int owner, int piece, int hole position, int general (owner 2).
    void addHole(int32_t containerType, int32_t eNumber, int32_t chipPos, int32_t gereralID = 0);
    // Op 349: int owner, int piece, int chip, int hole, int general (owner 2).
    void insertChip(int32_t containerType, int32_t eNumber, int32_t chipNumber, int32_t chipsPos,
                    int32_t generalID = 0);
    // Op 351: int owner, int piece, int hole position, int general (owner 2).
    void pickChip(int32_t containerType, int32_t eNumber, int32_t chipsPos, int32_t generalID = 0);
};
