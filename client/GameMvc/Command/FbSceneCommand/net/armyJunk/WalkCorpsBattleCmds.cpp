#include "GameMvc/Command/FbSceneCommand/net/armyJunk/WalkCorpsBattleCmds.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(WalkCorpsBattleCmds) {
    factories.command<S_WalkCorpsBattleCmd>("S_WalkCorpsBattleCmd");
    factories.command<R_WalkCorpsBattleCmd>("R_WalkCorpsBattleCmd");
}
