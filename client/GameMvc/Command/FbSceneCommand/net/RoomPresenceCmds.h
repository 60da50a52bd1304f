#pragma once
// The room's presence protocol outside team battles. Replies change the
// room state (FbSceneProxy) first and then the room scene, the latter only
// while it shows and is not being built (its builder creates the figures
// from the state).
//
//   "COPY_ADD_HERO_R"          op 28932  one room player record (as the entry
//                                        reads it); a template the catalogue
//                                        lacks drops the packet; a player the
//                                        room holds keeps one record and one
//                                        figure, both replaced
//   "COPY_REMOVE_HERO_R"       op 28933  UTF player key
//   "COPY_REMOVE_MT_R"         op 28937  int group index
//   "COPY_REMOVE_TARGET_R"     op 28968  UTF target team key
//   "COPY_REMOVE_ALL_TARGET_R" op 28969  empty: every monster figure goes,
//                                        ordinary groups too
//   "COPY_ADD_BOSS_R"          op 746    int room id, one monster group record
//                                        (byte order, int group id, int group
//                                        index, bool fighting); only for the
//                                        current room; a group of an index the
//                                        room holds replaces that one
//   "COPY_ALL_GATES_R"         op 28951  int field id (the current field
//                                        becomes its record), int revive price
//                                        (not used), byte n × (int room id, bool
//                                        not cleared), byte m × (int room id,
//                                        byte flag state, and for state 3 int
//                                        occupant side, UTF occupant name): the
//                                        gate list is replaced, in packet order,
//                                        by the rooms the gate room table holds
//                                        (at most room.maxGates); a flag entry of
//                                        a room not in the list is read and
//                                        changes nothing. Flag owner: states 1
//                                        and 2, and the occupant side of state 3,
//                                        are 1 when they equal the own side
//                                        (TeamMemberProxy::selfTeam), else 2
//   "COPY_GATE_CLEAR_R"        op 28952  int room id: the gate list's record
//                                        is cleared
//   "COPY_OPEN_PORT_R"         op 28935  byte n × (byte door index, bool
//                                        visible): the current room's doors of
//                                        that index take it and go to the
//                                        scene's updataDoor while it shows;
//                                        without a room nothing is read
//   "DRESS_UPDATE_TO_OTHERS_R" op 410    UTF key, int template id
//   "MOUNT_UPDATE_TO_OTHERS_R" op 390    UTF key, int mount id
//
// The three monster removals change the scene only: the room state keeps
// its groups until the next entry. A key, room id or group that is not
// present changes nothing.
//
// Requests: "DB_EXIT_S" (op 545) and "COPY_EXIT_S" (op 28934), empty;
// "TRANSPORT_EFFECT_S" (op 28693), int door kind; "COPY_CARD_INFO_S" (op
// 28950), UTF server name, UTF player name.
#include <cstdint>
#include <vector>

#include "GameLogic/Event/RoomBodies.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Limits.h"

namespace roompresence {
// One monster group pushed into a room (int room id, byte order, int group
// id, int group index, bool fighting; ops 746 and 726), read whole: the
// group built from the monster group table, empty unless the player is in
// that room and the table knows the group.
struct RoomGroup {
    int32_t groupId = 0, groupIndex = 0;
    std::vector<GeneralVOPtr> group;
};
RoomGroup readRoomGroup(RecvPacket& p);
}  // namespace roompresence

class R_CopyAddHeroCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyRemoveHeroCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyRemoveMonsterTeamCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyRemoveTargetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyRemoveAllTargetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyAddBossCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyAllGateCmd : public ReplyCommand {
public:
    static inline rt::Limit gateLimit{"room.maxGates", 64};

protected:
    void read(RecvPacket& packet) override;
};
class R_CopyGateClearCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
// "TRANSPORT_EFFECT_R" (op 28693), int door kind: another player passed a
// portal; the shown room plays the kind's pass effect at its doors.
class R_TransportEffectCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_CopyOpenPortCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_DressUpdateToOthersCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
class R_MountUpdataToOthersCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class S_TransportEffectCmd : public RequestCommand<PacketConst::TRANSPORT_EFFECT_S> {};
class S_CopyCardInfoCmd : public RequestCommand<PacketConst::COPY_CARD_INFO_S> {
protected:
    void run(const CardInfoRequest& card) override { request(card); }
};
