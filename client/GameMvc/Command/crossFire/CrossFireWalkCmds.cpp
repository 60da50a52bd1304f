/*
 * Registers both cross-fire walk commands, whose behaviour is inherited from the room walk
 * classes.
 */
#include "GameMvc/Command/crossFire/CrossFireWalkCmds.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CrossFireWalkCopyCmd)
GAME_COMMAND(R_CrossFireWalkCopyCmd)
