/*
 * Shows one shared spinner clip over a transparent mask and takes both away again. The spinner's
 * parent is the only record of whether it is showing, so no separate flag has to be kept in step.
 * The instance lives in a slot that is filled on first use and emptied by the program reset.
 */
#include "tool/BusyAnimationTool.h"

#include "GameLogic/ClassReset.h"

#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/LauncherSkins.h"

namespace {
std::unique_ptr<BusyAnimationTool>& slot() {
    static std::unique_ptr<BusyAnimationTool> one;
    return one;
}
}  // namespace

BusyAnimationTool& BusyAnimationTool::instance() {
    auto& one = slot();
    if (!one) one.reset(new BusyAnimationTool);
    return *one;
}

// Unlike instance(), this never creates the spinner, so hiding code does not load the skin for
// nothing.
BusyAnimationTool* BusyAnimationTool::made() { return slot().get(); }

BusyAnimationTool::BusyAnimationTool() : mask_(rt::make<rt::Sprite>()) {
    // The library must be there before the class is looked up in it.
    LauncherSkins::ensure();
    spinner_ = rt::getSkinClass(LauncherSkins::LIBRARY, SKIN).createAs<rt::MovieClip>();
    if (!spinner_) spinner_ = rt::make<rt::MovieClip>();  // the diagnostic is written; an empty clip stands in
    spinner_->setName(SKIN);
    // Taps on the spinner pass it by and land on the mask beneath.
    spinner_->setMouseEnabled(false);
    spinner_->gotoAndStop(1);
    mask_->setName("busyMask");
}

bool BusyAnimationTool::showing() const { return spinner_->parent() != nullptr; }

void BusyAnimationTool::show(rt::DisplayObjectContainer& parent, double xpos, double ypos) {
    spinner_->setPosition(xpos, ypos);
    const double w = parent.width(), h = parent.height();
    auto& g = mask_->graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    parent.addChild(mask_);
    parent.addChild(spinner_);
    spinner_->play();
}

void BusyAnimationTool::hide() {
    auto* parent = spinner_->parent();
    // A second hide, or one before the first show, ends here.
    if (!parent) return;
    mask_->graphics().clear();
    if (mask_->parent()) mask_->parent()->removeChild(mask_.get());
    parent->removeChild(spinner_.get());
    spinner_->gotoAndStop(1);
}

// The spinner shows over the launcher only while it waits; it goes with the
// end of the program, before the static destructors.
GAME_CLASS_RESET(BusyAnimationTool, Program) {
    // Hiding first takes both objects out of the parent, which would otherwise keep them after the
    // instance is gone.
    if (auto& one = slot()) {
        one->hide();
        one.reset();
    }
}
