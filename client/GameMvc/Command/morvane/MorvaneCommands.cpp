/*
 * Starts the dialogue event and keeps the proxy's choices and the event task in step with the
 * server. The pushed reply replaces the whole list of choices and may add the task; the talk reply
 * records one result and removes the task once enough choices are made.
 */
#include "GameMvc/Command/morvane/MorvaneCommands.h"

#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/morvane/MeetMorvaneProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "xmlUtils/TaskDataXmlUtild.h"

void BeiginMorvaneCmd::run(const std::function<void()>& then) {
    auto proxy = rt::find<MeetMorvaneProxy>();
    if (!proxy) {
        // The continuation still runs when there is no proxy, so whatever waits on the dialogue is
        // not held up.
        if (then) then();
        return;
    }
    proxy->load();
    // Set before startSay, so the talk starts with the right continuation; an empty one clears
    // what an earlier talk left.
    proxy->callbackFun = then;
    proxy->startSay();
}

void R_MeetMorvaneCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readUnsignedByte();
    std::vector<int32_t> made;
    for (int32_t i = 0; i < n; ++i) made.push_back(packet.readByte());
    auto proxy = rt::find<MeetMorvaneProxy>();
    if (!proxy) return;
    proxy->chooseInfo = std::move(made);
    auto tasks = rt::find<TaskProxy>();
    // A missing task list, or a task already in it, ends the reply here without a refresh of the
    // NPC marks.
    if (proxy->getHasChooseNum() >= MeetMorvaneProxy::CHOICES || !tasks ||
        tasks->getTaskById(TaskProxy::MEET_MORVANE_TASK_ID))
        return;
    auto task = TaskDataXmlUtild::getTaskById(TaskProxy::MEET_MORVANE_TASK_ID);
    if (!task) return;
    task->state = TASK_STATE;
    // The note goes out only when addTask reports that the task went in.
    if (tasks->addTask(task)) rt::Facade::getInstance().send(EventConst::UPDATA_NPC_TASK_STATE);
}

void R_TalkMorvaneCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readByte();
    const bool success = packet.readBoolean();
    auto proxy = rt::find<MeetMorvaneProxy>();
    if (!proxy) return;
    proxy->setChooseResult(index, success);
    if (proxy->getHasChooseNum() >= MeetMorvaneProxy::CHOICES) {
        if (auto tasks = rt::find<TaskProxy>()) tasks->removeTaskById(TaskProxy::MEET_MORVANE_TASK_ID);
        // Sent even when there is no task list to remove from.
        rt::Facade::getInstance().send(EventConst::UPDATA_NPC_TASK_STATE);
    }
    // A failure at index 1 passes without an alert; only later choices lead to the recharge offer.
    if (!success && index > 1) {
        AlertOptions alert;
        alert.id = TEXT_RECHARGE;
        alert.isMask = true;
        alert.hasNoBtn = true;
        alert.yesLableId = TEXT_RECHARGE_YES;
        // The handler captures nothing, so it can run long after this command has gone.
        alert.yesFun = [] { rt::Facade::getInstance().sendWithoutBody(EventConst::RECHARGE_EVENT); };
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, alert);
    }
}

GAME_COMMAND(BeiginMorvaneCmd)
GAME_COMMAND(R_MeetMorvaneCmd)
GAME_COMMAND(S_TalkMorvaneCmd)
GAME_COMMAND(R_TalkMorvaneCmd)
