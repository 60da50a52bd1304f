#pragma once

#include <memory>

// The general and the player's own record, declared only: the many files
// that pass generals around (stores, boards, cells, the scene's roles)
// hold them by pointer and do not rebuild when the record changes. Files
// that read a part of a general include that part's header and reach it
// through its accessor (VO/GeneralCore.h: coreOf, VO/GeneralLook.h: lookOf,
// VO/GeneralPlace.h: placeOf, VO/GeneralFight.h: fightOf,
// VO/GeneralSocial.h: socialOf, VO/GeneralTip.h: tipOf, VO/PlayerValues.h:
// valuesOf for the player's own values); files that build, copy or read
// whole generals include VO/GeneralVO.h (VO/PlayerVO.h for the player).
class GeneralVO;
class PlayerVO;
using GeneralVOPtr = std::shared_ptr<GeneralVO>;
using PlayerVOPtr = std::shared_ptr<PlayerVO>;

// The player's own record as a general, for the lists and slots that hold
// generals.
GeneralVOPtr asGeneral(const PlayerVOPtr& player);
