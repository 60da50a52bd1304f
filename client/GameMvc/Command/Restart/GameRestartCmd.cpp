#include "GameMvc/Command/Restart/GameRestartCmd.h"

#include "GameMvc/ClassFactories.h"
#include "rt/platform/Platform.h"

void GameRestartCmd::execute(const rt::Notification&) { rt::Platform::get().exitApplication(0); }

GAME_CLASS_FACTORIES(GameRestartCmd) { factories.command<GameRestartCmd>("GameRestartCmd"); }
