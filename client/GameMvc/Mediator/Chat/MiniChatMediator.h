#pragma once
// The two-line chat preview on the menu bar's chat panel ("chatPanel",
// handed to init when the menu bar is built): an HTML text of stage width
// minus 520 by 80 at (50, 8) in the panel (sans 14 px, leading 5, #dfdfdf,
// word wrap, not selectable). "MINI_CHAT_CHANGE_MESSAGE" (the last lines
// of "all", sent with every received chat line) replaces it when it holds
// lines, each line its own paragraph, the older first; an empty body
// leaves it, and anything before init is ignored. The preview is redrawn
// at once, outside the store's refresh window. Taps on its links go to the
// chat link router with menu type 2.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/Chat/ChatLinkRouter.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

namespace rt {
class TextField;
}

class MiniChatMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "MiniChatMediator";
    static constexpr double X = 50, Y = 8, HEIGHT = 80, WIDTH_LESS = 520;
    static constexpr double FONT_SIZE = 14, LEADING = 5;
    static constexpr uint32_t TEXT_COLOR = 0xdfdfdf;

    explicit MiniChatMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MiniChatMediator() override;

    // Takes the menu bar's "chatPanel" as its view and adds the preview to
    // it; a second call changes nothing.
    void init(const std::shared_ptr<rt::DisplayObject>& panel);

    const std::shared_ptr<rt::TextField>& preview() const { return preview_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void show(const std::vector<std::string>& lines);

    std::shared_ptr<rt::TextField> preview_;
    std::optional<ChatLinkRouter> router_;
    rt::ListenerScope listeners_;
};
