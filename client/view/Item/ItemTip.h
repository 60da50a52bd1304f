#pragma once
// The one item tip, as the item cells see it: a filled cell with its tip on
// registers here and unregisters when its item changes or it is torn down
// (which also closes the tip when it shows for that cell). The tip itself
// (its lines, price, countdown and placement) builds on this registry.
class ItemView;

struct ItemTip {
    static void register_(ItemView& cell);
    static void unregister(ItemView& cell);
    static bool isRegistered(const ItemView& cell);
};
