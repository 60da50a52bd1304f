/*
 * Shows floating numbers and words: a number is taken from the pool of its kind, filled, placed
 * and sent up by a tween, or held still by a timer for bombs, and a shared callback then pools it
 * again. Words skip the pools and are dropped after their rise. The callbacks hold the display
 * object strongly but the layer weakly, so they can outlive the layer. Strips must be set before
 * the first ordinary number is made.
 */
#include "view/fight/FightFloatLayer.h"

#include "rt/core/Timers.h"
#include "rt/tween/Tween.h"
#include "tool/bitmap/BitmapText.h"
#include "view/fight/BombHurtNumberComponent.h"

// The order of the tests matters: zero counts as a heal, and armour wins over bomb, so -50 with
// both flags is Armour.
FightFloatLayer::Kind FightFloatLayer::kindOf(int32_t value, bool bomb, bool armour) {
    if (value >= 0) return Kind::Heal;
    if (armour) return Kind::Armour;
    if (bomb) return Kind::Bomb;
    return Kind::Hurt;
}

std::shared_ptr<rt::DisplayObject> FightFloatLayer::take(Kind kind) {
    auto& pool = pools_[size_t(kind)];
    if (!pool.empty()) {
        auto number = std::move(pool.back());
        pool.pop_back();
        return number;
    }
    if (kind == Kind::Bomb) {
        auto bomb = rt::make<BombHurtNumberComponent>();
        bomb->setMouseEnabled(false);
        bomb->setMouseChildren(false);
        return bomb;
    }
    // The strip is chosen only when a number is made; pooled ones aren't rebuilt, so a later
    // setStrips affects new numbers only.
    const auto& strip = kind == Kind::Heal ? strips_.heal : kind == Kind::Armour ? strips_.armour : strips_.hurt;
    auto digits = rt::make<BitmapText>(strip, DIGIT_WIDTH, DIGIT_HEIGHT, DIGIT_SPACING,
                                       kind == Kind::Heal ? "+0123456789" : "-0123456789");
    return digits;
}

// Ends one showing: the count drops here to match the increment in showNumber, so this must run
// exactly once per number shown.
void FightFloatLayer::giveBack(Kind kind, const std::shared_ptr<rt::DisplayObject>& number) {
    if (auto* parent = number->parent()) parent->removeChild(number.get());
    pools_[size_t(kind)].push_back(number);
    --floating_;
}

void FightFloatLayer::showNumber(int32_t value, rt::Point at, bool bomb, bool armour) {
    auto container = container_.lock();
    if (!container) return;
    const Kind kind = kindOf(value, bomb, armour);
    auto number = take(kind);
    // to_string already writes the minus sign, so only the plus is added: 120 becomes "+120", -35
    // stays "-35".
    const std::string text = value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
    // The casts hold because a pool contains one kind only, and take() makes the bomb component
    // for Bomb and digit text for the rest.
    if (kind == Kind::Bomb) std::static_pointer_cast<BombHurtNumberComponent>(number)->setText(text);
    else std::static_pointer_cast<BitmapText>(number)->setText(text);
    // Comes after setText, as the width depends on the text. At x 300 a width of 92 gives 254.
    number->setX(int(at.x - number->width() / 2));
    container->addChild(number);
    ++floating_;
    std::weak_ptr<FightFloatLayer> weak = weak_from_this();
    // Capturing the number keeps it alive until the end even if the container lets go of it first.
    auto done = [weak, kind, number] {
        if (auto self = weak.lock()) self->giveBack(kind, number);
        else if (auto* parent = number->parent()) parent->removeChild(number.get());
    };
    if (kind == Kind::Bomb) {
        number->setY(at.y - BOMB_ABOVE);
        rt::setTimeout(done, RISE_SECONDS * 1000);
    } else {
        number->setY(at.y);
        rt::Tween::to(number, RISE_SECONDS, {{"y", at.y - NUMBER_RISE}}, {.onComplete = done});
    }
}

void FightFloatLayer::showText(const rt::SkinClass& textClass, rt::Point at) {
    auto container = container_.lock();
    auto clip = textClass ? textClass.create() : nullptr;
    if (!container || !clip) return;
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(clip.get())) interactive->setMouseEnabled(false);
    clip->setPosition(at.x - TEXT_LEFT, at.y - TEXT_ABOVE);
    container->addChild(clip);
    ++floating_;
    std::weak_ptr<FightFloatLayer> weak = weak_from_this();
    // The target is measured from the clip's placed position: feet at y 400 start the word at 320
    // and end it at 195.
    rt::Tween::to(clip, RISE_SECONDS, {{"y", clip->y() - TEXT_RISE}}, {.onComplete = [weak, clip] {
                      if (auto* parent = clip->parent()) parent->removeChild(clip.get());
                      if (auto self = weak.lock()) --self->floating_;
                  }});
}
