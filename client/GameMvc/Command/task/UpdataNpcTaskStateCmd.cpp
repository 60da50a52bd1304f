/*
 * Refreshes what depends on the task list after it has changed. It first collects the NPCs of the
 * one active scene and gives each a mark from markFor, then tells the tracker and the screens that
 * are open to refresh. Screens that are not on stage are skipped.
 */
#include "GameMvc/Command/task/UpdataNpcTaskStateCmd.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/task/NpcTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "tool/DelayCallTool.h"
#include "view/newScene/NpcRole.h"

// Mark 2 overrides 3 whatever the order: a task under way followed by an offered one goes from 3
// to 2, and in the reverse order the test for 0 keeps the 2. A complete task returns 1 at once,
// even after either of them.
int32_t UpdataNpcTaskStateCmd::markFor(int32_t npcId, const std::vector<TaskVOPtr>& tasks) {
    int32_t mark = 0;
    for (const auto& t : tasks) {
        const int32_t state = t->mState();
        if (t->startNpc == npcId && state == TaskVO::TASK_CAN_ACCEPT && TaskProxy::isLevel(*t) && TaskProxy::isGate(*t))
            mark = 2;
        if (t->endNpc == npcId && state == TaskVO::TASK_COMPLETE) return 1;
        if (t->endNpc == npcId && state == TaskVO::TASK_PROGRESS && mark == 0) mark = 3;
    }
    return mark;
}

void UpdataNpcTaskStateCmd::run() {
    // Without a store the empty list is used, so the NPCs get mark 0 instead of keeping old ones.
    auto store = rt::find<TaskProxy>();
    const std::vector<TaskVOPtr> none;
    const auto& tasks = store ? store->tasks() : none;
    std::vector<std::shared_ptr<NpcRole>> npcs;
    if (auto city = scenes::activeCity()) npcs = city->npcs;
    else if (auto field = scenes::activeField()) npcs = field->npcs;
    else if (auto scene = scenes::active(); scene && scene->is(CurrentScene::Kind::Room))
        if (auto room = rt::find<FbSceneMediator>()) npcs = room->npcs();
    // NPCs without a role have no id to match and are skipped.
    for (const auto& npc : npcs)
        if (npc && npc->role()) npc->setTaskState(markFor(coreOf(*npc->role()).id, tasks));

    send(EventConst::TASK_TOP_GUIDE_CHANGE);
    auto board = rt::find<BaseUIMediator>(GameConst::TASK_BOARD_CONST.mediatorName);
    // The delayed call captures nothing, so it stays valid if the board closes in the meantime.
    if (board && board->isStage())
        DelayCallTool::delayCall(BOARD_DELAY_MS,
                                 [] { rt::Facade::getInstance().sendWithoutBody(EventConst::INIT_TASK_BOARD); });
    auto npcBoard = rt::find<NpcBoardMediator>();
    if (npcBoard && npcBoard->isStage() && npcBoard->npcData()) send(EventConst::NPC_BOARD_INIT, npcBoard->npcData());
    auto dialog = rt::find<NpcTaskMediator>();
    // The dialog is given the task it already holds, which makes it draw the current state.
    if (dialog && dialog->isStage()) dialog->setTaskData(dialog->taskData());
}

GAME_COMMAND(UpdataNpcTaskStateCmd)
