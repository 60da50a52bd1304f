#pragma once
// One entry of the list the fight screen plays, one per tick: an action of
// a fight script, or, in the scripted intro fights only, a talk (lines of
// the dialogue box) during which the fight waits.
#include <variant>
#include <vector>

#include "VO/TalkVO.h"
#include "VO/fight/FightAttackVO.h"

using FightTalk = std::vector<TalkVOPtr>;
using FightEntry = std::variant<FightAttackVO, FightTalk>;
