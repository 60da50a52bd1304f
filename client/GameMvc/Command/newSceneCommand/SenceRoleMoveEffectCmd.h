#pragma once
// "SENCE_ROLE_MOVE_EFFECT" (the figure whose mount took off, sent by its
// MountRole at "readyrun1"): the active city blackens the weaker mounts
// around it, else the active dungeon room does; a field has no take-off
// effect.
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/Command/BodyCommand.h"
#include "view/newScene/Role.h"

class SenceRoleMoveEffectCmd : public NoteCommand<EventConst::SENCE_ROLE_MOVE_EFFECT> {
protected:
    void run(const std::shared_ptr<Role>& moving) override;
};
