#pragma once
// The countdown tooltip of registered areas (world map and sweeps). Only the singleton and its place above the
// layers exist so far; the feature that owns it fills it in.
#include "view/ToolTip/TipSingleton.h"

class TimeTip : public TipSingleton<TimeTip> {
public:
    TimeTip() : TipSingleton("TimeTip") {}
};
