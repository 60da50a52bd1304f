#pragma once
// "SCENE_HERO_MODE_INFO_ADD_PASS_R" (op 523): int hero gate id, passed.
#include "GameMvc/Command/ReplyCommand.h"

class R_SceneHeroModeInfoAddPassCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
