/*
 * Hands the server's multi-copy window to the copy proxy and makes it tick at once.
 */
#include "GameMvc/Command/copy/R_EliteChangeCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "rt/core/Trace.h"

void R_EliteChangeCmd::read(RecvPacket& packet) {
    const bool open = packet.readBoolean();
    const int32_t seconds = packet.readInt();
    auto copies = rt::find<CopyProxy>();
    if (!copies) {
        rt::trace("R_EliteChangeCmd: no CopyProxy; the copy window is dropped");
        return;
    }
    // The window must be set before the tick, or onTime would still work on the old one.
    copies->setWindow(open, seconds);
    copies->onTime();
}

GAME_COMMAND(R_EliteChangeCmd)
