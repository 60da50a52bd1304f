#include "tool/ButtonEffectTool.h"

#include "GameLogic/ClassReset.h"

// Taken again from the skin library of the next game.
GAME_CLASS_RESET(ButtonEffectTool, Game) { ButtonEffectTool::tabClass = rt::SkinClass{}; }
