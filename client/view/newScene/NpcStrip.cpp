/*
 * Fetches an NPC's portrait from the asset queue and sets it and the close button on a board's
 * skin. A request ends in a trace, in `place` at once, or in a wait for the loader that ends in
 * `again`.
 */
#include "view/newScene/NpcStrip.h"

#include <algorithm>
#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace NpcStrip {

void request(const GeneralVO& npc, rt::ListenerScope& pending, std::string_view who,
             const std::function<void(const std::shared_ptr<rt::BitmapData>&)>& place,
             const std::function<void()>& again) {
    // Dropped first, so that the picture of an NPC asked for earlier cannot answer for this one.
    pending.clear();
    const std::string name = PREFIX + std::to_string(lookOf(npc).hImg);
    auto& queue = rt::AssetQueue::get();
    auto loader = queue.findLoader(name);
    if (!loader) {
        rt::trace(std::string(who) + ": no loader", name, "for the portrait of", coreOf(npc).name);
        return;
    }
    if (loader->completed()) {
        place(queue.bitmapData(name));
        return;
    }
    // Listens before load() starts, so a completion during that call is not missed.
    pending.listen(*loader, rt::Event::COMPLETE, [&pending, again](rt::Event&) {
        const auto next = again;  // clearing the wait drops this listener and its copy
        pending.clear();
        next();
    });
    loader->load();
}

std::shared_ptr<rt::DisplayObject> add(rt::DisplayObjectContainer& skin, const rt::BitmapData& picture, double bottom) {
    auto bitmap = rt::make<rt::Bitmap>(picture.clone());
    bitmap->setName("portrait");
    bitmap->setPosition(-60, bottom - bitmap->height() - 5);
    // The cap keeps the index valid: a skin with one child gets the portrait at index 1.
    skin.addChildAt(bitmap, std::min(2, skin.numChildren()));
    return bitmap;
}

bool placeCloseButton(rt::DisplayObjectContainer* skin, const std::shared_ptr<rt::DisplayObject>& button,
                      bool& placed) {
    if (!skin) return false;
    skin->setX(0);
    if (placed || !button) return false;
    // Set just when a skin and a button are both there, so an earlier call without them leaves the
    // placing to a later one.
    placed = true;
    button->setPosition(GameConst::STAGE_WIDTH - button->width(), 5);
    skin->addChild(button);
    return true;
}

}  // namespace NpcStrip
