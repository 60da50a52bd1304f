#include "GameMvc/Command/ArmyGroup/Net/CorpsRequests.h"

#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/ClassFactoryTable.h"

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

GAME_CLASS_FACTORIES(CorpsRequests) {
    factories.command<S_CreateCorrsCmd>("S_CreateCorrsCmd");
    factories.command<S_CorpsInvitedCmd>("S_CorpsInvitedCmd");
    factories.command<S_JoinCorpsActivityCmd>("S_JoinCorpsActivityCmd");
    factories.command<S_CorpsApplyToAddCmd>("S_CorpsApplyToAddCmd");
}
