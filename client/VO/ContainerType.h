/*
 * Names the integer codes for the places an item can lie in and for the slots of worn equipment.
 * Both sets are plain int32_t constants, so they compare directly with integer fields, but the
 * compiler won't notice a code of one set used for the other: 1 is both BACKPACK and WEAPON.
 */
#pragma once

#include <cstdint>

// Where an item record lies; the move request sends the code.
struct ContainerType {
    // The codes run from 1 to 23 without repeats, and 0 names no container. Since requests carry
    // the number itself, renumbering an entry changes what is sent.
    static constexpr int32_t BACKPACK = 1;
    static constexpr int32_t GENERAL = 2;
    static constexpr int32_t DEPOT = 3;
    static constexpr int32_t STORE = 4;
    static constexpr int32_t MALL = 5;
    static constexpr int32_t ANTITANK = 6;
    static constexpr int32_t INLAY = 7;
    static constexpr int32_t EQUIPMENTENHANCED = 8;
    static constexpr int32_t OSTREVIN = 9;
    static constexpr int32_t HOMETOWN = 10;
    static constexpr int32_t FORGOING_TARGER_EQUIP = 11;
    static constexpr int32_t FORGOING_USE_EQUIP = 12;
    static constexpr int32_t EQUIP_RECYCLE = 13;
    static constexpr int32_t ITEM_RECYCLE = 14;
    static constexpr int32_t CHIP_SYNETHESIS = 15;
    static constexpr int32_t MOUNT_CHIP = 16;
    static constexpr int32_t EQUIPMENT_BACKPACK = 17;
    static constexpr int32_t EQUIPMENT_CHIP = 18;
    static constexpr int32_t SECRETARY = 19;
    static constexpr int32_t EQUIPMENT_STRENGH = 20;
    static constexpr int32_t EQUIPMENT_RESOLVE = 21;
    static constexpr int32_t EQUIPMENT_COMPOSE = 22;
    static constexpr int32_t GIRL_GIFT = 23;
};

// Equipment slots; a worn piece's index is its slot code.
struct EquipType {
    // Slots start at 1, so the default equipType 0 of an EquipVo matches none of them.
    static constexpr int32_t WEAPON = 1;
    static constexpr int32_t HAT = 2;
    static constexpr int32_t CLOTHING = 3;
    static constexpr int32_t PANTS = 4;
    static constexpr int32_t SHOES = 5;
    static constexpr int32_t MEDAL = 6;
    static constexpr int32_t CORSELET = 7;
};
