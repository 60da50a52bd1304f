#pragma once
// "SCENE_REMOVE_HERO_R" (op 520, UTF index): a player leaves the city: the
// record goes (table, else queue; the count falls) and, while the city is
// active, the figure too.
#include "GameMvc/Command/ReplyCommand.h"

class R_SceneRemoveHeroCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
