/*
 * Sends the auto-run switch, with run writing the body itself through a callback.
 */
#include "GameMvc/Command/crossFire/S_CrossFireAutoStateCmd.h"

#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"

void S_CrossFireAutoStateCmd::run(const bool& on) {
    request([&](SendPacket& p) { p.writeBoolean(on); });
}

GAME_COMMAND(S_CrossFireAutoStateCmd)
