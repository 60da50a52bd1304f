#pragma once
// The badges of the menu bar, registered as "MainMenuMsgPromptMediator":
// "MAIN_MENU_MSGPROMPT_CHANGE" [name, count] finds the button of that name
// among the bar's `menus` (group 1), then its grow-up buttons (group 2),
// then the NPC function icons (group 3), the first match winning, and shows
// its badge for a count other than 0 (-1 or a number of waiting things) or
// hides it for 0. A name that matches no button changes nothing.
//
// An activity button shows its own dot and sets isExpect. A plain button
// gets a bitmap child "iconbitmap" of the shared picture
// "MainMenuMsgPrompt11" ("mainUISwf") the first time, placed by group at
// (28, -5), (19, 0) or (-40, -28), and keeps it; later changes only show
// or hide it. A badge on an NPC icon travels with the icon.
#include <memory>
#include <string>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/mvc/Facade.h"

struct MenuPromptChange;

class MainMenuMsgPromptMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "MainMenuMsgPromptMediator";
    static constexpr const char* PICTURE = "MainMenuMsgPrompt11";
    static constexpr const char* BADGE = "iconbitmap";

    explicit MainMenuMsgPromptMediator(const std::string& name = NAME,
                                       std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void change(const MenuPromptChange& change);
    const std::shared_ptr<rt::BitmapData>& picture();

    std::shared_ptr<rt::BitmapData> picture_;
};
