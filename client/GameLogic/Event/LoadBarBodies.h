#pragma once
// "queueLoad": loads named loaders (or groups) of the loader list behind the
// load bar, then runs an action (QueueLoadCommand). Senders of every layer
// name it from here; the boot command declares its body to the facade.
//
// Names already loaded, repeated or empty are left out; when nothing is left
// to load the action runs at once. While loading, the bar shows `desc` (or
// client text 7000 + `descID`) and the progress. When the load ends the bar
// is hidden, unless another queued load still uses it, and the action runs.
//
// When a load fails (or names a loader the list lacks), the wait ends all
// the same: the bar goes, a diagnostic line names what failed, and
// `failFunc` runs when given; otherwise the action is skipped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rt/mvc/Note.h"

struct QueueLoadRequest {
    std::vector<std::string> queue;   // loader or group names
    std::function<void()> func;       // run once everything has loaded
    std::optional<std::string> desc;  // load-bar text
    std::optional<uint32_t> descID;   // else client text 7000 + descID
    std::function<void()> failFunc;   // run instead of func when a load failed
};

namespace LoadBarNotes {
// The name is not one of EventConst's; bindBootCommand declares its body.
inline constexpr rt::Note<QueueLoadRequest> QUEUE_LOAD{"queueLoad"};
}  // namespace LoadBarNotes
