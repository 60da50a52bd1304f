#pragma once
// "TASK_UPGRADE_QUITY" [kind, task id]: raises a corps task's quality one
// step for gold. Below the VIP level of the setting corpsTaskQualityVipLevel
// an alert shows the setting's text (masked; its second button, labelled
// client text 2703, opens recharge) and nothing more happens. A task the
// store lacks, or of quality 5 or more, changes nothing. Otherwise the price
// is the quality table's price for type 1 and the task's quality, scaled by
// the corps discount and rounded up; "SHOW_RECHARGE_ALERT" weighs it against
// the gold (client text 21007) and, with enough gold, the confirmation asks
// (client text 484, "{p}" the price; masked, with a no button; switchable
// off for the day under confirmation index 8), whose yes sends
// "TASK_CORPS_CHANGE_S" with the same kind and id.
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Command/BodyCommand.h"

class ArmyGroupTaskUpgradeQuality : public NoteCommand<EventConst::TASK_UPGRADE_QUITY> {
public:
    static constexpr uint32_t TEXT_GOLD = 21007, TEXT_CONFIRM = 484;
    static constexpr size_t CONFIRM_INDEX = 7;  // GameConst::ALERT_NOT_POINT_INDEX[7]: index 8
    static constexpr int32_t PRICE_TYPE = 1;    // the corps rows of the quality price table
    static constexpr int32_t TOP_QUALITY = 5;
    static constexpr uint32_t FULL_PRICE = 10000;

    // The table price scaled by `discount` (ten-thousandths), rounded up. A
    // discount the activity list has not set yet (0) counts as full price,
    // so a priced raise never shows 0 gold; the server decides the real
    // price either way.
    static int32_t price(int32_t tablePrice, uint32_t discount);

protected:
    void run(const TaskKindBody& body) override;
};
