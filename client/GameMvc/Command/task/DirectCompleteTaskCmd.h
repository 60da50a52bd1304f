#pragma once
// "DIRECT_COMPLETE_TASK" [task id, price]: finish a task at once for gold.
// Below the VIP level of the setting corpsTaskCompleteQualityVipLevel an
// alert shows the setting's text (masked; its no button, labelled client
// text 2703, opens recharge; yes only closes) and nothing more happens. A
// price of 0 or less ends here. Otherwise "SHOW_RECHARGE_ALERT" weighs the
// price against the gold (client text 21009) and, with enough gold, the
// confirmation asks (client text 480, "{xx}" the price; masked, with a no
// button; switchable off for the day under confirmation index 19), whose
// yes sends "TASK_SECKILL_S" with the task id.
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Command/BodyCommand.h"

class DirectCompleteTaskCmd : public NoteCommand<EventConst::DIRECT_COMPLETE_TASK> {
public:
    static constexpr uint32_t TEXT_RECHARGE = 2703, TEXT_GOLD = 21009, TEXT_CONFIRM = 480;
    static constexpr size_t CONFIRM_INDEX = 18;  // GameConst::ALERT_NOT_POINT_INDEX[18]: index 19

protected:
    void run(const DirectCompleteBody& body) override;
};
