#pragma once
// "START_AUTOFIGHT_R" (op 393): int runs left, boolean hold (true: do not
// start walking). In this order: the count goes to
// AutoFightProxy.autoFightNum; the settings board closes; without hold the
// walk starts; a count of -1 stops the walk and closes the auto-fight
// board, any other count shows it; a built field shows its back-to-city
// button alone (rightBackState 1); a built auto-fight board shows the count.
#include "GameMvc/Command/ReplyCommand.h"

class R_StartAutoFightCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
