#include "GameMvc/Command/ArmyGroup/Net/CorpsRequests.h"

#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"

void S_CorpsApplyToAddCmd::writeArgument(SendPacket& p, const CorpsApplyToAdd& body) {
    switch (body.subOp) {
    case 0:
    case 1:
    case 2:
        p.writeShort(int(body.names.size()));
        for (const auto& name : body.names) p.writeStr(name);
        break;
    case 8:
    case 9:
    case 13: break;
    case 10:
    case 11: p.writeInt(body.number); break;
    default: p.writeStr(body.text); break;
    }
}

void S_CorpsApplyToAddCmd::run(const CorpsApplyToAdd& body) {
    request([&](SendPacket& p) {
        p.writeByte(body.subOp);
        writeArgument(p, body);
    });
}

GAME_COMMAND(S_CreateCorrsCmd)
GAME_COMMAND(S_CorpsInvitedCmd)
GAME_COMMAND(S_JoinCorpsActivityCmd)
GAME_COMMAND(S_CorpsApplyToAddCmd)
