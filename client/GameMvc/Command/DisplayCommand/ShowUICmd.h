#pragma once
// "SHOW_UI": opens a screen from its board descriptor (or a UIConstWrapper
// of one). The screen's skin library, or the loader group it waits for, is
// loaded on demand behind the load bar; the skin is made and bound to the
// screen's mediator the first time; then the screen shows and the
// wrapper's follow-up notification is sent.
//
// A load that fails, or that stops moving for `ui.loadStallMs`
// milliseconds, ends the wait: the load bar goes away and a diagnostic
// line is written. A failed group still opens its screen when the skin
// library itself has loaded.
//
// The body is a UIConstWrapper; a bare descriptor converts to one.
#include <memory>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

struct BoardDescriptor;

class ShowUICmd : public NoteCommand<EventConst::SHOW_UI> {
public:
    static constexpr double DEFAULT_STALL_MS = 30000;

    // Opens the screen now that its assets are there. `barShown`: this
    // request showed the load bar.
    static void open(const BoardDescriptor& desc, const UIConstWrapper& options, bool barShown);

protected:
    void run(const UIConstWrapper& body) override;
};
