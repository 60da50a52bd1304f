#include "tool/DataLoaderTool.h"

#include "GameLogic/ClassReset.h"
#include "tool/GameSettingsSeam.h"

void DataLoaderTool::initXml() { gamesettings::parseOnce(); }

// Set again from the loader list of the next game.
GAME_CLASS_RESET(DataLoaderTool, Game) { DataLoaderTool::isCompress = false; }
