#pragma once
// The room's presence protocol outside team battles. Replies change the
// room state (FbSceneProxy) first and then the room scene, the latter only
// while it shows and is not being built (its builder creates the figures
// from the state).
//
//   "COPY_ADD_HERO_R"          op 28932  one room player record (as the entry
//                                        reads it); a template the catalogue
//                                        lacks drops the packet
//   "COPY_REMOVE_HERO_R"       op 28933  UTF player key
//   "COPY_REMOVE_MT_R"         op 28937  int group index
//   "COPY_REMOVE_TARGET_R"     op 28968  UTF target team key
//   "COPY_REMOVE_ALL_TARGET_R" op 28969  empty: every monster figure goes,
//                                        ordinary groups too
//   "COPY_ADD_BOSS_R"          op 746    int room id, one monster group record
//                                        (byte order, int group id, int group
//                                        index, bool fighting); only for the
//                                        current room
//   "COPY_GATE_CLEAR_R"        op 28952  int room id: the gate list's record
//                                        is cleared
//   "DRESS_UPDATE_TO_OTHERS_R" op 410    UTF key, int template id
//   "MOUNT_UPDATE_TO_OTHERS_R" op 390    UTF key, int mount id
//
// The three monster removals change the scene only: the room state keeps
// its groups until the next entry. A key, room id or group that is not
// present changes nothing.
//
// Requests: "DB_EXIT_S" (op 545) and "COPY_EXIT_S" (op 28934), empty;
// "TRANSPORT_EFFECT_S" (op 28693), int door kind.
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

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
class R_CopyGateClearCmd : public ReplyCommand {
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

template <const auto& Name>
class RoomEmptyRequestCmd : public RequestCommand<Name> {
protected:
    void run() override {
        this->request([](SendPacket&) {});
    }
};
class S_DBExitCmd : public RoomEmptyRequestCmd<PacketConst::DB_EXIT_S> {};
class S_CopyExitCmd : public RoomEmptyRequestCmd<PacketConst::COPY_EXIT_S> {};
class S_TransportEffectCmd : public RequestCommand<PacketConst::TRANSPORT_EFFECT_S> {
protected:
    void run(const int32_t& kind) override {
        request([&](SendPacket& p) { p.writeInt(kind); });
    }
};
