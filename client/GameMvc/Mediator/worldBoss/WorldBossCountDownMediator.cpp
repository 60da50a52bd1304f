/*
 * Writes the time left before the fight in picture glyphs. bind() has timeNumber() place the glyph
 * text in the clip's title, and each countdown notification then replaces that text.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossCountDownMediator.h"

#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapText.h"

namespace worldboss {

// Returns null when the holder is not a container or the glyph art is not there; callers must
// check for it.
std::shared_ptr<BitmapText> timeNumber(const std::shared_ptr<rt::DisplayObject>& holder) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder.get());
    auto library = rt::skinLibrary(LIBRARY);
    if (!box || !library || !library->hasClass("NumberArt")) return nullptr;
    auto number = rt::make<BitmapText>(library->getClass("NumberArt").picture(), 20, 25, -5, "1234567890:");
    number->setPosition(NUMBER_X, NUMBER_Y);
    box->addChild(number);
    return number;
}

}  // namespace worldboss

WorldBossCountDownMediator::WorldBossCountDownMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

WorldBossCountDownMediator::~WorldBossCountDownMediator() = default;

std::vector<std::string> WorldBossCountDownMediator::listNotificationInterests() const {
    return {EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME};
}

void WorldBossCountDownMediator::handleNotification(const rt::Notification& note) {
    // A time that arrives before bind() is dropped, not kept, so the text stays blank until the
    // next one. timeText() turns negative seconds into 0.
    if (const auto* seconds = note.body(EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME))
        if (number_) number_->setText(worldboss::timeText(*seconds));
}

void WorldBossCountDownMediator::bind(std::shared_ptr<rt::DisplayObject> clip) {
    if (clip_ || !clip) return;
    clip_ = std::move(clip);
    setViewComponent(clip_);
    number_ = worldboss::timeNumber(worldboss::part(clip_, "title_mc", NAME));
}

// Also empty when no glyph text could be made, even if the clip is bound.
std::string WorldBossCountDownMediator::shown() const { return number_ ? number_->text() : std::string(); }

GAME_MEDIATOR(WorldBossCountDownMediator)
