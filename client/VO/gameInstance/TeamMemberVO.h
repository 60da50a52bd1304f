#pragma once
// One player of a team roster. The room entry and the arrivals in a room
// take selfGeneral as that player's record in the room, so roster and room
// share one GeneralVO per player.
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVO.h"

class TeamMemberVO {
public:
    GeneralVOPtr selfGeneral;         // the player; index2 is the player key
    std::vector<GeneralVOPtr> heros;  // the player's other generals; their fight state follows the player's
    std::string sever;                // the player's game server
    bool isLeader = false;
    bool isReady = false;
    bool isEnmiter = false;  // the entry belongs to the other side
};

using TeamMemberVOPtr = std::shared_ptr<TeamMemberVO>;
