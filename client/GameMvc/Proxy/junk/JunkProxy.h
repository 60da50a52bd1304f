#pragma once
// The junk yard: the plays left, from the enter snapshot, and the hand of
// the junk game in room type 13 (the current card and the hand's points),
// which decide whether a junk pile may be gathered.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class JunkProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "JunkProxy";

    explicit JunkProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t leftCount = 0;  // plays left
    // The card in hand: its suit (0: none) and point; the hand's point
    // total; the gathers left in this game.
    int32_t cardSuit = 0;
    int32_t cardPoint = 0;
    int32_t handPoints = 0;
    int32_t gatherLeft = 0;
    static constexpr int32_t FULL_HAND = 21;

    // "JUNK_GATHER" (op 730): int index of the junk pile gathered.
    void gather(int32_t index);
};
