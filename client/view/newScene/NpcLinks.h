#pragma once
// What a scene NPC asks of two features above it: the task store for the
// tasks a tap opens, and the menu bar for the function icon the NPC
// carries. Each implements its interface and the NPC finds it by its
// registered name; a feature that is not registered (or does not implement
// it) means no tasks and no icon.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class DisplayObject;
}
class TaskVO;

// "TheTaskTargetProxy".
class NpcTaskSource {
public:
    static constexpr const char* NAME = "TheTaskTargetProxy";
    virtual ~NpcTaskSource() = default;
    // The tasks that can be accepted at this NPC (its start NPC, not yet
    // accepted, level and gate reached) or handed in here (its end NPC,
    // finished), in the task store's own order (sortTask).
    virtual std::vector<std::shared_ptr<TaskVO>> tasksAtNpc(int32_t npcId) const = 0;
};

// "RightBottomMediator".
class NpcIconSource {
public:
    static constexpr const char* NAME = "RightBottomMediator";
    virtual ~NpcIconSource() = default;
    // The menu bar's NPC function button at that position (mall, gift,
    // corps, equipment, mail), or null.
    virtual std::shared_ptr<rt::DisplayObject> npcBtn(size_t index) const = 0;
};
