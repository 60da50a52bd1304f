#pragma once
// "LOADBAR_VISIBLE": shows or hides a load bar. Until the enter request has
// been sent (LoginProxy::isEnterGame) the start-up bar is meant, from then on
// the small bar with its mask. The body is one std::variant: a bool (shows
// or hides, and hides the start-up bar once the game is entered), or a
// LoadBarRequest: `visible` (absent hides), `pro` (total line of the
// start-up bar, when not 0) and the text: `desc` when not empty, else client
// text 7000 + `descID`.
#include <cstdint>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"
#include "view/loadBar/LoadBarRequest.h"

class SetLoadBarVisibleCmd : public NoteCommand<EventConst::LOADBAR_VISIBLE> {
public:
    static constexpr uint32_t TEXT_BASE = 7000;

protected:
    void run(const std::variant<bool, LoadBarRequest>& body) override;
};
