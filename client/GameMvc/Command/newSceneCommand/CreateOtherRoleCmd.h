#pragma once
// "OTHER_ROLE_INIT", sent by the city each time its background is set:
// every player of the table gets a figure again, then depth sorting is
// switched on. Players in the queue are left to the arrival timer.
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/Command/BodyCommand.h"

class CreateOtherRoleCmd : public NoteCommand<EventConst::OTHER_ROLE_INIT> {
protected:
    void run() override;
};
