#include "GameMvc/Mediator/favorite/FavoriteMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(FavoriteMediator)
