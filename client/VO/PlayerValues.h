/*
 * Keeps the player's counters in a plain struct and only forward declares PlayerVO, so that a
 * reader of the counters needs no general's header.
 */
#pragma once

#include <cstdint>
#include <string>

class PlayerVO;

// The player's own currencies and counters.
struct PlayerValues {
    int32_t talentNum = 0;
    int32_t talentNumBuyTime = 0;
    int32_t gold = 0;
    int32_t goldHasPay = 0;
    int32_t todayHasPay = 0;
    int32_t ticket = 0;
    int32_t capacity = 0;
    int32_t maxCapacity = 100000;
    int32_t armyVotes = 0;
    int32_t honour = 0;
    int32_t currentBlood = 0;
    int32_t maxBlood = 0;
    int32_t physicalPower = 0;
    int32_t physicalPowerBuyTime = 0;
    std::string roleId;
};

// Returns the part inside the player, not a copy.
PlayerValues& valuesOf(PlayerVO& player);
const PlayerValues& valuesOf(const PlayerVO& player);
