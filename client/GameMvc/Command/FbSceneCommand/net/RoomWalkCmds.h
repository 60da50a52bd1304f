#pragma once
// The room walk family: every room kind reports the own role's walk with a
// request of its own and relays other players' walks with a reply of the
// same op.
//
// Requests (body RoomWalk): int target x, int target y and, except
// "COPY_WALK_S", int start x, int start y, each cut toward zero; the facing
// is not sent. Replies: UTF player key, int x, int y in server units, x 0.74
// and cut into room pixels, stored in FbSceneProxy (rRoleMove) and, unless
// the room is being built, walked in the room scene (roleMove), whatever
// the current room type. "WALK_TB5_R" (int x, int y) corrects the own
// role's position (synchornizeToServer).
#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

namespace roomwalk {
// The walk's target alone, each coordinate cut toward zero.
SceneWalk target(const RoomWalk& walk);
void relay(RecvPacket& p);
}  // namespace roomwalk

template <const auto& Name, bool WithStart = true>
class RoomWalkRequestCmd : public RequestCommand<Name> {
protected:
    void run(const RoomWalk& walk) override {
        if constexpr (WithStart) this->request(walk);
        else this->request(roomwalk::target(walk));
    }
};

class RoomWalkReplyCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override { roomwalk::relay(packet); }
};

class S_CopyWalkCmd : public RoomWalkRequestCmd<PacketConst::COPY_WALK_S, false> {};
class R_CopyWalkCmd : public RoomWalkReplyCmd {};
class S_WalkScene5Cmd : public RoomWalkRequestCmd<PacketConst::WALK_SCENE5_S> {};
class R_WalkScene5Cmd : public RoomWalkReplyCmd {};

class R_WalkTb5Cmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
