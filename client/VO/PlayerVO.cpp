/*
 * Gives views of one player record as its general or as one of its parts, by plain upcasts. The
 * part functions return references into the record itself, so a write through one changes the
 * player and the reference lasts only as long as the player does. Each comes in a mutable and a
 * const form, chosen by the constness of the argument.
 */
#include "VO/PlayerVO.h"

// The result shares ownership with the argument, and a null player gives a null general.
GeneralVOPtr asGeneral(const PlayerVOPtr& player) { return player; }

// The parts of the player's own record, for the files that hold it as a
// PlayerVO and know no more of it than the part they read.
GeneralCore& coreOf(PlayerVO& player) { return player; }
const GeneralCore& coreOf(const PlayerVO& player) { return player; }
GeneralLook& lookOf(PlayerVO& player) { return player; }
const GeneralLook& lookOf(const PlayerVO& player) { return player; }
GeneralPlace& placeOf(PlayerVO& player) { return player; }
const GeneralPlace& placeOf(const PlayerVO& player) { return player; }
GeneralFight& fightOf(PlayerVO& player) { return player; }
const GeneralFight& fightOf(const PlayerVO& player) { return player; }
GeneralSocial& socialOf(PlayerVO& player) { return player; }
const GeneralSocial& socialOf(const PlayerVO& player) { return player; }
GeneralTip& tipOf(PlayerVO& player) { return player; }
const GeneralTip& tipOf(const PlayerVO& player) { return player; }
GeneralGear& gearOf(PlayerVO& player) { return player; }
const GeneralGear& gearOf(const PlayerVO& player) { return player; }
GeneralRecruit& recruitOf(PlayerVO& player) { return player; }
const GeneralRecruit& recruitOf(const PlayerVO& player) { return player; }
GeneralNpc& npcOf(PlayerVO& player) { return player; }
const GeneralNpc& npcOf(const PlayerVO& player) { return player; }
PlayerValues& valuesOf(PlayerVO& player) { return player; }
const PlayerValues& valuesOf(const PlayerVO& player) { return player; }

// The cast picks the GeneralVO overload; without it the call would match this function again and
// recurse without end.
int32_t skinIdOf(const PlayerVO& player) { return skinIdOf(static_cast<const GeneralVO&>(player)); }
std::string colorNameOf(const PlayerVO& player) { return colorNameOf(static_cast<const GeneralVO&>(player)); }
