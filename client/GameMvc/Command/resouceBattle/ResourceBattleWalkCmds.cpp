#include "GameMvc/Command/resouceBattle/ResourceBattleWalkCmds.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(ResourceBattleWalkCmds) {
    factories.command<S_ResourceBattleWalkCmd>("S_ResourceBattleWalkCmd");
    factories.command<R_ResourceBattleWalkCmd>("R_ResourceBattleWalkCmd");
}
