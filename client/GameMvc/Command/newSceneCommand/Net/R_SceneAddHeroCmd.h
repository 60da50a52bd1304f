#pragma once
// "SCENE_ADD_HERO_R" (op 519): other players arrive in the city. short n,
// then n records: UTF index, UTF name, int skin id (not used), int template
// id, int level, byte VIP level, int x, int y (server units), byte
// equipment effect, UTF corps, bool in fight, int mount id, bool
// cross-fire, byte GM type (2: game master).
//
// Records are read while fewer than 51 players are counted (with 50 one
// more is taken); the rest of the packet is left unread. A player already
// in the table or the queue is not counted again: its new record replaces
// the old one where it is (and its figure, when it has one). A template the
// general table lacks drops its record (read to its end, not counted).
// The first three record positions of a packet get a figure at once while
// the city is active; every other record waits in the queue, and one
// arrival timer (100 ms) brings the queue in, newest first, three a tick,
// while the city is active, stopping when the queue is empty.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_SceneAddHeroCmd : public ReplyCommand {
public:
    static constexpr int PER_TIMER_COUNT = 3;
    static constexpr double TIMER_MS = 100;
    static constexpr int COUNT_LIMIT = 50;  // records are taken while the count is not above it

    // Stops the arrival timer when it runs (a field or a room is built);
    // the queue stays.
    static void clearTimer();
    // 0 at start, 1 while the timer runs, -1 after it ended.
    static int timerState();

protected:
    void read(RecvPacket& packet) override;

private:
    static void tick();
};
