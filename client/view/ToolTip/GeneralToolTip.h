#pragma once
// The general card tooltip (generals and team). Only the singleton and its place above the
// layers exist so far; the feature that owns it fills it in.
#include "view/ToolTip/TipSingleton.h"

class GeneralToolTip : public TipSingleton<GeneralToolTip> {
public:
    GeneralToolTip() : TipSingleton("GeneralToolTip") {}
};
