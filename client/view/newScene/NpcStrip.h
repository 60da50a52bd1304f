#pragma once
// What the strip boards an NPC speaks on share (the NPC function board, the
// NPC task dialog): the NPC's portrait, the picture loader "npc_icon" +
// hImg of the loader list, loaded on first need and shown as a copy at the
// strip's left edge, standing on its bottom; and the frame's close button
// at the strip's top right.
#include <functional>
#include <memory>
#include <string_view>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class BitmapData;
}

namespace NpcStrip {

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

// Puts the close button into the skin at (stage width - its width, 5), the
// skin at x 0, once: true when it placed the button now (`placed` records
// it), so that the board wires its tap.
bool placeCloseButton(rt::DisplayObjectContainer* skin, const std::shared_ptr<rt::DisplayObject>& button, bool& placed);

}  // namespace NpcStrip
