/*
 * Copies three corps maze limits from the reply into the maze mediator. All three ints are read
 * before the mediator is looked up; without one the values are dropped.
 */
#include "GameMvc/Command/ArmyGroup/Net/R_CorpsDcMaxCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/UndergroundMazeMediator.h"

void R_CorpsDcMaxCmd::read(RecvPacket& packet) {
    const int32_t fightMax = packet.readInt();
    const int32_t nextArmyLevel = packet.readInt();
    const int32_t nextMax = packet.readInt();
    auto maze = rt::find<UndergroundMazeMediator>();
    if (!maze) return;
    maze->fightMax = fightMax;
    maze->nextArmyLevel = nextArmyLevel;
    maze->nextMax = nextMax;
}

GAME_COMMAND(R_CorpsDcMaxCmd)
