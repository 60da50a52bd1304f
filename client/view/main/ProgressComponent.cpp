/*
 * Runs a countdown against the runtime clock and draws it as a sliding bar with the seconds left.
 * start fixes the end time and puts the bar into the layer; each tick works out the position from
 * the clock, not from the number of ticks, so late ticks do not lengthen the run. The tick past
 * the end time stops the bar and then calls the end function.
 */
#include "view/main/ProgressComponent.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"

ProgressComponent::ProgressComponent(std::shared_ptr<rt::DisplayObject> skin, Layer layer)
    : skin_(std::move(skin)), layer_(std::move(layer)) {
    // An empty sprite stands in for a missing skin. The bar and text stay null and are checked at
    // each use, so the timing and the end function still work.
    if (!skin_) {
        rt::trace("ProgressComponent: no skin; the bar shows nothing");
        skin_ = rt::make<rt::Sprite>();
    }
    skin_->setPosition(0, 0);
    addChild(skin_);
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) {
        bar_ = c->getChildByName("line");
        text_ = c->getChildByName("msgText");
    }
    if (!bar_ || !text_) rt::trace("ProgressComponent: the skin lacks \"line\" or \"msgText\"");
    if (bar_) {
        barLength_ = bar_->width();
        // A bar drawn at x 20 with length 200 starts at -180, stands at -80 at half time and ends
        // at 20.
        emptyX_ = bar_->x() - barLength_;
        // Only the bar's drawn place shows it while it slides in.
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) {
            auto track = rt::make<rt::Shape>();
            track->graphics().beginFill(0xFFFFFF);
            track->graphics().drawRect(bar_->x(), bar_->y(), barLength_, bar_->height());
            track->graphics().endFill();
            c->addChild(track);
            bar_->setMask(track);
        }
    }
    timer_.addEventListener("timer", [this](rt::Event&) { tick(); });
}

ProgressComponent::~ProgressComponent() = default;

void ProgressComponent::start(uint32_t durationMs, std::function<void()> endFun) {
    timer_.reset();
    startTime_ = rt::getTimer();
    endTime_ = startTime_ + durationMs;
    // Lets showSeconds() below show the full duration before the first tick.
    currentTime_ = startTime_;
    timer_.start();
    if (bar_) bar_->setX(emptyX_);
    showSeconds();
    if (layer_.add) layer_.add(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    endFun_ = std::move(endFun);
}

void ProgressComponent::stop() {
    timer_.stop();
    if (layer_.remove) layer_.remove(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void ProgressComponent::tick() {
    currentTime_ = rt::getTimer();
    // A tick exactly at the end time still draws the full bar with 0 seconds; the end comes with
    // the next one.
    if (currentTime_ > endTime_) {
        // stop() may make the layer drop its reference to this object, so one is held until the
        // end function returns.
        auto keep = shared_from_this();
        stop();
        // Moved out before the call, so that an end function that calls start() again does not
        // lose the new one it sets.
        auto endFun = std::move(endFun_);
        endFun_ = nullptr;
        if (endFun) endFun();
        return;
    }
    const int64_t length = endTime_ - startTime_;
    // A zero duration counts as full, which avoids dividing by zero.
    const double fraction = length > 0 ? std::min(1.0, double(currentTime_ - startTime_) / double(length)) : 1.0;
    if (bar_) bar_->setX(emptyX_ + fraction * barLength_);
    showSeconds();
}

void ProgressComponent::showSeconds() {
    // Rounded up: 2001 ms left shows 3, 2000 shows 2, and 0 appears only when no time is left.
    if (auto* field = dynamic_cast<rt::TextField*>(text_.get()))
        field->setText(std::to_string(int64_t(std::ceil(double(endTime_ - currentTime_) / 1000.0))));
}

std::string ProgressComponent::secondsText() const {
    auto* field = dynamic_cast<rt::TextField*>(text_.get());
    return field ? field->text() : "";
}
