/*
 * Finishes a task for gold at a price that comes with the note instead of from a table. The VIP
 * gate comes first, so a player below the level sees its alert even when the price is 0. Only a
 * confirmed payment sends the request.
 */
#include "GameMvc/Command/task/DirectCompleteTaskCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

void DirectCompleteTaskCmd::run(const DirectCompleteBody& body) {
    if (!PaidActionGate::pass(GameConfigUtild::corpsTaskCompleteQualityVipLevel(),
                              GameConfigUtild::corpsTaskCompleteQualityVipLevelMsg()))
        return;
    if (body.price <= 0) return;
    // The callback captures the id by value, as body may be gone when the player answers. The
    // price serves the gold check and the text and is not sent.
    const int32_t taskId = body.taskId, price = body.price;
    PaidActionGate::payAndConfirm(price, ClientText::get(TEXT_GOLD),
                                  StringTool::replace(ClientText::get(TEXT_CONFIRM), "{xx}", std::to_string(price)),
                                  CONFIRM_INDEX,
                                  [taskId] { rt::Facade::getInstance().send(PacketConst::TASK_SECKILL_S, taskId); });
}

GAME_COMMAND(DirectCompleteTaskCmd)
