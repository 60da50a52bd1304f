#include "GameMvc/Command/FbSceneCommand/net/S_ConfirmConfirmCmd.h"

#include "GameMvc/ClassFactories.h"

void S_ConfirmConfirmCmd::run(const ConfirmAnswer& answer) {
    request([&](SendPacket& p) {
        p.writeInt(answer.id);
        p.writeBoolean(answer.answer);
        if (answer.type == 4) p.writeByte(answer.choice.value_or(0));
    });
}

GAME_COMMAND(S_ConfirmConfirmCmd)
