/*
 * Shows either a number or a ring on one cell and lights the ring up on demand. The setters only
 * store their value and call apply(), which skips parts that do not exist yet; skinInit() calls it
 * again once they do.
 */
#include "view/newScene/HaloCell.h"

#include <algorithm>

#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinRegistry.h"

HaloCell::HaloCell() : LoaderSprite(LOADER, "", false) {
    hitArea_ = rt::make<rt::Shape>();
    hitArea_->graphics().beginFill(0, 0);
    hitArea_->graphics().drawRect(-HIT_HALF, -HIT_HALF, 2 * HIT_HALF, 2 * HIT_HALF);
    hitArea_->graphics().endFill();
    addChild(hitArea_);
}

void HaloCell::skinInit() {
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LOADER, SKIN_CLASS));
    if (!skin) return;
    ring_ = std::dynamic_pointer_cast<rt::MovieClip>(skin->getChildByName("mc"));
    num_ = std::dynamic_pointer_cast<rt::MovieClip>(skin->getChildByName("num"));
    // The ring is added first so that the number lies above it.
    for (const auto& part : {ring_, num_}) {
        if (!part) continue;
        part->stop();
        addChild(part);
    }
    if (ring_) ring_->gotoAndStop(1);
    apply();
}

void HaloCell::setAttackSortNum(int n) {
    attackSortNum_ = n;
    apply();
}

void HaloCell::setCanShowNum(bool show) {
    canShowNum_ = show;
    apply();
}

void HaloCell::apply() {
    // The clamp keeps the frame valid: the initial 0 shows frame 1, and 12 on a nine-frame clip
    // shows frame 9.
    if (num_) num_->gotoAndStop(std::clamp(attackSortNum_, 1, num_->totalFrames()));
    if (num_) num_->setVisible(canShowNum_);
    if (ring_) ring_->setVisible(!canShowNum_);
}

void HaloCell::setState(bool idle) {
    if (!ring_) return;
    if (idle) {
        ring_->gotoAndStop(1);
        apply();
        return;
    }
    // Repeated highlight calls must not restart a ring that is already running.
    if (ring_->currentFrame() != 1 || ring_->isPlaying()) return;
    ring_->play();
    ring_->setVisible(true);
    if (num_) num_->setVisible(false);
}
