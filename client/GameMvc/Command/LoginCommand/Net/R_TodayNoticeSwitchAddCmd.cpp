#include "GameMvc/Command/LoginCommand/Net/R_TodayNoticeSwitchAddCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "view/Alert.h"

void R_TodayNoticeSwitchAddCmd::execute(const rt::Notification& note) {
    const RecvPacketPtr* body = note.bodyAs<RecvPacketPtr>();
    if (body == nullptr || !*body) {
        rt::trace("R_TodayNoticeSwitchAddCmd: no packet body");
        return;
    }
    const std::string flags = (*body)->readStr();
    std::vector<AlertOptions::TodayKey> keys;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == '1') keys.emplace_back(static_cast<int32_t>(i));
    Alert::notPointArr = std::move(keys);
}

GAME_CLASS_FACTORIES(R_TodayNoticeSwitchAddCmd) { factories.command<R_TodayNoticeSwitchAddCmd>("R_TodayNoticeSwitchAddCmd"); }
