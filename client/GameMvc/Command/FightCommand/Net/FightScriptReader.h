#pragma once
// The reader of a fight script, the complete fight of one packet, in its
// two wire variants (the layout is written out in tools/fightscript/
// FightScript.h, the encoder the tests and the test server use):
//
// - Monsters: the variant of fights against monsters and scripted
//   opponents: a mount header whose values go to every fighter, on either
//   side, whose instance id is the own general's; side blocks "L" then "R".
// - Players: the player-against-player variant: each side block names its
//   player; the block of the own player (`index2`) is side "L", any other
//   "R", whatever its position (so with neither block the own, both are
//   "R" and the second block's power replaces the first's); a fighter's
//   has-mount flag gives it its block's mount values.
//
// The script is read from the body's current position to its last field
// and nothing after it. Everything is read into a FightScript before the
// caller stores anything: a body that ends early, or a count that more
// records than the rest of the body can hold follow, throws PacketUnderflow
// at once (no memory is reserved by a count). Fighters are built from the
// general catalogue by template id; a template the catalogue lacks (it
// sends its miss notice) still has its fields read and becomes a fighter
// without looks (skin 0: the placeholder shows), so that the script stays
// aligned and the fight plays on. A skill id other than -1 becomes the
// skill catalogue's record (id 0 "无" when it lacks the row); a buff whose
// id the buff catalogue lacks is dropped after its fields are read; a hit
// effect of a phase other than 1, 2 or 3 is read and dropped; a miss goes
// to the hit phase list in wire position.
#include "GameMvc/Proxy/fight/FightProxy.h"

class PlayerVO;
class RecvPacket;

class FightScriptReader {
public:
    enum class Variant { Monsters, Players };

    // `self` is the own general (null: no fighter is the player's own).
    static FightScript read(RecvPacket& body, Variant variant, const PlayerVO* self);
};
