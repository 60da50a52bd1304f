#pragma once
// One ranking line of a mode result board: the world boss (rank, player,
// hurt, award), the battlefield and the corps battle (rank, player, kill,
// die, point). The board reads the player's name and vocation.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/GeneralVOPtr.h"

struct FightResultRankVo {
    int32_t rank = 0;
    int32_t point = 0;
    GeneralVOPtr player;
    int32_t kill = 0;
    int32_t die = 0;
    int32_t hurt = 0;  // damage dealt
    int32_t award = 0;

    // The player of a line as the result packets give it: the general of
    // the template (GeneralXmlUtild) with the packet's name in place of the
    // template's; a template the catalogue lacks gives a bare record with
    // that name.
    static GeneralVOPtr playerOf(uint32_t templateId, const std::string& name);
};
using FightResultRankVoPtr = std::shared_ptr<FightResultRankVo>;
