#pragma once
// The item tip's place among the tooltips. The tip is a view of the items
// (view/Item/ItemTip.h), which builds on the tooltips; it defines these two
// so that the root's tooltips can put it in its place and drop it.
namespace rt {
class DisplayObjectContainer;
}

// ItemTip::init on the root (made once, then moved there).
void initItemTip(rt::DisplayObjectContainer& root);
// ItemTip::drop.
void dropItemTip();
