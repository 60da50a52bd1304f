/*
 * Takes the name off the packet first, then updates the role-creation screen, provided its
 * mediator is registered and its component is built.
 */
#include "GameMvc/Command/LoginCommand/Net/R_RandomNameCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/login/CreateRoleMediator.h"

void R_RandomNameCmd::read(RecvPacket& packet) {
    const std::string name = packet.readStr();
    auto screen = rt::find<CreateRoleMediator>();
    if (!screen || !screen->hasComponent()) return;
    screen->remeberName(name);
    screen->waitRandom = false;
    screen->randomName(name);
}

GAME_COMMAND(R_RandomNameCmd)
