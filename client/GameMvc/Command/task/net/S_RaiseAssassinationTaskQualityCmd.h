#pragma once
// "RAISE_ASSASSINATION_TASK_QUALITY_S", body the task id: raises an
// assassination task's quality for gold. Below the VIP level of the setting
// corpsTaskAssassinatedQualityVipLevel an alert shows the setting's text
// (masked; its second button, labelled client text 2703, opens recharge)
// and nothing more happens. A task the store lacks, or of quality 5 or
// more, changes nothing. Otherwise the price is the quality table's price
// for type 2 and the task's quality; "SHOW_RECHARGE_ALERT" weighs it
// against the gold (client text 21008) and, with enough gold, the
// confirmation asks (client text 487, "{p}" the price; masked, with a no
// button; switchable off for the day under confirmation index 21), whose
// yes sends op 1043 with the task id as an int.
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"

class S_RaiseAssassinationTaskQualityCmd : public RequestCommand<PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S> {
public:
    static constexpr uint32_t TEXT_GOLD = 21008, TEXT_CONFIRM = 487;
    static constexpr size_t CONFIRM_INDEX = 20;  // GameConst::ALERT_NOT_POINT_INDEX[20]: index 21
    static constexpr int32_t PRICE_TYPE = 2;     // the assassination rows of the quality price table
    static constexpr int32_t TOP_QUALITY = 5;

protected:
    void run(const int32_t& taskId) override;
};
