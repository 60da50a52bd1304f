/*
 * Shows a time in bitmap glyphs and keeps its view in front within its layer. A tip notification
 * carries the text and a tomorrow flag, which together set the number's text, its x and the
 * visibility of the tomorrow mark. The skin parts are bound in initChildUI, and either may be
 * missing, so the handler tests each before using it.
 */
#include "GameMvc/Mediator/killAction/KillActionBossUpdateTipMediator.h"

#include <cmath>

#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapText.h"

KillActionBossUpdateTipMediator::KillActionBossUpdateTipMediator(std::string name,
                                                                 std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

KillActionBossUpdateTipMediator::~KillActionBossUpdateTipMediator() = default;

std::vector<std::string> KillActionBossUpdateTipMediator::listNotificationInterests() const {
    return {EventConst::SHOW_KILL_ACTION_BOSS_UPDATE_TIME, EventConst::FB_RES_LOADED};
}

void KillActionBossUpdateTipMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::FB_RES_LOADED)) {
        // A room shown after the tip would cover it: the tip goes back on top.
        auto view = viewComponent();
        auto* layer = view ? view->parent() : nullptr;
        // Child indexes start at 0, so with five children the front position is 4.
        if (isStage() && layer) layer->setChildIndex(view.get(), layer->numChildren() - 1);
        return;
    }
    const auto* tip = note.body(EventConst::SHOW_KILL_ACTION_BOSS_UPDATE_TIME);
    // A tip that comes before the view exists is dropped, not kept for later.
    if (!tip || !hasComponent()) return;
    if (tomorrow_) tomorrow_->setVisible(tip->isTomorrow);
    if (!number_) return;
    number_->setText(tip->time);
    number_->setX(tip->isTomorrow ? TEXT_X_TOMORROW : TEXT_X_TODAY);
}

void KillActionBossUpdateTipMediator::initChildUI() {
    auto* view = viewContainer();
    if (!view) return;
    // Width is measured before the number is added, so the glyphs do not shift the centring. The
    // floor keeps x on a whole pixel: a spare width of 301 gives 150.
    view->setPosition(std::floor((double(GameConst::STAGE_WIDTH) - view->width()) / 2), TOP);
    tomorrow_ = rt::skinPart(view, "tomorrow_mc", NAME);
    if (tomorrow_) tomorrow_->setVisible(false);
    auto library = rt::skinLibrary(LIBRARY);
    if (!library || !library->hasClass(GLYPHS)) {
        // Without the strip number_ stays null, and later tips still switch the tomorrow mark.
        rt::trace(NAME, ": the glyph strip", GLYPHS, "of", LIBRARY, "is missing; the tip shows no time");
        return;
    }
    number_ = rt::make<BitmapText>(library->getClass(GLYPHS).picture(), 20, 25, -5, "1234567890:");
    number_->setPosition(TEXT_X_TODAY, TEXT_Y);
    view->addChild(number_);
}

GAME_MEDIATOR(KillActionBossUpdateTipMediator)
