#pragma once
// The NPC's portrait on the boards that talk for an NPC (the NPC function
// board, the NPC task dialog): the picture loader "npc_icon" + hImg of the
// loader list, loaded on first need, shown as a copy at the board's left
// edge, standing on its bottom.
#include <functional>
#include <memory>
#include <string_view>

#include "VO/GeneralVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class BitmapData;
}

namespace NpcPortrait {

inline constexpr const char* PREFIX = "npc_icon";

// With the NPC's picture loaded, calls `place` with it at once. Otherwise
// starts its load and, when it completes, calls `again` (the board asks
// anew for the NPC it shows then, if any); `pending` holds that wait and a
// later request or clear() drops it. A picture the loader list lacks gives
// one line naming `who`.
void request(const GeneralVO& npc, rt::ListenerScope& pending, std::string_view who,
             const std::function<void(const std::shared_ptr<rt::BitmapData>&)>& place,
             const std::function<void()>& again);

// A copy of the picture named "portrait" at (-60, bottom - its height - 5),
// the third child of the board's skin (or its last, with fewer children).
std::shared_ptr<rt::DisplayObject> add(rt::DisplayObjectContainer& skin, const rt::BitmapData& picture, double bottom);

}  // namespace NpcPortrait
