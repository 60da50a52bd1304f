#pragma once
// "UPDATE_DAYLY_ACTIVE_LIST_R" (op 377, pushed): int n, then n records (int
// activity id, int current count, int max count, boolean joinable). The day's
// schedule is replaced (ActivePerdayProxy::setList) and the schedule tab
// rebuilds its list when it is built, else at its next showing; then
// "ACTIVITY_COUNT_CHANGE", as the other counters of the day send it.
#include "GameMvc/Command/ReplyCommand.h"

class R_UpdateDaylyActiveListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
