#include "GameMvc/Command/task/net/R_GiveUpTaskCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

void R_GiveUpTaskCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    if (auto store = rt::find<TaskProxy>()) store->removeTaskById(id);
    // The task board lets go of the task it shows; its details hide.
    auto board = rt::find<TaskBoardMediator>();
    if (board && board->selected() && board->selected()->id == id) board->setSelected(nullptr);
}

GAME_COMMAND(R_GiveUpTaskCmd)
