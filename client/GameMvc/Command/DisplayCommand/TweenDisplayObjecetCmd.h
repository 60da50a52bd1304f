#pragma once
// "TWEEN_DISPLAY_OBJECTT": flies a view across the effect layer. The view is
// put on top of the effect layer at once (at startX, startY when given),
// tweened after sDelay seconds to the end values over `delay` seconds with
// quadratic ease-out, then taken off the layer before onComplete runs.
#include "rt/mvc/Facade.h"

class TweenDisplayObjecetCmd : public rt::Command {
public:
    static constexpr double DEFAULT_DURATION = 2;

    void execute(const rt::Notification& note) override;
};
