/*
 * Unlocks movement on the field screen, if one is registered.
 */
#include "GameMvc/Command/GuideCommand/Net/GuideFollowUps.h"

#include "GameMvc/Mediator/newScene/FieldMediator.h"

void GuideFollowUps::allowFieldMove() {
    if (auto field = rt::find<FieldMediator>()) field->setAllowMove(true);
}
