#pragma once
// "SHOWSOCIAL_SHOW" with [container, x, y, mode]: the friend picker
// (SocialMobileMediator) is placed into the container at (x, y). A built
// picker moves there at once; otherwise "chatMobileSwf" is loaded first
// (at once when it is loaded already) and the picker built from its skin.
// No board layer, load bar or frame: the picker lives and hides with its
// container.
#include "GameLogic/Event/SocialPickerBody.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/Command/BodyCommand.h"

class ShowSocialCmd : public NoteCommand<EventConst::SHOWSOCIAL_SHOW> {
protected:
    void run(const SocialPickerPlace& place) override;
};
