/*
 * Switches the screen cover on or off from one boolean and keeps no state of its own.
 */
#include "GameMvc/Command/R_PreventPlugLockCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "tool/PreventPlugTool.h"

void R_PreventPlugLockCmd::read(RecvPacket& p) {
    if (p.readBoolean()) PreventPlugTool::lock();
    else PreventPlugTool::unLock();
}

GAME_COMMAND(R_PreventPlugLockCmd)
