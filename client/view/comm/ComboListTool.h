#pragma once
// One shared pop-up menu of actions that any display object, or a link
// inside a text field, can open. A tap on a registered target fills the
// menu with the target's entries and opens it at the finger, 10 to the
// right and 10 above (to the left when it would pass the stage's right
// edge, downwards when it would pass the top), on top of the interactive
// layer. A choice closes it and calls the target's callback with the menu's
// link event; a tap anywhere outside the menu and the target closes it
// without a callback.
//
// The menu is a ComboList made on first use from "OpItemSkinClass" and
// "OpBgSkinClass" of the skin library "mainUISwf" (gap 2, border 9) and
// kept for the run. Registering a target again replaces its entries and
// callback without a second listener.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Event.h"
#include "view/comm/ComboList.h"

namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class ComboListTool {
public:
    using Callback = std::function<void(rt::TextEvent& link)>;
    using LinkCallback = std::function<void(rt::TextEvent& link, const std::string& eventText)>;

    static constexpr const char* SKIN_LIBRARY = "mainUISwf";
    static constexpr const char* CELL_CLASS = "OpItemSkinClass";
    static constexpr const char* BACKGROUND_CLASS = "OpBgSkinClass";

    // A tap on the target opens the menu.
    static void register_(const std::shared_ptr<rt::DisplayObject>& target, const std::vector<ComboEntry>& entries,
                          Callback callback);
    // A tap on a link of the field whose event text equals `eventText`
    // opens the menu.
    static void registerLink(const std::shared_ptr<rt::TextField>& field, const std::vector<ComboEntry>& entries,
                             LinkCallback callback, const std::string& eventText);
    // The menu no longer opens from it; a callback removed while the menu
    // is open is not called.
    static void unregister(const rt::DisplayObject& target);
    static void unregisterLink(const rt::TextField& field);

    // The shared menu (made on first call).
    static ComboList& menu();
    // Whether the menu is open.
    static bool isOpen();
    // Closes the menu without a callback.
    static void close();
    // The layer the menu opens in: the root's interactive layer, or the
    // root itself when it has none.
    static rt::DisplayObjectContainer* layer();
};
