#include "GameMvc/Command/FbSceneCommand/net/RoomFightRequestCmds.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(RoomFightRequestCmds) {
    factories.command<S_DBBattleStartCmd>("S_DBBattleStartCmd");
    factories.command<S_CopyBattleFireCmd>("S_CopyBattleFireCmd");
    factories.command<S_CopyPVPCmd>("S_CopyPVPCmd");
    factories.command<S_CorpsPvpStartCmd>("S_CorpsPvpStartCmd");
}
