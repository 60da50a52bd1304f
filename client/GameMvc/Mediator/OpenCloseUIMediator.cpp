#include "GameMvc/Mediator/OpenCloseUIMediator.h"

#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/tween/Tween.h"

void OpenCloseUIMediator::initChildUI() {
    auto* box = skin();
    if (!box) return;
    containerSp = box->getChildByName("containerSp");
    if (!containerSp) {
        rt::trace("OpenCloseUIMediator:", getMediatorName(), "has no \"containerSp\" to slide");
        return;
    }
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
