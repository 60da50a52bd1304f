/*
 * Both classes turn a number into decimal digits and set one clip per digit, from the left. They
 * differ in how they hide spare clips: the first takes them off the skin, the second leaves them
 * in place and makes them invisible.
 */
#include "view/comm/NumberComponent.h"

#include <string>

namespace {

std::shared_ptr<rt::MovieClip> clipNamed(const rt::DisplayObjectContainer& skin, const std::string& name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(skin.getChildByName(name));
}

std::string digitsOf(int64_t value) {
    // Negated as unsigned, because the smallest int64_t has no positive counterpart and negating
    // it directly would overflow.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    return std::to_string(magnitude);
}

}  // namespace

NumberComponent::NumberComponent(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    for (int i = 0;; ++i) {
        auto bit = clipNamed(*skin_, "bit" + std::to_string(i));
        if (!bit) break;
        bit->stop();
        // Taken off at once, so nothing shows before the first setNum.
        skin_->removeChild(bit);
        bits_.push_back(std::move(bit));
    }
}

void NumberComponent::setNum(int64_t value) {
    num_ = value;
    if (!skin_) return;
    for (auto& bit : bits_)
        if (bit->parent() == skin_.get()) skin_->removeChild(bit);
    const std::string digits = digitsOf(value);
    for (size_t i = 0; i < digits.size() && i < bits_.size(); ++i) {
        // 42 puts "bit0" on frame 5 and "bit1" on frame 3.
        bits_[i]->gotoAndStop(digits[i] - '0' + 1);
        skin_->addChild(bits_[i]);
    }
}

HpNumberComponent::HpNumberComponent(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    skin_->setPosition(0, 0);
    addChild(skin_);
    for (int i = 0; i < CELLS; ++i) {
        // A missing clip is stored as null, so that index i remains digit place i.
        red_.push_back(clipNamed(*skin_, "cell" + std::to_string(i)));
        green_.push_back(clipNamed(*skin_, "gcell" + std::to_string(i)));
    }
    sign_ = clipNamed(*skin_, "denotation");
}

void HpNumberComponent::setNum(int64_t value) {
    for (auto* cells : {&red_, &green_})
        for (auto& c : *cells)
            if (c) c->setVisible(false);
    const auto& cells = value < 0 ? red_ : green_;
    const std::string digits = digitsOf(value);
    shownWidth_ = 0;
    for (size_t i = 0; i < digits.size() && i < cells.size(); ++i) {
        if (!cells[i]) continue;
        cells[i]->gotoAndStop(digits[i] - '0' + 1);
        cells[i]->setVisible(true);
        // Overwritten by each digit, so the last one shown decides: for 305 it is the right edge
        // of "gcell2".
        shownWidth_ = cells[i]->x() + cells[i]->DisplayObject::width();
    }
    if (sign_) sign_->gotoAndStop(value < 0 ? 1 : 2);
}
