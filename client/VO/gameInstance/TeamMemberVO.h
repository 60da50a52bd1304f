#pragma once
// One player of a team roster. The room entry and the arrivals in a room
// take selfGeneral as that player's record in the room, so roster and room
// share one GeneralVO per player.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"

class TeamMemberVO {
public:
    GeneralVOPtr selfGeneral;         // the player; index2 is the player key
    std::vector<GeneralVOPtr> heros;  // the player's other generals; their fight state follows the player's
    std::string sever;                // the player's game server
    int32_t rank = 0;                 // place on the score board, from 1
    int32_t die = 0;
    int32_t kill = 0;
    int32_t honour = 0;
    int32_t resource = 0;  // resource the player carries
    bool isLeader = false;
    bool isReady = false;
    bool isEnmiter = false;  // the entry belongs to the other side

    // selfGeneral when its id is that one, else the first hero with it.
    GeneralVOPtr getGeneralById(int32_t id) const;
};

using TeamMemberVOPtr = std::shared_ptr<TeamMemberVO>;
