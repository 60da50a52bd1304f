#pragma once
// Puts the five tooltip singletons on top of the root, in their order:
// ToolTip, TimeTip, ItemTip, GeneralToolTip, HelpToolTip.
namespace rt {
class DisplayObjectContainer;
}

void initToolTips(rt::DisplayObjectContainer& root);
