/*
 * Finds one of a roster player's generals by id, the player's own first.
 */
#include "VO/gameInstance/TeamMemberVO.h"

#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

GeneralVOPtr TeamMemberVO::getGeneralById(int32_t id) const {
    if (selfGeneral && int64_t(coreOf(*selfGeneral).id) == id) return selfGeneral;
    // Null entries are skipped; without a match the caller gets null.
    for (const auto& hero : heros)
        if (hero && int64_t(coreOf(*hero).id) == id) return hero;
    return nullptr;
}
