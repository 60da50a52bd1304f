#pragma once
// "QUIT_FIGHT_R" (op 516): the server's end of a live fight, an int8 end
// type (above 0 win, 0 draw, below 0 defeat) stored in FightProxy.endType.
// It closes the fight screen, puts the arena board's panels back with the
// win or defeat caption, and hands control back to the scene the fight
// started from:
//
//   | scene | what happens |
//   | field | result clip; a defeat on a gate of kind 1, 2, 3, 5 stops the
//   |       | auto-fight, and the formation guide may hold it (no HUD, no
//   |       | revive); otherwise the HUD, and a win removes the monster
//   |       | group, a defeat revives the commander 50 px back; either
//   |       | way the arrow keys walk again |
//   | room  | result clip (none in type 8); type 6 stops its auto-fight on
//   |       | a defeat; type 11 opens the life-island map and the caption;
//   |       | a defeat revives at the start point, or in type 1 without
//   |       | free revives kills the commander, greys the scene and opens
//   |       | the defeat board |
//   | city  | result clip |
//
// The auto-fight's counters follow (failCount, dwarCount, dieCount); three
// draws in a row in the fortress's auto-fight leave the room. Without a
// reward board pending (FightProxy.isPass false) a win or a draw shows the
// bag-full list held during the fight; with one, the victory board shows it.
// The reward reply ("FIGHT_REWARD_R") may come before or after this one.
#include "GameMvc/Command/ReplyCommand.h"

class R_QuitFightCmd : public ReplyCommand {
public:
    static constexpr int32_t DRAWS_TO_LEAVE = 3;

protected:
    void read(RecvPacket& packet) override;

private:
    void sceneStep(int32_t endType);
};
