/*
 * Turns a [name, count] notification into a badge on one menu bar button. The buttons belong to
 * RightBottomMediator and are looked up anew for each change; only the picture is kept here.
 */
#include "GameMvc/Mediator/Menu/MainMenuMsgPromptMediator.h"

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "rt/display/Bitmap.h"
#include "rt/skin/SkinRegistry.h"

namespace {

// Borrows one of the bar's button lists, so it is valid only while that bar exists; change builds
// it on the stack.
struct Group {
    const std::vector<std::shared_ptr<rt::DisplayObject>>* buttons;
    double x, y;  // where a plain button's badge stands
};

}  // namespace

std::vector<std::string> MainMenuMsgPromptMediator::listNotificationInterests() const {
    return {EventConst::MAIN_MENU_MSGPROMPT_CHANGE};
}

void MainMenuMsgPromptMediator::handleNotification(const rt::Notification& note) {
    if (const auto* body = note.body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE)) change(*body);
}

// Fetched from the skin on first need, then shared by all plain badges.
const std::shared_ptr<rt::BitmapData>& MainMenuMsgPromptMediator::picture() {
    if (!picture_) picture_ = rt::getSkinClass("mainUISwf", PICTURE).picture();
    return picture_;
}

void MainMenuMsgPromptMediator::change(const MenuPromptChange& change) {
    auto bar = rt::find<RightBottomMediator>();
    // Without a bar the change is dropped; no count is stored for later.
    if (!bar) return;
    const Group groups[] = {{&bar->menus, 28, -5}, {&bar->growUpBtns, 19, 0}, {&bar->npcBtns, -40, -28}};
    for (const Group& group : groups) {
        for (const auto& button : *group.buttons) {
            if (!button || button->name() != change.name) continue;
            const bool on = change.count != 0;
            // Activity buttons draw their own warning, so they are handled before the container
            // path that would add a bitmap.
            if (auto* item = dynamic_cast<ActivityItem*>(button.get())) {
                item->setWarn(on);
                item->isExpect = on;
                return;
            }
            auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
            if (!box) return;
            auto badge = box->getChildByName(BADGE);
            // Also runs for a count of 0: the badge is then created hidden and reused by later
            // changes.
            if (!badge) {
                badge = rt::make<rt::Bitmap>(picture());
                badge->setName(BADGE);
                badge->setPosition(group.x, group.y);
                box->addChild(badge);
            }
            badge->setVisible(on);
            return;
        }
    }
}

GAME_MEDIATOR(MainMenuMsgPromptMediator)
