/*
 * Plays an amount as spinning digits that come to rest one by one. setNum resets the positions,
 * starts the rolling clips and starts an interval; each tick calls settleNext, which swaps one
 * rolling clip for its still digit. digits_ and settled_ together tell which positions are at
 * rest, and shownDigits and settled() read them. After removeSelf the clips are gone and the
 * object should not be given another amount.
 */
#include "view/morvane/MorvaneAwardComponent.h"

#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"

namespace {

constexpr const char* WHO = "MorvaneAwardComponent";

void leaveParent(rt::DisplayObject& child) {
    if (auto parent = child.parent()) parent->removeChild(&child);
}

}  // namespace

MorvaneAwardComponent::MorvaneAwardComponent()
    : MorvaneAwardComponent(
          std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, SKIN_CLASS))) {}

MorvaneAwardComponent::MorvaneAwardComponent(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : skin_(std::move(skin)) {
    // Without a skin the clip pointers stay null. setNum then records the amount but starts no
    // interval, so no digit ever settles.
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    typeMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin_.get(), "typeMc", WHO));
    for (size_t i = 0; i < DIGITS; ++i) {
        const std::string at = std::to_string(i);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin_.get(), "roMc" + at, WHO))) {
            // The clip leaves the skin before the player wraps it, because from here on the player
            // is what setNum adds and removes.
            leaveParent(*clip);
            auto player = rt::make<rt::ClipPlayer>(clip);
            player->setFrameRate(FPS);
            // A bare pointer, so that the listener does not keep alive the very player it is
            // attached to.
            rt::ClipPlayer* raw = player.get();
            listeners_.listen(*player, rt::LabelEvent::LABEL_END, [raw](rt::Event& e) {
                const auto* end = dynamic_cast<rt::LabelEvent*>(&e);
                // The looping "play" label can end too, and that must not take the digit away;
                // only the end of "stand" does.
                if (end && end->label == STAND_LABEL) leaveParent(*raw);
            });
            rolling_[i] = std::move(player);
        }
        still_[i] = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin_.get(), "numMc" + at, WHO));
        if (still_[i]) leaveParent(*still_[i]);
    }
}

MorvaneAwardComponent::~MorvaneAwardComponent() = default;

void MorvaneAwardComponent::setType(int32_t type) {
    type_ = type;
    if (typeMc_) typeMc_->gotoAndStop(type);
}

void MorvaneAwardComponent::setNum(int32_t num) {
    num_ = num;
    // A run still settling is stopped before digits_ and settled_ change under it.
    timers_.stop();
    // Widened before the sign is dropped, since the lowest int32_t has no positive counterpart in
    // 32 bits.
    int64_t amount = num < 0 ? -int64_t(num) : int64_t(num);
    if (amount > MAX_AMOUNT) {
        rt::trace(std::string(WHO) + ": the amount " + std::to_string(num) + " has more than five digits; it shows " +
                  std::to_string(MAX_AMOUNT));
        amount = MAX_AMOUNT;
    }
    digits_ = std::to_string(amount);
    settled_ = 0;
    if (!skin_) return;
    for (size_t i = 0; i < DIGITS; ++i) {
        // Both kinds leave the skin at all five positions, so a shorter amount shows no digits
        // left from a longer one: after 12345, the amount 345 leaves positions 3 and 4 empty.
        if (still_[i]) leaveParent(*still_[i]);
        if (rolling_[i]) leaveParent(*rolling_[i]);
        if (i >= digits_.size()) continue;
        // Set while the digit is still off the skin, so it is right the moment it appears: '7'
        // goes to frame 8.
        if (still_[i]) still_[i]->gotoAndStop(digits_[i] - '0' + 1);
        if (rolling_[i]) {
            rolling_[i]->play(ROLL_LABEL, -1);
            skin_->addChild(rolling_[i]);
        }
    }
    timers_.every(SETTLE_MS, [this] { settleNext(); });
}

void MorvaneAwardComponent::settleNext() {
    // Also guards the subtraction below: with no digits settled() is true, and the unsigned index
    // would otherwise wrap.
    if (settled()) {
        timers_.stop();
        return;
    }
    // For "345" the index runs 2, 1, 0 as settled_ grows.
    const size_t at = digits_.size() - 1 - settled_;
    ++settled_;
    // Stops on the tick that settles the last digit, so settling() turns false while that digit's
    // "stand" is still playing.
    if (settled()) timers_.stop();
    if (still_[at]) skin_->addChild(still_[at]);
    if (rolling_[at]) {
        skin_->addChild(rolling_[at]);  // above the still digit
        rolling_[at]->play(STAND_LABEL, 1);
    }
}

std::string MorvaneAwardComponent::shownDigits() const {
    std::string shown;
    for (size_t i = 0; i < digits_.size(); ++i) {
        // With "345" and one position settled, only i = 2 passes, and the result is "--5".
        const bool atRest = i + settled_ >= digits_.size();
        if (!atRest || !still_[i]) shown += '-';
        else shown += char('0' + (still_[i]->currentFrame() - 1) % 10);
    }
    return shown;
}

void MorvaneAwardComponent::removeSelf() {
    timers_.stop();
    // Cleared before the players are destroyed, so no label handler can run on one of them.
    listeners_.clear();
    for (auto& player : rolling_)
        if (player) player->destroy();
    rolling_ = {};
    still_ = {};
    typeMc_.reset();
    if (!skin_) return;
    skin_->removeChildren();
    leaveParent(*skin_);
}
