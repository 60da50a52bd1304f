/*
 * Turns timer ticks into a swinging fill. Each tick moves a whole step count, and the fill is
 * computed from that count, so drawing, zone and launch value agree. Listeners are told last, when
 * the new state can be read.
 */
#include "view/potential/InjectionBar.h"

#include "rt/core/Event.h"

InjectionBar::InjectionBar(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) {
        mask_ = box->getChildByName("mask_mc");
        light_ = box->getChildByName("light_mc");
    }
    if (light_) light_->setVisible(false);
    timer_.addEventListener("timer", [this](rt::Event&) { tick(); });
    show();
}

InjectionBar::~InjectionBar() = default;

double InjectionBar::fill() const {
    // Written as hundredths so that the fill is the decimal it stands for.
    return double(1 + 4 * steps_) / 100.0;
}

int InjectionBar::zoneOf(double fill) {
    if (fill < 0.48) return 4;
    if (fill < 0.74) return 3;
    if (fill < LIGHT_FROM) return 2;
    return 1;
}

void InjectionBar::show() {
    if (mask_) mask_->setScaleX(fill());
}

void InjectionBar::start() {
    steps_ = 0;
    show();
    timer_.start();
}

void InjectionBar::stop() { timer_.stop(); }

void InjectionBar::lunch() {
    timer_.stop();
    const double now = fill();
    // Step 24 (0.97) counts as a full 1, while step 23 stays 0.93.
    value_ = now > FULL_ABOVE ? 1 : now < 0 ? 0 : now;
    rt::Event e(CHANGE);
    dispatchEvent(e);
}

void InjectionBar::tick() {
    steps_ += direction_;
    const double now = fill();
    show();
    if (light_) light_->setVisible(now >= LIGHT_FROM);
    // The turn is chosen after the move, so 0.97 still rises to 1.01, and 0.01 still falls to
    // -0.03.
    if (now > 1) direction_ = -1;
    else if (now < START) direction_ = 1;
    position_ = zoneOf(now);
    rt::Event e(POSITION_CHANGE);
    dispatchEvent(e);
}
