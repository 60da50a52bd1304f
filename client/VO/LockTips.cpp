/*
 * Splits one client text into five shared captions and empties them again on the game reset.
 */
#include "VO/LockTips.h"

#include "GameLogic/ClassReset.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

void LockTips::init() {
    const auto parts = StringTool::split(ClientText::get(3525, false), ",");
    std::string* targets[] = {&REFINE, &FORGOING, &OSTREVIN, &RECYCLE, &STONESETTING};
    // A text with fewer than five parts leaves the remaining captions empty; parts past the fifth
    // are ignored.
    for (size_t i = 0; i < std::size(targets); ++i) *targets[i] = i < parts.size() ? parts[i] : std::string();
}

// Filled again by the next game's item captions.
GAME_CLASS_RESET(LockTips, Game) {
    for (std::string* text :
         {&LockTips::REFINE, &LockTips::FORGOING, &LockTips::OSTREVIN, &LockTips::RECYCLE, &LockTips::STONESETTING})
        text->clear();
}
