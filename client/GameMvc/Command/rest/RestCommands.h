#pragma once
// The resting counter over the own commander in the city:
//   "REST_R"      (op 360, bool)  R_ChangeSelfRestCmd: true starts resting
//                                 (Role::startRest), false stops it
//                                 (Role::stoptRest)
//   "REST_EXP_R"  (op 389, int)   R_RestExpCmd: the experience gained, read
//                                 as unsigned, added to the counter
//                                 (Role::restExp)
// Both act only while the city is the active scene and the own figure (by
// the player's general id) stands in it; otherwise, in a field or a room,
// they change nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_ChangeSelfRestCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_RestExpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
