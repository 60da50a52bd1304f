#pragma once
// "SHOW_ALERT" (body: AlertOptions): resolves a non-zero `id` into the
// message (client text, rich text) and shows the alert above every layer of
// the root held by the layer manager "GameUIMediator".
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class ShowAlertCmd : public NoteCommand<EventConst::SHOW_ALERT> {
protected:
    void run(const AlertOptions& body) override;
};
