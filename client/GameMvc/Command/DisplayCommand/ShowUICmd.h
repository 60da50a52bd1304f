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
// A screen whose library failed or whose skin class is refused (a limit of
// the skin reader, or missing) ends in one masked alert with the client's
// own text TEXT_SCREEN_REFUSED instead of a silent stall: a scene or the
// HUD (the HUD sends the entry into the game), which the game cannot go on
// without, and a board alike (the board does not open; the game goes on).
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
    static constexpr const char* TEXT_SCREEN_REFUSED = "游戏界面资源损坏,无法显示,请重新启动游戏!";

    // Opens the screen now that its assets are there. `barShown`: this
    // request showed the load bar.
    static void open(const BoardDescriptor& desc, const UIConstWrapper& options, bool barShown);

protected:
    void run(const UIConstWrapper& body) override;
};
