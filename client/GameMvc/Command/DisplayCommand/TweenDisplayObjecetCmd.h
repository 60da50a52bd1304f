#pragma once
// "TWEEN_DISPLAY_OBJECTT": flies a view across the effect layer. The view is
// put on top of the effect layer at once (at startX, startY when given),
// tweened after sDelay seconds to the end values over `delay` seconds with
// quadratic ease-out, then taken off the layer before onComplete runs.
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class TweenDisplayObjecetCmd : public NoteCommand<EventConst::TWEEN_DISPLAY_OBJECTT> {
public:
    static constexpr double DEFAULT_DURATION = 2;

protected:
    void run(const TweenDisplayBody& body) override;
};
