/*
 * Gives a result line its player, with an empty general as fallback so the name has a record to go
 * in.
 */
#include "VO/fight/FightResultRankVo.h"

#include "VO/CataloguesSeam.h"
#include "VO/GeneralVO.h"

GeneralVOPtr FightResultRankVo::playerOf(uint32_t templateId, const std::string& name) {
    GeneralVOPtr player = Catalogues::createGeneral(templateId);
    if (!player) player = std::make_shared<GeneralVO>();
    player->name = name;
    return player;
}
