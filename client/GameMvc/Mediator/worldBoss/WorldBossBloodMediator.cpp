/*
 * Draws the boss's life and floats each loss over the bar. bind() must come first: it looks up the
 * parts and adds the layer for the floating numbers, and until then the other calls do nothing
 * visible. Life notifications serve only as a signal to redraw, since the figures are read from
 * FBWorldBossProxy. Each floating number is borrowed from a keyed pool, listed in floats_ while it
 * is on screen, and handed back through finish(), whether it faded out, was pushed out by a newer
 * one or the panel closed.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossBloodMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ObjectPool.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr const char* POOL = "WorldBossBloodNumber";

// A floating number: a sprite holding the glyph text centred on its origin.
std::shared_ptr<rt::Sprite> makeNumber() {
    auto holder = rt::make<rt::Sprite>();
    auto library = rt::skinLibrary(worldboss::LIBRARY);
    // Without the glyph art the holder stays empty, and showChange(), which looks the text up by
    // the name "digits", then skips the writing.
    if (library && library->hasClass(WorldBossBloodMediator::DIGITS)) {
        auto digits = rt::make<BitmapText>(library->getClass(WorldBossBloodMediator::DIGITS).picture(),
                                           WorldBossBloodMediator::DIGIT_WIDTH, WorldBossBloodMediator::DIGIT_HEIGHT,
                                           WorldBossBloodMediator::DIGIT_SPACING, "-0123456789");
        digits->setName("digits");
        holder->addChild(digits);
    }
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    return holder;
}

ObjectPool<rt::Sprite>& pool() { return ObjectPool<rt::Sprite>::getPoolByKey(POOL, makeNumber); }

}  // namespace

WorldBossBloodMediator::WorldBossBloodMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

WorldBossBloodMediator::~WorldBossBloodMediator() = default;

std::vector<std::string> WorldBossBloodMediator::listNotificationInterests() const {
    return {EventConst::SHOW_WORLD_BOSS_CURRENT_BLOOD, EventConst::SHOW_WORLD_BOSS_TOTAL_BLOOD};
}

void WorldBossBloodMediator::handleNotification(const rt::Notification& note) {
    if (!clip_) return;
    if (const auto* life = note.body(EventConst::SHOW_WORLD_BOSS_CURRENT_BLOOD)) setCurrentBlood(*life);
    else if (const auto* full = note.body(EventConst::SHOW_WORLD_BOSS_TOTAL_BLOOD)) setTotalBlood(*full);
}

void WorldBossBloodMediator::bind(std::shared_ptr<rt::DisplayObject> clip) {
    if (clip_ || !clip) return;
    clip_ = std::move(clip);
    setViewComponent(clip_);
    headMc = std::dynamic_pointer_cast<rt::MovieClip>(worldboss::part(clip_, "head_mc", NAME));
    nameText = std::dynamic_pointer_cast<rt::TextField>(worldboss::part(clip_, "nameText", NAME));
    bloodText = std::dynamic_pointer_cast<rt::TextField>(worldboss::part(clip_, "blood_txt", NAME));
    bar = worldboss::part(clip_, "blood_mc", NAME);
    // The mask is a child of the bar, not of the panel; with no bar this lookup gives null and
    // writeText() skips the scaling.
    mask = worldboss::part(bar, "mask_mc", NAME);
    if (mask) maskWidth_ = mask->width();
    if (auto light = worldboss::part(clip_, "lightBlood_mc", NAME)) light->setVisible(false);
    for (auto& t : {nameText, bloodText})
        if (t) t->setMouseEnabled(false);
    floatLayer_ = rt::make<rt::Sprite>();
    floatLayer_->setMouseEnabled(false);
    floatLayer_->setMouseChildren(false);
    // Added after the skin's own children, so the numbers are drawn on top of them.
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(clip_.get())) box->addChild(floatLayer_);
    if (headMc) headMc->gotoAndStop(1);
    writeText();
}

void WorldBossBloodMediator::open() {
    if (!clip_) return;
    auto boss = rt::find<FBWorldBossProxy>();
    // headIndex counts from 1 for the frames but the name list from 0: headIndex 2 shows frame 2
    // and names[1]. At 0 or below, portrait and name stay as they were; an index past the end of
    // the list changes the portrait only.
    if (boss && boss->headIndex > 0) {
        if (headMc) headMc->gotoAndStop(boss->headIndex);
        const auto names = StringTool::split(GameConfigUtild::getValue("worldBoss", "bossName").value_or(""), ",");
        if (nameText && size_t(boss->headIndex - 1) < names.size())
            nameText->setText(names[size_t(boss->headIndex - 1)]);
    }
    writeText();
    opened_ = true;
}

void WorldBossBloodMediator::close() {
    opened_ = false;
    // Walks a copy, because finish() erases from floats_ and would invalidate the iteration.
    for (const auto& number : std::vector<std::shared_ptr<rt::Sprite>>(floats_)) finish(number);
}

// The value passed in is not used; the proxy must already hold the new life when this runs.
void WorldBossBloodMediator::setCurrentBlood(int32_t) { writeText(); }

void WorldBossBloodMediator::setTotalBlood(int32_t) { writeText(); }

void WorldBossBloodMediator::writeText() {
    auto boss = rt::find<FBWorldBossProxy>();
    const int32_t left = boss ? boss->worldBossCurrentBlood() : 0;
    const int32_t full = boss ? boss->worldBossTotalBlood() : 0;
    if (bloodText) bloodText->setText(std::to_string(left) + "/" + std::to_string(full));
    if (mask) {
        // The division is done in doubles, as whole numbers would give 0 for any part-full bar:
        // 250 of 1000 gives 0.25. A total of 0 gives an empty bar instead of a division by zero,
        // and a life above the total still fills it just once.
        const double share = full > 0 ? std::clamp(double(left) / double(full), 0.0, 1.0) : 0.0;
        mask->setScaleX(share);
    }
}

void WorldBossBloodMediator::showChange(int32_t change) {
    // Only losses float. Room is made before the new number is added: with a limit of 8 and 8 on
    // screen, the oldest is finished and 7 remain.
    if (!clip_ || change >= 0 || !floatLayer_) return;
    while (!floats_.empty() && floats_.size() >= floatLimit.unsignedValue()) finish(floats_.front());
    auto number = pool().getObject();
    if (!number) return;
    rt::Tween::killTweensOf(number);
    if (auto digits = std::dynamic_pointer_cast<BitmapText>(number->getChildByName("digits"))) {
        digits->setText(std::to_string(change));
        // Centres the text on the holder's origin, so that scaling the holder grows it from the
        // middle. It must follow setText(), which decides the width.
        digits->setX(-digits->width() / 2);
        digits->setY(-digits->height() / 2);
    }
    const double barX = bar ? bar->x() : 0;
    const double barY = bar ? bar->y() : 0;
    const double y = barY + FLOAT_BELOW;
    // Starts at the right end of the fill: the bar's x plus the mask's present width. With the bar
    // at y 100 the number starts at 117 and rises to 107.
    number->setPosition(barX + (mask ? mask->width() : 0), y);
    // A reused number comes back faded out or partly scaled, so scale and alpha are reset before
    // each flight.
    number->setScaleX(0);
    number->setScaleY(0);
    number->setAlpha(1);
    floatLayer_->addChild(number);
    floats_.push_back(number);
    // The callbacks hold the number weakly, so they do not keep it alive. They also use this
    // mediator directly, which therefore has to outlive the tweens; close() ends them through
    // finish().
    std::weak_ptr<rt::Sprite> weak = number;
    rt::Tween::to(number, RISE_SECONDS, {{"y", y - FLOAT_RISE}, {"scaleX", 1}, {"scaleY", 1}},
                  {.ease = rt::ease::backOut, .onComplete = [this, weak] {
                       auto n = weak.lock();
                       if (!n) return;
                       rt::Tween::to(n, FADE_SECONDS, {{"alpha", 0}}, {.onComplete = [this, weak] {
                                         if (auto done = weak.lock()) finish(done);
                                     }});
                   }});
}

void WorldBossBloodMediator::finish(std::shared_ptr<rt::Sprite> number) {
    auto it = std::find(floats_.begin(), floats_.end(), number);
    // A number no longer listed has been finished already. Stopping here keeps it from going into
    // the pool twice and being handed out for two losses at once.
    if (it == floats_.end()) return;
    floats_.erase(it);
    rt::Tween::killTweensOf(number);
    if (floatLayer_) floatLayer_->removeChild(number);
    pool().returnObject(number);
}

GAME_MEDIATOR(WorldBossBloodMediator)
