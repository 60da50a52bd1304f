#pragma once
// The own-corps requests; the server answers with the membership replies
// (CorpsMembershipReplies.h), never with a reply of their own:
//   "CREATE_CORPS_S" name (op 2049): the name as a text;
//   "CORPS_APPLY_TO_ADD_S" (op 2056): the sub-op byte and its argument
//     (CorpsApplyToAdd says which);
//   "CORPS_INVITED_S" player name (op 2069): the name as a text, an
//     invitation into the own corps;
//   "JOIN_CORPS_ACTIVITY_S" activity id (op 359): the id as an int.
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CreateCorrsCmd : public RequestCommand<PacketConst::CREATE_CORPS_S> {};

class S_CorpsInvitedCmd : public RequestCommand<PacketConst::CORPS_INVITED_S> {};

class S_JoinCorpsActivityCmd : public RequestCommand<PacketConst::JOIN_CORPS_ACTIVITY_S> {};

class S_CorpsApplyToAddCmd : public RequestCommand<PacketConst::CORPS_APPLY_TO_ADD_S> {
protected:
    void run(const CorpsApplyToAdd& body) override;
};
