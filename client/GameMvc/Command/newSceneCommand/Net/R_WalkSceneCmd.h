#pragma once
// "WALK_SCENE_R" (op 1537): another player walks: UTF index, int x, int y
// (server units, times 0.74 and cut toward zero). The record takes the
// point (table or queue), then the city moves the figure (walking, or put
// there while other players are hidden).
#include "GameMvc/Command/ReplyCommand.h"

class R_WalkSceneCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
