/*
 * Shows one line of goal text over the scene and takes it off again when the text is empty. A
 * notification goes to show(), which builds the banner on the first non-empty text, or starts the
 * library load and keeps the latest text in pending_. When the load ends, build() makes the banner
 * and calls show() again with that text.
 */
#include "GameMvc/Mediator/newScene/fb/TargetTextMediator.h"

#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

TargetTextMediator::TargetTextMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

std::vector<std::string> TargetTextMediator::listNotificationInterests() const {
    return {EventConst::TARGET_TEXT_SHOW};
}

void TargetTextMediator::handleNotification(const rt::Notification& note) {
    const auto* text = note.body(EventConst::TARGET_TEXT_SHOW);
    show(text ? *text : std::string());
}

void TargetTextMediator::show(const std::string& text) {
    if (banner_) {
        if (text.empty()) {
            if (label_) label_->setText("");
            takeOff();
            return;
        }
        if (label_) label_->setText(text);
        place();
        // Runs for each non-empty text, so a banner that takeOff() detached gets a parent again.
        if (auto main = rt::find<MainMediator>()) main->addScene(banner_);
        return;
    }
    if (waiting_) {
        // The last request wins: "A", "B", then "" leaves nothing to show after the load.
        pending_ = text;
        return;
    }
    if (text.empty()) return;
    pending_ = text;
    if (rt::skinLibrary(SKIN_LIBRARY)) {
        build();
        return;
    }
    auto loader = rt::AssetQueue::get().findLoader(SKIN_LIBRARY);
    if (!loader) {
        rt::trace(NAME, ": the loader list has no library", SKIN_LIBRARY, "; the goal banner is not shown");
        return;
    }
    waiting_ = true;
    // life_ dies with the mediator, so the callback checks this weak copy before it touches
    // `this`.
    std::weak_ptr<int> life = life_;
    loader->whenDone([this, life](rt::AssetItem&) {
        if (life.expired()) return;
        waiting_ = false;
        if (rt::skinLibrary(SKIN_LIBRARY)) build();
        else rt::trace(NAME, ": the library", SKIN_LIBRARY, "did not load; the goal banner is not shown");
    });
    loader->load();
}

void TargetTextMediator::build() {
    banner_ = rt::createSkin(SKIN_LIBRARY, SKIN);
    if (!banner_) return;
    label_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(banner_.get(), "labelText", NAME));
    if (label_) label_->setMouseEnabled(false);
    // With banner_ set, this call takes the first branch of show() and cannot come back to
    // build().
    const std::string text = std::move(pending_);
    pending_.clear();
    show(text);
}

void TargetTextMediator::place() {
    // Halving whole numbers keeps x on a whole pixel: a stage of 1000 and a banner of 301 give
    // 349.
    if (banner_) banner_->setPosition(double((int(GameConst::STAGE_WIDTH) - int(banner_->width())) >> 1), Y);
}

void TargetTextMediator::takeOff() {
    if (banner_ && banner_->parent()) banner_->parent()->removeChild(banner_);
}

GAME_MEDIATOR(TargetTextMediator)
