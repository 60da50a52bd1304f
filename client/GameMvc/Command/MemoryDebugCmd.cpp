/*
 * The overlay is looked up on the stage by its name, so the command itself keeps no state: the
 * first run creates and names it, later runs find it and flip its visibility.
 */
#include "GameMvc/Command/MemoryDebugCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/platform/StatsOverlay.h"

void MemoryDebugCmd::runWithoutBody(const rt::Notification&) { run(GameConst::stage); }

void MemoryDebugCmd::run(rt::Stage* const& stage) {
    if (!stage) {
        rt::trace("MemoryDebugCmd: no stage in the notification; nothing to show");
        return;
    }
    if (auto overlay = stage->getChildByName(OVERLAY_NAME)) {
        // Child indexes start at 0, so with 5 children the top one is 4.
        stage->setChildIndex(overlay.get(), stage->numChildren() - 1);
        overlay->setVisible(!overlay->visible());
        return;
    }
    auto overlay = rt::make<rt::StatsOverlay>();
    overlay->setName(OVERLAY_NAME);
    stage->addChild(overlay);
}

GAME_COMMAND(MemoryDebugCmd)
