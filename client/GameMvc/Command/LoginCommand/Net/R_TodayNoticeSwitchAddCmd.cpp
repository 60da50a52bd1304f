/*
 * Turns the flag text into keys and replaces the old list whole, so no earlier key survives:
 * "0101" leaves 1 and 3.
 */
#include "GameMvc/Command/LoginCommand/Net/R_TodayNoticeSwitchAddCmd.h"

#include "GameMvc/ClassFactories.h"
#include "view/Alert.h"

void R_TodayNoticeSwitchAddCmd::read(RecvPacket& packet) {
    const std::string flags = packet.bytesAvailable() == 0 ? std::string() : packet.readStr();
    std::vector<AlertOptions::TodayKey> keys;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == '1') keys.emplace_back(static_cast<int32_t>(i));
    Alert::notPointArr = std::move(keys);
}

GAME_COMMAND(R_TodayNoticeSwitchAddCmd)
