/*
 * Passes the server's delay notice to AutoFightProxy, and does nothing without that proxy.
 */
#include "GameMvc/Command/AutoFightCommand/Net/R_DelayAutoFightCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"

void R_DelayAutoFightCmd::read(RecvPacket&) {
    if (auto proxy = rt::find<AutoFightProxy>()) proxy->setIsDelay(true);
}

GAME_COMMAND(R_DelayAutoFightCmd)
