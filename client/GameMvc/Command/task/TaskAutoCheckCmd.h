#pragma once
// "TASK_AUTO_CHECK" with BACK_CITY (1, back in the city) or TASK_CHANGE (2,
// the main tasks changed): picks the next step of the main tasks and starts
// its trace ("TASK_SEARCH_FOR_START"). Over the accepted (A) and offered
// (O) tasks, each ordered by sortNum:
//   1. the first complete main task of A: a search for its NPC; end;
//   2. with body 1: end;
//   3. the first main task of O whose level and gate are met: a search for
//      its NPC; end;
//   4. for each main task of A not complete and not the scientist's, its
//      first unfinished target with a trace kind is traced; end;
//   5. otherwise nothing.
// A search for a task's NPC goes to its start NPC while it is offered and
// to its end NPC while complete; a task without that NPC sends nothing and
// still ends the check.
#include <cstdint>
#include <optional>

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Command/BodyCommand.h"

class TaskProxy;

class TaskAutoCheckCmd : public NoteCommand<EventConst::TASK_AUTO_CHECK> {
public:
    static constexpr int32_t BACK_CITY = 1;
    static constexpr int32_t TASK_CHANGE = 2;
    // The trace the check starts, or none.
    static std::optional<TaskSearchBody> check(int32_t body, const TaskProxy& store);

protected:
    void run(const int32_t& body) override;
};
