#pragma once
// The market-value notes of the upgrade boards, for the whole run: per board
// kind the notes text (rich text, only appended) and the board's logo. A
// logo stays hidden while its kind has no notes; once it has, the logo shows,
// taps show the kind's notes as a tooltip, and the pointer over it spins it
// (10 degrees every 50 ms of the runtime clock; it keeps its angle when the
// pointer leaves). Notes that arrive before a board registers its logo wait.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Limits.h"

namespace rt {
class DisplayObject;
}

class MarketValueTool {
public:
    static constexpr int32_t MARKET_VALUE_GRENAL = 1;           // general list and details
    static constexpr int32_t MARKET_VALUE_GRENADE = 2;          // grenade workshop
    static constexpr int32_t MARKET_VALUE_ERGY_TRANSFORM = 3;   // energy transform
    static constexpr int32_t MARKET_VALUE_GEN_TRANSFORM = 4;    // gene transform
    static constexpr int32_t MARKET_VALUE_MOUNT = 5;            // mount information
    static constexpr int32_t MARKET_VALUE_MOUNT_TRANSFORM = 6;  // mount transform
    static constexpr int32_t MARKET_VALUE_ZIPPO = 7;            // zippo display
    static constexpr double TICK_MS = 50;
    static constexpr double TURN_DEGREES = 10;
    // Client texts: the note's three numbers ({p0}..{p2}), the text after
    // them, the value type names (comma list).
    static constexpr uint32_t TEXT_NUMBERS = 306, TEXT_AFTER = 9954, TEXT_VALUE_TYPES = 9953;
    // Bytes of one kind's notes; a note beyond it is dropped.
    static inline rt::Limit noteLimit{"market.maxNoteBytes", 65536};

    // Registers a board's logo (skin child "marketValueLogo", whose first
    // child is its picture): the picture is centred on the logo's origin and
    // the logo moved by half the picture's size, so the picture stays where
    // it was drawn and turns about its centre. Shown when the kind has notes,
    // hidden otherwise. Registering the same logo again only refreshes it.
    static void initMarketLogo(int32_t kind, const std::shared_ptr<rt::DisplayObject>& logo);
    // Appends to the kind's notes and shows its logo when one is registered.
    static void addMarketStr(int32_t kind, const std::string& text);
    // The kind's notes ("" before the first).
    static std::string marketStr(int32_t kind);

    // One value of a note: its 1-based type and its points.
    using Value = std::pair<int32_t, int32_t>;
    // One note as a line of rich text: text 306 with the three numbers,
    // text 9954, the name in brackets in orange, each value's type name with
    // "+points" in green, then a line break. The name is escaped.
    static std::string noteLine(int32_t first, int32_t second, int32_t third, const std::string& name,
                                const std::vector<Value>& values);

    // Drops every note, logo and the spin (a new game).
    static void reset();
};
