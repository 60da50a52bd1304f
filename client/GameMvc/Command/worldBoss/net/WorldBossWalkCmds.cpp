#include "GameMvc/Command/worldBoss/net/WorldBossWalkCmds.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(WorldBossWalkCmds) {
    factories.command<S_WalkWorldBossCmd>("S_WalkWorldBossCmd");
    factories.command<R_WalkWorldBossCmd>("R_WalkWorldBossCmd");
}
