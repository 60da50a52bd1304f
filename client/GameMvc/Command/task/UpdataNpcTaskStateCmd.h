#pragma once
// "UPDATA_NPC_TASK_STATE": the task marks over the NPCs of the active scene
// (the city, else a field, else a dungeon room), then the screens that
// follow the tasks: the
// tracker chooses again ("TASK_TOP_GUIDE_CHANGE"), an open task board lists
// again 500 ms later ("INIT_TASK_BOARD", one timer per refresh), an open
// NPC board is filled again ("NPC_BOARD_INIT" with its NPC) and an open NPC
// task dialog is drawn again at its task.
#include <cstdint>
#include <vector>

#include "GameMvc/Command/BodyCommand.h"
#include "VO/task/TaskVO.h"

class UpdataNpcTaskStateCmd : public BodyCommand<void> {
public:
    static constexpr double BOARD_DELAY_MS = 500;
    // The mark of the NPC among these tasks (in store order): 1 when a
    // complete task ends here (it wins at once), 2 when an offered task
    // whose level and gate are met starts here, 3 when a task under way ends
    // here and nothing else applies, else 0.
    static int32_t markFor(int32_t npcId, const std::vector<TaskVOPtr>& tasks);

protected:
    void run() override;
};
