#include "GameMvc/Proxy/warbible/WarBibleProxy.h"

#include "GameMvc/ClassFactories.h"
#include "xmlUtils/GameConfigUtild.h"

void WarBibleProxy::fill() {
    if (filled) return;
    filled = true;
    list = GameConfigUtild::getWarBibleList();
}

void WarBibleProxy::setOpenState(int32_t type, bool open) {
    for (auto& tab : list)
        for (BibleItemVO& row : tab)
            if (row.type == type) row.isOpen = open;
}

GAME_PROXY(WarBibleProxy)
