/*
 * Forwards the guide request to the tutorial proxy, which sends it.
 */
#include "GameMvc/Command/GuideCommand/Net/S_GuideCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GuideCmd::delegate(TaskGuideProxy& guide) { guide.requestGuide(); }

GAME_COMMAND(S_GuideCmd)
