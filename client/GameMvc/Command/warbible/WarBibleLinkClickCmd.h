#pragma once
// "WAR_BIBLE_ITEM_LINK_CLICK" (int32_t, the row's link type): the link of a
// war bible row. Each link type from 1 to 31 has one row of linkTable(): the
// test a tap runs first (a gate or the player's corps level, each refused
// with a floating message), and what the tap sends: a board, with its
// follow-up, tab and placement, and the requests that go with it. A type
// outside 1 to 31 has no test and does nothing. Whether a row shows as open
// is the state's test (WarBibleProxy::isOpen).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameMvc/Command/BodyCommand.h"

struct BoardDescriptor;

class WarBibleLinkClickCmd : public NoteCommand<EventConst::WAR_BIBLE_ITEM_LINK_CLICK> {
public:
    static constexpr int32_t FIRST_TYPE = 1, LAST_TYPE = 31;
    // Client texts: a gate not passed yet ({0}: the gate's name), no corps.
    static constexpr uint32_t TEXT_GATE_NOT_PASSED = 23000, TEXT_NO_CORPS = 4620;
    // Refusals for a corps below the needed level ({0}: the level).
    static constexpr uint32_t TEXT_RESOURCE_LEVEL = 23001, TEXT_GATHER_LEVEL = 23002, TEXT_CORPS_BATTLE_LEVEL = 23003;
    // Board heights whose centring gives a board's y: (stage height - N) / 2.
    static constexpr int32_t HOMETOWN_HEIGHT = 445, COPY_HEIGHT = 461, BATTLEFIELD_HEIGHT = 435;

    enum class Guard { None, Gate, InCorps, CorpsLevel };
    enum class CorpsNeed { None, ResourceBattle, CorpsBattle, Gather };

    // One link type. The board opens with `followUp` (a tab event with `tab`
    // or a request without a body) once it shows; `after` are sent at once,
    // after "SHOW_UI" (or alone when there is no board).
    struct Link {
        int32_t type = 0;
        const char* gateKey = nullptr;  // Guard::Gate: the key of "activityOpenTip"
        Guard guard = Guard::None;
        CorpsNeed corps = CorpsNeed::None;
        uint32_t refusal = 0;  // Guard::CorpsLevel: the text of a corps below the level
        const BoardDescriptor* board = nullptr;
        const rt::Note<int32_t>* tabEvent = nullptr;
        int32_t tab = 0;
        const rt::Note<void>* followUp = nullptr;
        std::optional<bool> autoRemove;
        bool atOrigin = false;     // x 0, y 0
        int32_t centreHeight = 0;  // y = (stage height - N) / 2; 0: no y
        std::span<const rt::AnyNote> after;
    };
    static std::span<const Link> linkTable();
    // The row of a link type, or null outside 1 to 31.
    static const Link* link(int32_t type);

    static int32_t neededCorpsLevel(CorpsNeed need);

protected:
    void run(const int32_t& type) override;
};
