#include "GameMvc/Command/ArmyGroup/Net/CorpsBattleRequests.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(CorpsBattleRequests) {
    factories.command<S_CorpsBattleVsMapCmd>("S_CorpsBattleVsMapCmd");
    factories.command<S_CorpsBattleSignUpCmd>("S_CorpsBattleSignUpCmd");
}
