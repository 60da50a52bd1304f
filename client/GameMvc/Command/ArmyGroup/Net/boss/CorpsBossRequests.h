#pragma once
// The corps base and boss requests:
//   "CORPS_BOSS_ENTER_INFO_S"      op 2070, empty: the base state
//   "CORPS_BOSS_ADORE_SELF_INFO_S" op 2073, int slot, int option: a worship
//   "CORPS_BOSS_CLEAR_CD_S"        op 2080, empty, after the checks: from
//       the VIP level `corpsBaseCdVipLevel` the price clareCdCash is weighed
//       against the gold (client text 21010 for recharging) and, with
//       enough, the confirmation client text 3643 ("{p}" the price, index
//       19, switchable off for the day) asks; its yes sends. Below the level
//       the alert `corpsBaseCdVipLevelMsg` offers the recharge board.
#include <cstdint>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsBossEnterInfoCmd : public RequestCommand<PacketConst::CORPS_BOSS_ENTER_INFO_S> {};

class S_CorpsBossAdoreSelfInfoCmd : public RequestCommand<PacketConst::CORPS_BOSS_ADORE_SELF_INFO_S> {
protected:
    void run(const CorpsAdoreChoice& choice) override;
};

class S_CorpsBossClearCdCmd : public RequestCommand<PacketConst::CORPS_BOSS_CLEAR_CD_S> {
public:
    static constexpr uint32_t TEXT_GOLD = 21010, TEXT_CONFIRM = 3643;
    static constexpr size_t CONFIRM_INDEX = 18;  // GameConst::ALERT_NOT_POINT_INDEX[18]: index 19

protected:
    void run() override;
};
