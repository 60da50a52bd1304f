/*
 * Registers the player fight request, which adds nothing to its base class.
 */
#include "GameMvc/Command/crossFire/S_CrossFirePvPCmd.h"

#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CrossFirePvPCmd)
