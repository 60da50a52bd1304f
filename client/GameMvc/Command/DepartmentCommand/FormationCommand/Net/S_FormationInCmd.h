#pragma once
// "FORMATION_IN_S" [seat number 1 to 9, general id]: seats the general
// (FormationProxy::inFormation, op 261). While guide 7 or 20011 waits on its
// drag step, only seat number 8 is sent; any other seat restarts the step
// and hides its second arrow instead.
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_FormationInCmd : public RequestCommand<PacketConst::FORMATION_IN_S> {
public:
    static constexpr int32_t GUIDED_SEAT = 8;

protected:
    void run(const FormationInRequest& body) override;
};
