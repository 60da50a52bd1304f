/*
 * Makes the general the fight view tests put on stage, wounded at 150 of 200 HP, with its key as
 * name.
 */
#include "ViewFixture.h"

#include "VO/GeneralVO.h"

namespace fighttest {

GeneralVOPtr ViewFixture::general(const std::string& key, const std::string& dir, int32_t skin) {
    auto g = std::make_shared<GeneralVO>();
    g->index = key;
    g->dir = dir;
    g->name = key;
    g->setSkinId(skin);
    g->maxHP = 200;
    g->currentHP = 150;
    g->maxAngry = 100;
    return g;
}

}  // namespace fighttest
