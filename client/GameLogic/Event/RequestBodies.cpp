#include "GameLogic/Event/RequestBodies.h"

#include "GameLogic/Network/SendPacket.h"

void write(SendPacket& p, const BagSplitRequest& body) {
    p.writeShort(body.index);
    p.writeShort(body.count);
    p.writeInt(body.targetId);
}

void write(SendPacket& p, const TalentOpenRequest& body) {
    p.writeByte(body.vocation);
    p.writeByte(body.position);
}

void write(SendPacket& p, const AutoFightStart& body) {
    p.writeInt(body.count);
    p.writeInt(body.gateId);
    p.writeInt(body.type);
}

void write(SendPacket& p, const FightReportRequest& body) {
    p.writeInt(body.sceneId);
    p.writeStr(body.name);
}

void write(SendPacket& p, const ActivityRewardRequest& body) {
    p.writeInt(body.tierId);
    p.writeInt(body.itemIndex);
}

void write(SendPacket& p, const PokerSuitRequest& body) {
    p.writeByte(body.deck);
    p.writeByte(body.suit);
}

void write(SendPacket& p, const TrainingFlyOver& body) {
    p.writeByte(body.seatIndex);
    p.writeByte(body.mode);
}

void write(SendPacket& p, const PubPushRequest& body) {
    p.writeInt(body.power);
    p.writeInt(body.count);
}

void write(SendPacket& p, const ZippoFireRequest& body) {
    p.writeInt(int32_t(body.sourceId));
    p.writeBoolean(body.success);
}
