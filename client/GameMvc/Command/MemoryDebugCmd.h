#pragma once
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"
#include "rt/display/Stage.h"

// "MEMORYDEBUG" (body: the stage; none: the client's stage): shows the
// frame-rate and memory overlay on top of the stage the first time, then
// toggles it, each time bringing it to the top.
class MemoryDebugCmd : public NoteCommand<EventConst::MEMORYDEBUG> {
public:
    static constexpr const char* OVERLAY_NAME = "memoryDebug";

protected:
    void run(rt::Stage* const& stage) override;
    void runWithoutBody(const rt::Notification& note) override;
};
