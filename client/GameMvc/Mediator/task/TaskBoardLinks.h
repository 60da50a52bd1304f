#pragma once
// The links of the task board's NPC line and target text, and the rule of
// its four buttons.
//
// A link's target is "event:" + its text; the text is cut at every "and"
// into fields f0..f3, f0 the kind. Following a link hides the board first
// ("HIDE_UI" with "TaskBoardMediator"), then acts by the kind, tested in
// this order: "condition" (floating notice 492 with the level need when it
// is not met, else 493 with the gate's name), "collect" ("ADD_FAVORITE_EVENT",
// then "ADD_TO_FAVORITES_S"), "DIRECT_COMPLETE_TASK" ([f1, f2]), 10
// ("TASK_UPGRADE_QUITY" [4, f1]), 12 ("RAISE_ASSASSINATION_TASK_QUALITY_S"
// f1), 11 ("TASK_CORPS_CHANGE_S" [2, f1]), 13 ("TASK_COMPLETE_S" f1), 3 (the
// assassination-scene rule with scene f1), any other: "TASK_SEARCH_FOR_START"
// with type f0, id f1, taskId f2, gateType f3. Numeric kinds compare by
// value ("10" is 10); a field that is not a number reads 0.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/task/TaskVO.h"

namespace TaskBoardLinks {

inline constexpr uint32_t TEXT_LEVEL_NEED = 492, TEXT_GATE_NEED = 493;

// The fields of a link's text (the "event:" prefix, when present, is cut off first).
std::vector<std::string> fields(const std::string& link);
// A field's value as a decimal integer; 0 for a field that is not one (or is missing).
int32_t number(const std::vector<std::string>& f, size_t i);
// Hides the board, then acts on the link; `task` is the selected task (the
// "condition" notice reads its needs).
void follow(const std::string& link, const TaskVOPtr& task);

// Which of the four buttons show for a task on a tab.
struct Buttons {
    bool giveUp = false, direct = false, rise = false, receive = false;
    bool operator==(const Buttons&) const = default;
};
// The three VIP settings the rule reads.
struct VipNeeds {
    int32_t corpsRise = 0, assassinationRise = 0, assassinationDirect = 0;
};
// Tab 1 (tasks that can be accepted) shows none. On tab 0: types other than
// 5 and 7 offer give up unless the display state is 2 or the task is the
// meeting or the bookmark task; types 5 and 7 in display state 2 offer hand
// in; otherwise raise below quality 5 at the type's VIP level, and finish
// now for type 7 at its VIP level.
Buttons buttonsFor(int32_t tab, const TaskVO& task, int32_t vipLevel, const VipNeeds& needs);

}  // namespace TaskBoardLinks
