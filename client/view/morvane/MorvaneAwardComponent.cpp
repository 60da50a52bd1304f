#include "view/morvane/MorvaneAwardComponent.h"

#include <algorithm>

#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"

namespace {

constexpr const char* WHO = "MorvaneAwardComponent";

}  // namespace

MorvaneAwardComponent::MorvaneAwardComponent()
    : skin_(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, SKIN_CLASS))) {
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    typeMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin_.get(), "typeMc", WHO));
    for (size_t i = 0; i < DIGITS; ++i)
        numbers_[i] =
            std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin_.get(), "num" + std::to_string(i + 1), WHO));
}

MorvaneAwardComponent::~MorvaneAwardComponent() = default;

void MorvaneAwardComponent::show(int32_t kind, int32_t amount) {
    timers_.stop();
    if (amount < 0 || amount > MAX_AMOUNT) {
        rt::trace("MorvaneAwardComponent: the amount " + std::to_string(amount) + " does not fit five digits");
        amount = std::clamp(amount, 0, MAX_AMOUNT);
    }
    digits_ = std::to_string(amount);
    settled_ = 0;
    if (typeMc_) typeMc_->gotoAndStop(kind);
    for (size_t i = 0; i < DIGITS; ++i)
        if (numbers_[i]) numbers_[i]->setVisible(i < digits_.size());
    roll();
    timers_.every(ROLL_MS, [this] { roll(); });
    timers_.every(SETTLE_MS, [this] { settleNext(); });
}

std::string MorvaneAwardComponent::shownDigits() const {
    std::string shown;
    for (size_t i = 0; i < digits_.size(); ++i)
        shown += numbers_[i] ? char('0' + (numbers_[i]->currentFrame() - 1) % 10) : '?';
    return shown;
}

void MorvaneAwardComponent::roll() {
    const size_t rolling = digits_.size() - settled_;
    for (size_t i = 0; i < rolling; ++i)
        if (auto& clip = numbers_[i]) clip->gotoAndStop(clip->currentFrame() % 10 + 1);
}

void MorvaneAwardComponent::settleNext() {
    if (settled()) {
        timers_.stop();
        return;
    }
    const size_t at = digits_.size() - 1 - settled_;
    if (auto& clip = numbers_[at]) clip->gotoAndStop(digits_[at] - '0' + 1);
    ++settled_;
    if (settled()) timers_.stop();
}
