/*
 * Fills the corps records from a packet, field by field in wire order. The reads consume the
 * packet as they go, so moving, adding or dropping one shifts everything after it. The corps
 * record reads its members through their own read(), then brings the player's entry to the front,
 * where myMemberVo() expects it.
 */
#include "VO/Corps/ArmyGroupVo.h"

#include <algorithm>

#include "GameLogic/Network/RecvPacket.h"

void ArmyGroupMemberVo::setPosition(int32_t position) {
    // The weight follows the stored value, not the received one: 5 is stored as 2 and weighs 0,
    // while -1 stays -1 and weighs 1.
    position_ = corps::storedPosition(position);
    if (position_ == corps::LEADER) positionSort_ = 2;
    else if (position_ == corps::DEPUTY || position_ < 0) positionSort_ = 1;
    else positionSort_ = 0;
}

void ArmyGroupMemberVo::readOnline(RecvPacket& packet) {
    onLine = packet.readBoolean();
    // Only one of the two values follows the flag; the other field keeps what it held before.
    if (onLine) quality = packet.readByte();
    else offLineDay = packet.readInt();
}

void ArmyGroupMemberVo::read(RecvPacket& packet) {
    name = packet.readStr();
    vocation = packet.readByte();
    setPosition(packet.readByte());
    fortune = packet.readInt();
    level = packet.readInt();
    readOnline(packet);
}

void ArmyGroupRecruitVo::read(RecvPacket& packet) {
    name = packet.readStr();
    vocation = packet.readByte();
    level = packet.readShort();
    online = packet.readBoolean();
}

void ArmyGroupListItemVo::read(RecvPacket& packet) {
    id = packet.readInt();
    name = packet.readStr();
    masterSergeant = packet.readStr();
    currentNum = packet.readShort();
    maxNum = packet.readShort();
    level = packet.readShort();
}

void ArmyGroupVo::read(RecvPacket& packet, const std::string& selfName) {
    id = packet.readInt();
    diaosi = packet.readStr();
    name = packet.readStr();
    level = packet.readShort();
    fortune = packet.readInt();
    affiche = packet.readStr();
    currentAtaskCount = packet.readInt();
    maxAtaskCount = packet.readInt();
    maxFortune = packet.readInt();
    maxMember = packet.readInt();
    const int16_t n = packet.readShort();
    // New member objects replace the old ones, so row selections are lost and pointers kept
    // elsewhere no longer belong to the list. A count of zero or below leaves it empty.
    members.clear();
    for (int16_t i = 0; i < n; ++i) {
        auto member = std::make_shared<ArmyGroupMemberVo>();
        member->read(packet);
        members.push_back(std::move(member));
    }
    // Stable, so the other members keep their received order; without a match nothing moves.
    std::stable_partition(members.begin(), members.end(),
                          [&](const ArmyGroupMemberVoPtr& m) { return m && m->name == selfName; });
    recruits.clear();
    baseOpenLevel = packet.readInt();
    bossOpenLevel = packet.readInt();
}
