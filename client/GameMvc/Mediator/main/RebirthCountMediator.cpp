/*
 * Puts the counter on the HUD and takes it off again, building its display on first use and
 * keeping it for later showings. Each showing redraws from rebirthCount before the view is
 * attached, so what appears is the stored count.
 */
#include "GameMvc/Mediator/main/RebirthCountMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapText.h"

RebirthCountMediator::RebirthCountMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

RebirthCountMediator::~RebirthCountMediator() = default;

std::vector<std::string> RebirthCountMediator::listNotificationInterests() const {
    return {EventConst::FREE_REBIRTH_COUNT_SHOW};
}

void RebirthCountMediator::handleNotification(const rt::Notification& note) {
    if (const bool* on = note.body(EventConst::FREE_REBIRTH_COUNT_SHOW)) show(*on);
}

void RebirthCountMediator::build() {
    view_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("mainUISwf", SKIN));
    if (!view_) {
        rt::trace("RebirthCountMediator: no", SKIN, "in mainUISwf; the counter is a bare number");
        view_ = rt::make<rt::Sprite>();
    }
    view_->setPosition(80, 50);
    bg_ = std::dynamic_pointer_cast<rt::MovieClip>(view_->getChildByName("bg"));
    number_ = rt::make<BitmapText>(rt::getSkinClass("mainUISwf", GLYPHS).picture(), 34, 37, 0, "+0123456789");
    number_->setPosition(180, 25);
    number_->setText("0");
    view_->addChild(number_);
}

void RebirthCountMediator::show(bool on) {
    isShow = on;
    if (!on) {
        // Only the parent lets go of the view; view_ still owns it, so the next showing skips
        // build().
        if (view_ && view_->parent()) view_->parent()->removeChild(view_);
        return;
    }
    if (!view_) build();
    setCount();
    auto hud = rt::find<MainUIMediator>();
    // Adding it again at each showing puts it above what the HUD holds by then. Without a HUD view
    // it stays unattached, though isShow is already true.
    if (auto* top = hud ? hud->component() : nullptr) top->addChild(view_);
}

void RebirthCountMediator::setCount() {
    if (!view_) return;
    number_->setText(std::to_string(rebirthCount));
    if (!bg_) return;
    if (rebirthCount <= 0) bg_->play();
    else bg_->gotoAndStop(1);
}

GAME_MEDIATOR(RebirthCountMediator)
