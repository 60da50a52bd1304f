/*
 * Runs the checks for a quality raise in order: VIP level, then the task itself, then price and
 * confirmation. Nothing is changed locally; only the confirmed callback sends the request.
 */
#include "GameMvc/Command/task/ArmyGroupTaskUpgradeQuality.h"

#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

// A table price of 150 at discount 8500 gives 1275000 / 10000 = 127 with a remainder, so 128. The
// product is formed in 64 bits, and the result is capped at INT32_MAX before it is narrowed.
int32_t ArmyGroupTaskUpgradeQuality::price(int32_t tablePrice, uint32_t discount) {
    const int64_t scale = discount == 0 ? int64_t(FULL_PRICE) : int64_t(discount);
    const int64_t scaled = int64_t(tablePrice) * scale;
    int64_t whole = scaled / int64_t(FULL_PRICE);
    if (scaled % int64_t(FULL_PRICE) > 0) ++whole;
    return int32_t(std::min<int64_t>(whole, INT32_MAX));
}

void ArmyGroupTaskUpgradeQuality::run(const TaskKindBody& body) {
    if (!PaidActionGate::pass(GameConfigUtild::corpsTaskQualityVipLevel(),
                              GameConfigUtild::corpsTaskQualityVipLevelMsg()))
        return;
    auto store = rt::find<TaskProxy>();
    auto task = store ? store->getTaskById(body.taskId) : nullptr;
    if (!task || task->quality() >= TOP_QUALITY) return;
    const int32_t gold =
        price(TaskAramGroupDataXmlUtild::getMoney(PRICE_TYPE, task->quality()), TaskAramGroupDataXmlUtild::discount);
    // The callback runs after the player's answer, so it captures its own copy of the body.
    const TaskKindBody request = body;
    PaidActionGate::payAndConfirm(
        gold, ClientText::get(TEXT_GOLD),
        StringTool::replace(ClientText::get(TEXT_CONFIRM), "{p}", std::to_string(gold)), CONFIRM_INDEX,
        [request] { rt::Facade::getInstance().send(PacketConst::TASK_CORPS_CHANGE_S, request); });
}

GAME_COMMAND(ArmyGroupTaskUpgradeQuality)
