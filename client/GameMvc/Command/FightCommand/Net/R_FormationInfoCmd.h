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
// line. The body is read whole before anything changes. Then, in order:
// against the old fighting list "ADD_HERO_ROLE" for each general that
// joined and "REMOVE_HERO_ROLE" for each one that left (never the player,
// whose actor is no follower), with addItem / removeGeneral on the general
// list board once it has its skin; the zippo level-up page's power while
// anyone fights; the HUD's own panel; the team board's formation tab (count
// and seats) and roster badges once built; formationArr; in the active
// scene the halos (updataHalo, which sorts formationArr by seat in place)
// and the dragged actors (ForamtionMediator::operateResult), except that a
// dungeon room of GUIDED_ROOM_TYPES ends the command here; the workshop's
// general cells while it shows; the formation drag steps of guides 7 and
// 20011; the field's seat arrow once the player stands where the two
// guided gates want it.
#include <array>

#include <vector>

#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/newSence/RoomVO.h"

class GeneralInfosProxy;

class R_FormationInfoCmd : public ReplyCommand {
public:
    static constexpr int32_t EMPTY_SEAT = -1;
    static constexpr int32_t SEATS = 9;
    // Room types whose line-up the room keeps to itself.
    static constexpr std::array<int32_t, 9> GUIDED_ROOM_TYPES = {
        RoomVO::PVP_RESOURCE_FIGHT,  RoomVO::ARMY_FIGHT,          RoomVO::MESS_FIGHT,
        RoomVO::WORLD_BOSS,          RoomVO::KILL_ACTION,         RoomVO::JUNK,
        RoomVO::RESOURCE_BATTLE_PVE, RoomVO::RESOURCE_BATTLE_PVP, RoomVO::JUNK_2};
    // The two gates whose seat arrow guides the player to a seat index.
    struct ArrowGate {
        uint32_t gateId;
        uint32_t seat;
    };
    static constexpr std::array<ArrowGate, 2> ARROW_GATES = {{{101011208, 3}, {101021201, 5}}};
    static constexpr const char* MISSING_TEXT = "发送阵型时没有找到将领,id======";

    // Guide 7's drag step ends with this many fighting generals and a
    // general in row GUIDE_ROW; on field GUIDE_FIELD the scene may move again.
    static constexpr size_t GUIDE_FIGHTING = 2;
    static constexpr size_t GUIDE_ROW = 7;
    static constexpr uint32_t GUIDE_FIELD = 2;

protected:
    void read(RecvPacket& packet) override;

private:
    void finishGuides(const GeneralInfosProxy& generals, const std::vector<FormationRow>& rows);
};
