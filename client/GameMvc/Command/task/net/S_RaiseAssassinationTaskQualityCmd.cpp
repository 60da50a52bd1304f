/*
 * Takes a quality raise through its checks in order: VIP level, then the task and its quality,
 * then price and confirmation. The request is sent from the confirmation's callback, and the
 * stored task is left for the reply to change.
 */
#include "GameMvc/Command/task/net/S_RaiseAssassinationTaskQualityCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

void S_RaiseAssassinationTaskQualityCmd::run(const int32_t& taskId) {
    if (!PaidActionGate::pass(GameConfigUtild::corpsTaskAssassinatedQualityVipLevel(),
                              GameConfigUtild::corpsTaskAssassinatedQualityVipLevelMsg()))
        return;
    auto store = rt::find<TaskProxy>();
    auto task = store ? store->getTaskById(taskId) : nullptr;
    // A task at 4 can still be raised, while one at 5 stops here before a price is looked up.
    if (!task || task->quality() >= TOP_QUALITY) return;
    // The price follows the present quality, not the one to be reached: a task at 3 is looked up
    // with 3.
    const int32_t price = TaskAramGroupDataXmlUtild::getMoney(PRICE_TYPE, task->quality());
    // Copied because taskId is a reference and the callback may run after this method has
    // returned.
    const int32_t id = taskId;
    PaidActionGate::payAndConfirm(price, ClientText::get(TEXT_GOLD),
                                  StringTool::replace(ClientText::get(TEXT_CONFIRM), "{p}", std::to_string(price)),
                                  CONFIRM_INDEX, [id] { sendRequest<OP>(id, "S_RaiseAssassinationTaskQualityCmd"); });
}

GAME_COMMAND(S_RaiseAssassinationTaskQualityCmd)
