#pragma once
// "SCENE_HERO_MODE_INFO_INIT_R" (op 522): short n; n times int hero gate
// id: the hero gates passed.
#include "GameMvc/Command/ReplyCommand.h"

class R_SceneHeroModeInfoInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
