#pragma once
// The item tip (items and bag). Only the singleton and its place above the
// layers exist so far; the feature that owns it fills it in.
#include "view/ToolTip/TipSingleton.h"

class ItemTip : public TipSingleton<ItemTip> {
public:
    ItemTip() : TipSingleton("ItemTip") {}
};
