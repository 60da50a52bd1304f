/*
 * Lets a panel be dragged by a strip that is either found in its skin or drawn across its top. A
 * press on the strip starts the drag and listens on the stage for the release, and endDrag undoes
 * both. The dragging_ flag makes sure that each start is matched by one stop.
 */
#include "GameMvc/Mediator/DragUIMediator.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

DragUIMediator::DragUIMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

DragUIMediator::~DragUIMediator() {
    // A panel destroyed in mid-drag still stops the drag and drops its stage listeners.
    if (dragging_) endDrag();
}

rt::DisplayObjectContainer* DragUIMediator::skin() const {
    return dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
}

void DragUIMediator::initUI(std::shared_ptr<rt::DisplayObject> skinObj) {
    if (hasComponent_) return;
    hasComponent_ = true;
    setViewComponent(std::move(skinObj));
    // The children are wired even when the skin turns out not to be a container, since that check
    // comes after.
    initChildUI();
    auto* box = skin();
    if (!box) {
        rt::trace("DragUIMediator:", getMediatorName(), "has no panel skin to drag");
        return;
    }
    dragSp_ = box->getChildByName("dragSp");
    if (!dragSp_) {
        auto strip = rt::make<rt::Sprite>();
        // Measured before the strip is added; the strip starts at b.x, b.y because the skin's
        // content need not begin at 0, 0.
        rt::Rect b = box->localBounds();
        strip->graphics().beginFill(0, 0);
        strip->graphics().drawRect(0, 0, b.width, STRIP_HEIGHT);
        strip->graphics().endFill();
        strip->setPosition(b.x, b.y);
        box->addChild(strip);
        dragSp_ = strip;
    }
    if (auto* s = dynamic_cast<rt::Sprite*>(dragSp_.get())) s->setButtonMode(true);
    stripListeners_.listen(*dragSp_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { pressStrip(); });
}

rt::Rect DragUIMediator::dragRectangle() const {
    const auto& v = viewComponent();
    double w = v ? v->width() : 0, h = v ? v->height() : 0;
    // The range is for the corner, so the panel's size comes off: on a stage 1000 wide, a panel of
    // 300 may move from x 0 to 700.
    return {0, 0, double(GameConst::STAGE_WIDTH) - w, double(GameConst::STAGE_HEIGHT) - h};
}

void DragUIMediator::pressStrip() {
    if (!allowDrag || dragging_) return;
    auto* panel = dynamic_cast<rt::Sprite*>(viewComponent().get());
    rt::Stage* stage = panel ? panel->stage() : nullptr;
    if (!stage) return;
    dragging_ = true;
    panel->startDrag(false, dragRectangle());
    // Any release ends the drag, on the strip or anywhere else (also when the
    // pointer has left the strip while the panel rests against a bound).
    auto up = [this](rt::Event&) { endDrag(); };
    releaseListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, up, true);
    releaseListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, up, false);
}

void DragUIMediator::endDrag() {
    // Two listeners lead here for one release; the second call finds the flag down and returns.
    if (!dragging_) return;
    dragging_ = false;
    releaseListeners_.clear();
    if (auto* panel = dynamic_cast<rt::Sprite*>(viewComponent().get())) panel->stopDrag();
}
