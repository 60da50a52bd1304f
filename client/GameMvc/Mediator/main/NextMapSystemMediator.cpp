/*
 * Keeps the hint's panel in step with whichever feature comes next. Two flags decide what happens:
 * one says the lookup has run once, the other that it found an entry, and every path that reveals
 * the panel goes through the second. Notifications reach the same show and hide steps as direct
 * calls, and a lookup before init() has built the panel does nothing.
 */
#include "GameMvc/Mediator/main/NextMapSystemMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"

NextMapSystemMediator::NextMapSystemMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

NextMapSystemMediator::~NextMapSystemMediator() = default;

std::vector<std::string> NextMapSystemMediator::listNotificationInterests() const {
    return {EventConst::NEXT_MAP_SYSTEM_STATE, EventConst::NEXT_MAP_SYSTEM_NEXT};
}

void NextMapSystemMediator::handleNotification(const rt::Notification& note) {
    if (const bool* on = note.body(EventConst::NEXT_MAP_SYSTEM_STATE)) {
        if (*on) show();
        else hide();
    } else if (note.name == EventConst::NEXT_MAP_SYSTEM_NEXT.name) {
        // compute() only changes the contents; show() then turns the new hasEntry_ into
        // visibility, so a lookup that finds nothing hides the panel.
        compute();
        show();
    }
}

void NextMapSystemMediator::init(const std::shared_ptr<rt::DisplayObjectContainer>& hud) {
    view_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("mainUISwf", SKIN));
    // An empty sprite stands in for a missing skin, so view_ is never null after init(); tipSp_
    // and needText_ may still be, hence their checks.
    if (!view_) {
        rt::trace("NextMapSystemMediator: no", SKIN, "in mainUISwf; the hint is empty");
        view_ = rt::make<rt::Sprite>();
    }
    view_->setPosition(X, Y);
    view_->setVisible(false);
    tipSp_ = rt::skinPart(view_.get(), "tipSp", NAME);
    needText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(view_.get(), "needText", NAME));
    if (needText_) needText_->setText("");
    icon_ = rt::make<rt::PictureLoader>();
    icon_->setPosition(ICON_X, ICON_Y);
    // The icon lies above the skin's children, so it must let the pointer through to them for the
    // tooltip on tipSp_.
    icon_->setMouseEnabled(false);
    icon_->setMouseChildren(false);
    view_->addChild(icon_);
    if (hud) hud->addChild(view_);
    setViewComponent(view_);
    hasComponent = true;
}

void NextMapSystemMediator::compute() {
    if (!hasComponent) return;
    auto gates = rt::find<MapGateProxy>();
    const MapSystemVoPtr next = gates ? gates->getNextSystemIcon() : nullptr;
    // The old tooltip goes before the early return, so none outlives its entry. The old text and
    // icon stay, hidden by hasEntry_.
    if (tipSp_) ToolTip::unregister(*tipSp_);
    tip_.clear();
    hasEntry_ = next != nullptr;
    if (!next) return;
    if (needText_) needText_->setHtmlText(next->needDesc);
    tip_ = next->tip;
    if (tipSp_) ToolTip::register_(*tipSp_, tip_);
    icon_->load(GameConst::IMAGE_URL + "map/icon/" + std::to_string(next->iPic) + ".p");
}

void NextMapSystemMediator::show() {
    if (!hasComponent) return;
    if (!hasData_) {
        hasData_ = true;
        compute();
    }
    view_->setVisible(hasEntry_);
}

void NextMapSystemMediator::setVisible(bool on) {
    if (view_) view_->setVisible(on && hasEntry_);
}

void NextMapSystemMediator::hide() {
    if (view_) view_->setVisible(false);
}

GAME_MEDIATOR(NextMapSystemMediator)
