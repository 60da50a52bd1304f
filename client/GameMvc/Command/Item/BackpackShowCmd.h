#pragma once
// "BACKPACK_SHOW" [host, x, y]: docks the bag panel into a host board (the
// own general board, the NPC store). The panel is built on its first
// docking from "backpackViewSkin" of the loaded "backpackSwf"; when its view
// is not yet a child of the host, the currency bar goes into the host's
// parent at (140, 8) above its other children, the view into the host at
// (x, y), and the currencies are written from the player record. Docking
// into the host the panel already sits in changes nothing.
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/Command/BodyCommand.h"

class BackpackShowCmd : public NoteCommand<EventConst::BACKPACK_SHOW> {
protected:
    void run(const BackpackDock& dock) override;
};
