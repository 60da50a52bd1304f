#pragma once
// "CHANGE_GENERAL_NAME_S" [general id, name]: renames a fighting general
// (op 486, int id, the name as one text). The new name comes back with the
// general update packets.
#include "GameLogic/Event/GeneralBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ChangeGeneralNameCmd : public RequestCommand<PacketConst::CHANGE_GENERAL_NAME_S> {
protected:
    void run(const GeneralRename& rename) override;
};
