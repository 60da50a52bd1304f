#pragma once
// Road steps at the city's NPCs: a tap on an NPC's own figure and on an
// entry of its board, found off the screen, as a player would make them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "RoadFixture.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "view/newScene/NpcRole.h"

namespace boottest {

// A script step tapping the NPC's own figure: a point of its box that the
// stage hands to the NPC and not to the function icon over its head (which
// opens the icon's board) or a HUD part in front; "" when there is none.
// The point is judged where the step taps, in whole pixels: at the edge of
// a figure another one in front (the commander's car) may take the pixel
// that a point a fraction beside it missed.
inline std::string npcFigureTap(rt::Stage& stage, const rt::DisplayObject& role) {
    auto bar = rt::find<RightBottomMediator>();
    const rt::Rect box = role.getBounds(nullptr);
    for (double y = box.y + box.height * 0.9; y > box.y; y -= 4)
        for (double x = box.x + box.width / 2, step = 0; std::abs(step) < box.width / 2;
             step = -step + (step <= 0 ? 4 : 0)) {
            const int tapX = int(x + step), tapY = int(y);
            const rt::DisplayObject* at = stage.hitTarget(tapX, tapY);
            bool onIcon = false, onRole = false;
            for (; at; at = at->parent()) {
                if (bar)
                    for (const auto& icon : bar->npcBtns) onIcon = onIcon || icon.get() == at;
                if (at == &role) onRole = true;
            }
            if (onRole && !onIcon) return "tap " + std::to_string(tapX) + " " + std::to_string(tapY) + "\n";
        }
    return "";
}

// Taps the city's NPC: while it stands beyond the right edge the commander
// first walks right (each walk a script given to `play`). The tap's step,
// "" when the city lacks the NPC or no part of it takes a tap (nothing is
// tapped then).
inline std::string tapCityNpc(rt::Stage& stage, int32_t npcId, const std::function<void(const std::string&)>& play) {
    auto city = rt::find<CityMediator>();
    auto role = city ? city->getNpcById(npcId) : nullptr;
    if (!role) return "";
    for (int walk = 0; walk < 4; ++walk) {
        const rt::Rect box = role->getBounds(nullptr);
        const double right = stage.stageWidth() - 40;
        if (box.x + box.width / 2 < right) break;
        play("tap " + std::to_string(int(right)) + " 440\nwait 2500\n");
    }
    const std::string tap = npcFigureTap(stage, *role);
    if (!tap.empty()) play(tap + "wait 2500\n");
    return tap;
}

// A script step tapping an entry of the NPC board (a task "task<id>" or a
// function "<id>") on its link, or at its middle when its label carries no
// link; "" when the board lacks the entry.
inline std::string npcBoardEntryTap(const std::shared_ptr<rt::DisplayObject>& entry, const std::string& data) {
    if (!entry) return "";
    auto* cell = dynamic_cast<rt::DisplayObjectContainer*>(entry.get());
    auto label = cell ? std::dynamic_pointer_cast<rt::TextField>(cell->getChildByName("label")) : nullptr;
    std::string tap = label ? RoadFixture::tapLink(*label, "event:" + data) : "";
    return tap.empty() ? RoadFixture::tapAt(*entry) : tap;
}

// Taps the city's NPC, then the entry of function `function` on its board,
// each step a script given to `play`.
inline void openNpcFunction(rt::Stage& stage, int32_t npcId, int32_t function,
                            const std::function<void(const std::string&)>& play) {
    const std::string tap = tapCityNpc(stage, npcId, play);
    ASSERT_FALSE(tap.empty()) << "no part of NPC " << npcId << " takes a tap";
    auto npc = rt::find<NpcBoardMediator>();
    ASSERT_TRUE(npc && npc->isStage()) << npcId;
    const std::string entry = npcBoardEntryTap(npc->getFunItemById(function), std::to_string(function));
    ASSERT_FALSE(entry.empty()) << function;
    play(entry + "wait 2500\n");
}

}  // namespace boottest
