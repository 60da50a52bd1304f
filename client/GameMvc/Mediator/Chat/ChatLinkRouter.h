#pragma once
// The one reader of the links tapped in chat texts, shared by the chat
// window's output (menu type 1) and the mini chat's preview (type 2). A
// link text (what follows "event:") is read in this order:
//   1. it holds "openUI" anywhere: its first "openUI|" taken out, the rest
//      split at every "|" goes to the board router
//      ("OPEN_SECRETARY_OPENUI_CMD", the fields as texts);
//   2. it holds "http://" anywhere: the whole text is opened as a web
//      address (the platform's openURL, with its own setting gate);
//   3. its first comma field is "corpsAdvertisementMsg": a request to join
//      the corps named by the whole text after the first comma
//      ("CORPS_LIST_OPERATION_S" [1, name]; a corps name may itself hold a
//      comma);
//   4. else a player name, with its server after a comma when there is one:
//      "CHAT_PLAYER_MENU_SHOW", and the tap goes no further up the display
//      tree.
#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

class ChatLinkRouter {
public:
    enum class MenuType : int32_t { ChatWindow = 1, MiniChat = 2 };
    enum class Route { BoardLink, WebAddress, CorpsAdvertisement, PlayerMenu };

    static constexpr const char* OPEN_UI = "openUI";
    static constexpr const char* WEB_PREFIX = "http://";
    static constexpr const char* CORPS_ADVERTISEMENT = "corpsAdvertisementMsg";

    // `skin`: the view that holds the text, handed to the player menu.
    ChatLinkRouter(MenuType type, std::weak_ptr<rt::DisplayObject> skin) : type_(type), skin_(std::move(skin)) {}

    // Routes one tapped link; `tap` is the link event (stopped for a player
    // name), null when there is none.
    Route route(const std::string& link, rt::Event* tap = nullptr) const;

private:
    MenuType type_;
    std::weak_ptr<rt::DisplayObject> skin_;
};
