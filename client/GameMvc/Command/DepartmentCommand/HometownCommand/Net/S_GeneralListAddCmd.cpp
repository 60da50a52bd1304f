/*
 * Turns a two-number list into a RankRecruit request, checking the length first because both
 * elements are indexed directly; the order is rank id, then general id.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralListAddCmd.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"

void S_GeneralListAddCmd::run(const std::vector<int32_t>& rankAndGeneral) {
    if (rankAndGeneral.size() != 2) {
        rt::trace("S_GeneralListAddCmd: the body holds", rankAndGeneral.size(),
                  "numbers, not [rank id, general id]; nothing is sent");
        return;
    }
    request(RankRecruit{rankAndGeneral[0], rankAndGeneral[1]});
}

GAME_COMMAND(S_GeneralListAddCmd)
