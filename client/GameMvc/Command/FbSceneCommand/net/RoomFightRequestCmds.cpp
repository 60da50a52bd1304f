/*
 * Registers the room's contact requests; RequestCommand alone handles their sending.
 */
#include "GameMvc/Command/FbSceneCommand/net/RoomFightRequestCmds.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_DBBattleStartCmd)
GAME_COMMAND(S_CopyBattleFireCmd)
GAME_COMMAND(S_CopyPVPCmd)
GAME_COMMAND(S_CorpsPvpStartCmd)
