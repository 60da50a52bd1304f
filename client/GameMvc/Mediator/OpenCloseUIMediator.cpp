/*
 * Gives a panel two ways to clear its content away: sliding it under a fixed mask, or folding it
 * by flipping visibility. initChildUI finds the parts and measures the two slide ends, and the
 * open and close handlers tween between them. Folding is set up separately by bindFold and keeps
 * its own state, but it acts on the same containerSp, so initChildUI has to come first.
 */
#include "GameMvc/Mediator/OpenCloseUIMediator.h"

#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"

void OpenCloseUIMediator::initChildUI() {
    auto* box = skin();
    if (!box) return;
    containerSp = box->getChildByName("containerSp");
    if (!containerSp) {
        rt::trace("OpenCloseUIMediator:", getMediatorName(), "has no \"containerSp\" to slide");
        return;
    }
    // The end points come before the mask, because setMask places its rectangle at openPoint.
    tweenPoint();
    setMask();
    openButton = box->getChildByName("openButton");
    closeButton = box->getChildByName("closeButton");
    for (auto* b : {&openButton, &closeButton})
        if (*b) (*b)->setVisible(false);
    if (openButton)
        buttonListeners_.listen(*openButton, rt::MouseEvent::CLICK, [this](rt::Event& e) { openHandler(&e); });
    if (closeButton)
        buttonListeners_.listen(*closeButton, rt::MouseEvent::CLICK, [this](rt::Event& e) { closeHandler(&e); });
}

// Must run while the content stands in its open place. Content at (10, 40) and 200 high gives
// openPoint (10, 40) and closePoint (10, -200), one full height above the panel's origin.
void OpenCloseUIMediator::tweenPoint() {
    closePoint = {containerSp->x(), -containerSp->height()};
    openPoint = {containerSp->x(), containerSp->y()};
}

void OpenCloseUIMediator::setMask() {
    auto* box = skin();
    maskSp = box->getChildByName("maskSp");
    if (!maskSp) {
        auto rect = rt::make<rt::Sprite>();
        rect->graphics().beginFill(0, 0);
        rect->graphics().drawRect(0, 0, containerSp->width(), containerSp->height());
        rect->graphics().endFill();
        rect->setPosition(openPoint.x, openPoint.y);
        // The rectangle joins the panel, not containerSp; inside containerSp it would slide along
        // and hide nothing.
        box->addChild(rect);
        maskSp = rect;
    }
    containerSp->setMask(maskSp);
}

void OpenCloseUIMediator::slideTo(rt::Point p) {
    rt::Tween::to(containerSp, SLIDE_SECONDS, {{"x", p.x}, {"y", p.y}});
    for (auto* b : {&openButton, &closeButton})
        if (*b) (*b)->setVisible(false);
}

void OpenCloseUIMediator::openHandler(rt::Event*) {
    if (containerSp) slideTo(openPoint);
}

void OpenCloseUIMediator::closeHandler(rt::Event*) {
    if (containerSp) slideTo(closePoint);
}

void OpenCloseUIMediator::bindFold(std::shared_ptr<rt::DisplayObject> title) {
    auto* box = skin();
    if (!box) return;
    foldTitle_ = std::move(title);
    infoBtn_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(box, "info_btn", getMediatorName()));
    if (infoBtn_) {
        // folded_ outlives a rebuilt skin, so the button is put on the frame that matches it.
        infoBtn_->gotoAndStop(folded_ ? 1 : 2);
        foldListener_.listen(*infoBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { toggleFold(); });
    }
    // Both switches are needed: the first silences the plate itself, the second whatever lies
    // inside it.
    if (auto plate = box->getChildByName("dragSp")) {
        if (auto* touch = dynamic_cast<rt::InteractiveObject*>(plate.get())) touch->setMouseEnabled(false);
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(plate.get())) holder->setMouseChildren(false);
    }
}

void OpenCloseUIMediator::toggleFold() {
    if (!infoBtn_) return;
    // The state is read from the button's frame: on frame 2 this gives folded and moves to frame
    // 1, and the next tap reverses it.
    folded_ = infoBtn_->currentFrame() != 1;
    infoBtn_->gotoAndStop(folded_ ? 1 : 2);
    auto* box = skin();
    if (!box) return;
    // Visibility is flipped, not set, so a part that was hidden while unfolded appears when the
    // panel folds.
    for (const auto& part : {box->getChildByName("dragSp"), containerSp, foldTitle_})
        if (part) part->setVisible(!part->visible());
}

// Returns null when the panel or its title field is missing, so callers must test the result.
std::shared_ptr<rt::TextField> OpenCloseUIMediator::bindTitle(const std::string& html) {
    auto* box = skin();
    auto title =
        box ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, "titleText", getMediatorName())) : nullptr;
    if (title) {
        title->setHtmlText(html);
        title->setMouseEnabled(false);
    }
    return title;
}

std::shared_ptr<rt::TextField> OpenCloseUIMediator::contentText(const char* name) const {
    // Casting a null containerSp gives null, so a call before the content is found returns null.
    auto* content = dynamic_cast<rt::DisplayObjectContainer*>(containerSp.get());
    return content ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(content, name, getMediatorName())) : nullptr;
}
