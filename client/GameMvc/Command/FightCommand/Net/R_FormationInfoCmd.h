#pragma once
// "FORMATION_INFO_R" (op 260): the own line-up, the one source of
// FightProxy.formationArr and of the fighting generals' seats. Body: int8
// count (none read when 0 or below), then per row int8 seat number 1 to 9
// and int32 general id (-1 for an empty seat; every listed seat gets a
// halo in the scenes).
//
// Each row's general is looked up in the roster: a found one takes the
// seat index (seat number - 1) and joins the new fighting list (the player
// first, the others in packet order); an id not in the roster leaves the
// seat empty and raises an alert. A seat number outside 1 to 9 is bad input:
// that row is dropped with one line. A general on several seats keeps the
// first (one general, one follower); its further seats stay empty, with one
// line. Then, against the old fighting list:
// "ADD_HERO_ROLE" for each general that joined, "REMOVE_HERO_ROLE" for each
// one that left (never the player, whose actor is no follower), each also
// added to or removed from the general list board once it has its skin; the HUD's own panel, formationArr, the halos of
// the active city or field (updataHalo, which sorts formationArr by seat in place), and the field's seat arrow once the
// player stands where the two guided gates want it. In a dungeon room of the types of GUIDED_ROOM_TYPES the command
// ends after formationArr.
//
// The team board, the workshop's general cells and the tutorial's
// formation steps are refreshed by their own features when
// they exist; nothing is sent to them here.
#include <array>

#include "GameMvc/Command/ReplyCommand.h"

class R_FormationInfoCmd : public ReplyCommand {
public:
    static constexpr int32_t EMPTY_SEAT = -1;
    static constexpr int32_t SEATS = 9;
    // Room types whose line-up the room keeps to itself.
    static constexpr std::array<int32_t, 9> GUIDED_ROOM_TYPES = {2, 5, 9, 10, 12, 13, 14, 15, 16};
    // The two gates whose seat arrow guides the player to a seat index.
    struct ArrowGate {
        uint32_t gateId;
        uint32_t seat;
    };
    static constexpr std::array<ArrowGate, 2> ARROW_GATES = {{{101011208, 3}, {101021201, 5}}};
    static constexpr const char* MISSING_TEXT = "发送阵型时没有找到将领,id======";

protected:
    void read(RecvPacket& packet) override;
};
