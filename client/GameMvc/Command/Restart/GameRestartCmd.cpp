/*
 * Ends the application with exit code 0 when the note runs.
 */
#include "GameMvc/Command/Restart/GameRestartCmd.h"

#include "GameMvc/ClassFactories.h"
#include "rt/platform/Platform.h"

void GameRestartCmd::run() { rt::Platform::get().exitApplication(0); }

GAME_COMMAND(GameRestartCmd)
