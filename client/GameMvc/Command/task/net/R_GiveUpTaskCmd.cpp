#include "GameMvc/Command/task/net/R_GiveUpTaskCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

void R_GiveUpTaskCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    if (auto store = rt::find<TaskProxy>()) store->removeTaskById(id);
}

GAME_COMMAND(R_GiveUpTaskCmd)
