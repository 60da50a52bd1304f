/*
 * Looks a row up in a shared table that may be unset, so the pointer is tested before it is used.
 */
#include "xmlUtils/LevelRewardXmlUtild.h"

#include "GameLogic/ClassReset.h"
#include "tool/ConfigTool.h"

TxtRow LevelRewardXmlUtild::getLevelRewardById(int32_t id) {
    return table ? ConfigTool::getOneVO(*table, {{"id", id}}) : TxtRow();
}

// The table given for the game.
GAME_CLASS_RESET(LevelRewardXmlUtild, Game) { LevelRewardXmlUtild::table.reset(); }
