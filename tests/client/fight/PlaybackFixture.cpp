/*
 * Builds fighter records for playback tests directly in memory.
 */
#include "PlaybackFixture.h"

#include "VO/GeneralVO.h"

namespace fighttest {

GeneralVOPtr record(const std::string& key, const std::string& dir, uint32_t vocation, uint32_t seat, int32_t hp,
                    int32_t maxHp) {
    auto g = std::make_shared<GeneralVO>();
    g->index = key;
    g->dir = dir;
    // The key doubles as the name.
    g->name = key;
    g->seatID = seat;
    // Each record owns its vocation, so changing one leaves the others alone.
    g->vocation = std::make_shared<VocationVO>();
    g->vocation->id = vocation;
    g->currentHP = hp;
    g->maxHP = maxHp;
    g->maxAngry = 100;
    return g;
}

}  // namespace fighttest
