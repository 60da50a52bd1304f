#include "tool/CursorsTool.h"

#include "GameLogic/ClassReset.h"

// Set again by the layer manager of the next game.
GAME_CLASS_RESET(CursorsTool, Game) { CursorsTool::stage = nullptr; }
