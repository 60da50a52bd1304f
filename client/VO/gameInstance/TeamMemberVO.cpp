#include "VO/gameInstance/TeamMemberVO.h"

#include "VO/GeneralVO.h"

GeneralVOPtr TeamMemberVO::getGeneralById(int32_t id) const {
    if (selfGeneral && int64_t(selfGeneral->id) == id) return selfGeneral;
    for (const auto& hero : heros)
        if (hero && int64_t(hero->id) == id) return hero;
    return nullptr;
}
