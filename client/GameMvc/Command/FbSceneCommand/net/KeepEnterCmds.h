#pragma once
// The keep-entering question and the team invitation.
//
//   "KEEP_ENTER_IN_OR_NOT_R"  op 263  UTF question: a masked alert with yes
//                                     and no and no time limit; yes (or
//                                     Enter) answers true, no answers false
//   "KEEP_ENTER_IN_OR_NOT_S"  op 263  bool answer
//   "TEAM_INVITE_CONFIRM_S"   op 533  UTF name of the invited player; an
//                                     empty name sends an empty body;
//                                     nothing while the team is matched or
//                                     in battle
#include <string>

#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class RecvPacket;

class R_KeepEnterInOrNotCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class S_KeepEnterInOrNotCmd : public RequestCommand<PacketConst::KEEP_ENTER_IN_OR_NOT_S> {};

class S_TeamInviteConfirmCnd : public RequestCommand<PacketConst::TEAM_INVITE_CONFIRM_S> {
public:
    static constexpr uint32_t TEXT_IN_BATTLE = 834;

protected:
    // The invitation entry of a friend's menu: while the own team is matched
    // or its battle has begun it shows client text 834 and sends nothing;
    // otherwise it asks the server to invite `name`.
    void run(const std::string& name) override;
};
