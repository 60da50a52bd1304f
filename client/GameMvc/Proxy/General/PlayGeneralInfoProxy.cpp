/*
 * Finds a general of the last card by scanning the list in order, passing over null entries.
 */
#include "GameMvc/Proxy/General/PlayGeneralInfoProxy.h"

#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

GeneralVOPtr PlayGeneralInfoProxy::getGeneralById(int32_t id) const {
    for (const auto& general : generalArr)
        if (general && coreOf(*general).id == id) return general;
    return nullptr;
}

GAME_PROXY(PlayGeneralInfoProxy)
