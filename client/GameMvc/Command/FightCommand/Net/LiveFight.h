#pragma once
// What the three replies that start a live fight ("FIGHT_R",
// "COPY_BATTLE_FIRE_R", "COPY_PVP_R") share: reading the script into
// FightProxy, and opening the fight screen.
#include "GameMvc/Command/FightCommand/Net/FightScriptReader.h"

class FightProxy;

struct LiveFight {
    // Reads one script of the variant from the body's position and stores
    // it in FightProxy, as a whole and only once it has been read to its
    // end; a short body throws PacketUnderflow and stores nothing. Without
    // a FightProxy nothing is read: one line naming `reader`, false.
    static bool readScript(RecvPacket& body, FightScriptReader::Variant variant, const char* reader);

    enum class SeatPoints { Sent, FromScene };
    // isPlayAgain false; with SeatPoints::Sent "FIGHT_POINT" with the seat
    // points centred on the stage (the field scene sends its own before it
    // asks for a fight); then "SHOW_UI" of the fight screen with the
    // follow-up "FIGHT_INIT".
    static void open(FightProxy& proxy, SeatPoints points);
};
