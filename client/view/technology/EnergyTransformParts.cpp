/*
 * Plays a character's sequences from a picture strip and moves the mask of an energy bar. The
 * character keeps no state of its own: it is read back from the name of the animation's sequence.
 * While the bar charges, each finished tween starts the next, and the charging flag is set before
 * any move because the end of a tween reads it.
 */
#include "view/technology/EnergyTransformParts.h"

#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/bitmap/BitmapAnimation.h"
#include "tool/bitmap/BitmapUtil.h"

DravikRole::DravikRole() {
    std::vector<BitmapFrameInfo> frames;
    // Without the strip the frame list stays empty, but the animation is still made, since the
    // other methods use it unchecked.
    if (auto strip = rt::getSkinClass(LIBRARY, STRIP_CLASS).picture())
        frames = BitmapUtil::cutBitmapData(*strip, 1, FRAMES);
    animation_ = rt::make<BitmapAnimation>(frames, FPS);
    animation_->addSequence("stand", 1, 1, 1);
    animation_->addSequence("calc", 2, 3, 4);
    animation_->addSequence("success", 4, 5, 3, PlayMode::FORWARD, "stand");
    animation_->addSequence("fail", 6, 7, 3, PlayMode::FORWARD, "stand");
    animation_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) {
        // Only the end of "calc" is passed on; the ends of the other sequences stay inside.
        if (animation_->sequence() != "calc") return;
        rt::Event done(CALC_DONE);
        dispatchEvent(done);
    });
    addChild(animation_);
    stand();
}

DravikRole::~DravikRole() = default;

void DravikRole::start(const std::string& sequence) {
    animation_->stop();
    animation_->setSequence(sequence);
}

void DravikRole::stand() { start("stand"); }
void DravikRole::calc() { start("calc"); }
void DravikRole::success() { start("success"); }
void DravikRole::fail() { start("fail"); }

int DravikRole::state() const {
    const auto sequence = animation_->sequence();
    if (sequence == "calc") return CALC;
    if (sequence == "success") return SUCCESS;
    if (sequence == "fail") return FAIL;
    return STAND;
}

int DravikRole::currentFrame() const { return animation_->currentFrame(); }

EnergyBar::EnergyBar() {
    skin_ = rt::getSkinClass(LIBRARY, SKIN_CLASS).create();
    if (!skin_) return;
    addChild(skin_);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) mask_ = box->getChildByName("mask_mc");
    if (mask_) home_ = mask_->x();
}

EnergyBar::~EnergyBar() {
    // The tween's callback holds a bare pointer to this bar, so no tween may outlive it.
    if (mask_) rt::Tween::killTweensOf(mask_);
}

double EnergyBar::offset() const { return mask_ ? mask_->x() - home_ : 0; }

void EnergyBar::moveTo(double to, double seconds) {
    if (!mask_) return;
    // The running tween goes first, so that two never pull at one mask.
    rt::Tween::killTweensOf(mask_);
    rt::Tween::to(mask_, seconds, {{"x", home_ + to}}, {.onComplete = [this] {
                      if (charging_) chargeStep();
                  }});
}

void EnergyBar::chargeStep() {
    // A random value of 0.25 gives -120 + 20 * 0.25 = -115.
    const double to = CHARGE_LOW + (CHARGE_HIGH - CHARGE_LOW) * rt::Runtime::get().randomUnit();
    moveTo(to, CHARGE_STEP_S);
}

void EnergyBar::charge() {
    charging_ = true;
    chargeStep();
}

void EnergyBar::fill() {
    charging_ = false;
    moveTo(FULL, END_S);
}

void EnergyBar::empty() {
    charging_ = false;
    moveTo(0, END_S);
}

void EnergyBar::reset() {
    charging_ = false;
    if (!mask_) return;
    rt::Tween::killTweensOf(mask_);
    mask_->setX(home_);
}
