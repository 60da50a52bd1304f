/*
 * Plays a pooled floating number: take hands out a tip, setInfo starts the tweens, and done
 * returns the tip to the pool. The tweens hold a shared pointer to the tip, so it lives until done
 * even if its parent drops it.
 */
#include "view/equipment/EquipmentStrengthAddTip.h"

#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/ObjectPool.h"
#include "tool/bitmap/BitmapText.h"

namespace {

ObjectPool<EquipmentStrengthAddTip>& pool() { return ObjectPool<EquipmentStrengthAddTip>::getPool(); }

}  // namespace

EquipmentStrengthAddTip::EquipmentStrengthAddTip() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::shared_ptr<EquipmentStrengthAddTip> EquipmentStrengthAddTip::take() { return pool().getObject(); }

std::size_t EquipmentStrengthAddTip::pooled() { return pool().size(); }

void EquipmentStrengthAddTip::setInfo(const std::string& text) {
    text_ = text;
    // The digits are made once and stay with the tip through the pool.
    if (!digits_)
        if (auto glyphs = rt::getSkinClass(LIBRARY, GLYPHS).picture()) {
            digits_ = rt::make<BitmapText>(glyphs, 23, 28, -5, "+-0123456789");
            addChild(digits_);
        }
    // The last fade left a reused tip at alpha 0.
    setAlpha(1);
    if (digits_) {
        digits_->setText(text);
        digits_->setSmoothing(true);
        const double w = std::min<double>(WIDTH, digits_->width());
        // The 28 high glyphs run from y -14 to 14.
        digits_->setPosition(-w / 2, -HEIGHT / 2.0 + (HEIGHT - 28) / 2.0);
    }
    setScale(0);
    auto self = std::static_pointer_cast<EquipmentStrengthAddTip>(shared_from_this());
    // The rise starts from the current y, so the tip must be placed before setInfo: from y 200 it
    // ends at 140.
    rt::Tween::to(
        self, GROW_S, {{"y", y() - RISE}, {"scaleX", 1}, {"scaleY", 1}},
        {.ease = rt::ease::backOut, .onComplete = [self] {
             rt::Tween::to(self, FADE_S, {{"alpha", 0}}, {.delay = HOLD_S, .onComplete = [self] { self->done(); }});
         }});
}

void EquipmentStrengthAddTip::done() {
    dispatchEvent(rt::Event::COMPLETE);
    if (parent()) parent()->removeChild(this);
    pool().returnObject(std::static_pointer_cast<EquipmentStrengthAddTip>(shared_from_this()));
}
