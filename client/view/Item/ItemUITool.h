#pragma once
// Two pieces that item screens wire again and again: starting an item drag
// from an item cell, and the minus / plus / typed count of the buy, sell
// and synthesis dialogs. Keeps no state beyond the handlers it attaches.
#include <functional>

#include "rt/core/Event.h"

namespace rt {
class DisplayObjectContainer;
}
class ItemView;

struct ItemUITool {
    // A press on the cell (holding an item) waits for the next move or
    // release on it: the first move sends "ITEM_DRAG_M" with a copy of the
    // cell (ItemView::clone) and the drag router takes over; a release
    // without a move sends nothing.
    static void registerItemDrag(ItemView& view);
    // Takes the press handling away again.
    static void removeItemDrag(ItemView& view);

    // The count input of a dialog with the children "downBtn", "upBtn" and
    // "numTxt": a tap on a button reads the field as a whole number (0 when
    // empty), subtracts or adds 1, writes it back and calls the handler
    // without an event; the field takes digits only, at most 5, and each
    // typed change calls the handler with the change event. No bounds: the
    // handler reads, clamps and writes the count itself.
    using Handler = std::function<void(rt::Event* change)>;
    static void registerNumChnage(rt::DisplayObjectContainer& view, Handler handler);
};
