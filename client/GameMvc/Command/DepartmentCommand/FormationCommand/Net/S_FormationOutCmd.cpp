#include "GameMvc/Command/DepartmentCommand/FormationCommand/Net/S_FormationOutCmd.h"

#include "GameMvc/ClassFactories.h"

void S_FormationOutCmd::run(const FormationOutRequest& body) {
    request([&](SendPacket& p) {
        p.writeInt(body.generalId);
        p.writeInt(body.teamIndex);
    });
}

GAME_COMMAND(S_FormationOutCmd)
