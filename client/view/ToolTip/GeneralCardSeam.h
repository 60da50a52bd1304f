#pragma once
// What the general card reads of the game's state to colour a recruit
// condition: the player's gold and army votes, the owned count of an item
// and a military rank's name and exploit threshold. Defined with the
// generals' state (GameMvc/Proxy/General/GeneralCardSeam.cpp).
#include <cstdint>
#include <optional>
#include <string>

namespace generalcard {

struct Rank {
    std::string name;
    uint32_t exploit = 0;
};

// The player's gold and army votes (0 without the generals' state).
int32_t playerGold();
int32_t playerArmyVotes();
// The bag's units of that config id (0 without the bag).
int32_t ownedCount(int32_t itemId);
// The player's rank id (0 without the ranks) and a rank of the ladder.
uint32_t playerRank();
std::optional<Rank> rank(uint32_t id);

}  // namespace generalcard
