/*
 * Lays out the top bar once from its skin and then animates it. The constructor collects the named
 * children of both sides, and layout sizes them from the room beside the emblem and stores the
 * full mask width that setHp later scales. Missing skin children are left null and skipped. A
 * side's total is kept apart from its shown value, and the label is rewritten from both whenever
 * the shown value is set.
 */
#include "view/fight/TopBarComponent.h"

#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

namespace {

// The cast cuts toward zero, so 99.9 reads "99".
std::string whole(double v) { return std::to_string(static_cast<int64_t>(v)); }

void toTop(rt::DisplayObjectContainer& parent, const std::shared_ptr<rt::DisplayObject>& child) {
    if (child && child->parent() == &parent) parent.setChildIndex(child.get(), parent.numChildren() - 1);
}

}  // namespace

TopBarComponent::Part TopBarComponent::partOf(const std::shared_ptr<rt::DisplayObjectContainer>& part, const char* mask,
                                              const char* label) {
    Part p;
    p.part = part;
    if (!part) return p;
    p.bg = part->getChildByName("hpbg");
    p.bar = part->getChildByName("hpLine");
    p.mask = part->getChildByName(mask);
    p.capacity = part->getChildByName("fightingCapacity");
    p.label = std::dynamic_pointer_cast<rt::TextField>(part->getChildByName(label));
    return p;
}

TopBarComponent::TopBarComponent(std::shared_ptr<rt::DisplayObjectContainer> skinView,
                                 std::shared_ptr<rt::BitmapData> digits)
    : skin(std::move(skinView)) {
    // Made before the skin check, so setTotalPoint has digits to write to even without a skin.
    LtotalPointBitmapText = rt::make<BitmapText>(digits, 24, 23, -5, "0123456789");
    RtotalPointBitmapText = rt::make<BitmapText>(digits, 24, 23, -5, "0123456789");
    if (!skin) {
        rt::trace("TopBarComponent: no skin; the top bar shows nothing");
        return;
    }
    addChild(skin);
    vsImg = skin->getChildByName("vsImg");
    leftHp = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin->getChildByName("leftHp"));
    rightHp = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin->getChildByName("rightHp"));
    left_ = partOf(leftHp, "Lmask", "LLabel");
    right_ = partOf(rightHp, "Rmask", "RLabel");
    layout();
}

void TopBarComponent::layout() {
    const double W = GameConst::STAGE_WIDTH;
    double w = 0;
    if (vsImg) {
        vsImg->setX((W - vsImg->width()) / 2);
        // On a stage 1000 wide, an emblem 101 wide stands at 449.5, which gives parts 449 wide and
        // bars of 369.
        w = std::trunc(vsImg->x());
    }
    const double barWidth = w - 80;
    maskWidth = barWidth;

    if (const Part& p = left_; p.part) {
        if (p.bg) p.bg->setWidth(w);
        for (const auto& o : {p.bar, p.mask, std::shared_ptr<rt::DisplayObject>(p.label)})
            if (o) o->setWidth(barWidth);
        if (p.label) p.label->setPosition(73, 26);
        if (p.bar) p.bar->setPosition(73, 29);
        if (p.mask) p.mask->setPosition(73, 29);
        if (p.bar && p.mask) p.bar->setMask(p.mask);
        toTop(*p.part, p.label);
        p.part->addChild(LtotalPointBitmapText);
        LtotalPointBitmapText->setPosition(p.capacity ? p.capacity->x() + p.capacity->width() : 0, 0);
    }
    if (const Part& p = right_; p.part) {
        p.part->setY(0);
        if (p.bg) {
            p.bg->setWidth(w);
            p.bg->setX(0);
        }
        for (const auto& o : {p.bar, p.mask, std::shared_ptr<rt::DisplayObject>(p.label)})
            if (o) o->setWidth(barWidth);
        // The bar covers 9 to 9 + maskWidth and the mask is anchored at the right end of that.
        // With a maskWidth of 300 it stands at 309; shrunk to 150 it uncovers 159 to 309, so the
        // inner end empties first.
        if (p.mask) p.mask->setX(maskWidth + 9);
        if (p.bar && p.mask) p.bar->setMask(p.mask);
        if (p.bar) p.bar->setX(9);
        if (p.label) p.label->setPosition(9, 26);
        toTop(*p.part, p.label);
        if (p.capacity) p.capacity->setPosition(w - 73 - p.capacity->width(), 0);
        p.part->addChild(RtotalPointBitmapText);
        RtotalPointBitmapText->setX(w - RtotalPointBitmapText->width() - (p.capacity ? p.capacity->x() : 0));
        // Placed by its measured width, so this follows the sizing of the background and bars.
        p.part->setX(W - p.part->width());
        if (auto icon = p.part->getChildByName("rightHpIcon")) icon->setX(w - 14 - icon->width());
    }
}

void TopBarComponent::setLHp(double value) {
    lHp_ = value;
    if (left_.label) left_.label->setText(whole(value) + "/" + std::to_string(LTotal));
}

void TopBarComponent::setRHp(double value) {
    rHp_ = value;
    if (right_.label) right_.label->setText(whole(value) + "/" + std::to_string(RTotal));
}

void TopBarComponent::setHp(int32_t current, int32_t total, const std::string& side) {
    double r = double(current) / double(total);
    // 0 / 0 gives NaN, which clamp would pass through. A positive value over 0 is infinite and
    // clamps to a full bar; 30 of 120 gives a quarter.
    if (std::isnan(r)) r = 0;
    r = std::clamp(r, 0.0, 1.0);
    const bool left = side == "L";
    const Part& p = left ? left_ : right_;
    if (p.mask) rt::Tween::to(p.mask, HP_SECONDS, {{"width", maskWidth * r}});
    (left ? LTotal : RTotal) = total;
    auto& roll = left ? lRoll_ : rRoll_;
    // Two rolls would both write the shown value, so the earlier one ends here. The new one starts
    // from what is on screen, even in the middle of a roll.
    roll.kill();
    auto get = [this, left] { return left ? lHp_ : rHp_; };
    auto set = [this, left](double v) { left ? setLHp(v) : setRHp(v); };
    set(get());  // the new total shows at once
    roll = rt::Tween::to(this, HP_SECONDS, {rt::TweenProperty::custom(left ? "LHp" : "RHp", current, get, set)});
}

void TopBarComponent::setTotalPoint(uint32_t left, uint32_t right) {
    LtotalPointBitmapText->setText(std::to_string(left));
    RtotalPointBitmapText->setText(std::to_string(right));
    // Set after the text, because the width changes with the number of digits; this keeps their
    // right edge 168 from the part's right end.
    if (rightHp) RtotalPointBitmapText->setX(rightHp->width() - 168 - RtotalPointBitmapText->width());
}
