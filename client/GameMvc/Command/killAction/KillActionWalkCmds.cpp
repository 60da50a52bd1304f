#include "GameMvc/Command/killAction/KillActionWalkCmds.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(KillActionWalkCmds) {
    factories.command<S_WalkKillActionCmd>("S_WalkKillActionCmd");
    factories.command<R_WalkKillActionCmd>("R_WalkKillActionCmd");
}
